// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

namespace lumedra::test {

// The record that tools/make-pictures.sh writes into every SVG it makes: the files under
// assets/src/ that went into the picture (paths relative to assets/) and one SHA-256 over
// them, the hash of the lines "HEX  PATH\n" that sha256sum prints for them in that order.
class PictureStamp {
public:
    // Reads the stamp from an SVG's text; isValid() is false when there is none.
    static PictureStamp read(const QByteArray& svg);

    bool isValid() const { return !m_inputs.isEmpty() && m_sha256.size() == 64; }
    QByteArray sha256() const { return m_sha256; }
    QStringList inputs() const { return m_inputs; }

    // The hash of the inputs as they are now in the assets folder; empty, with the reason in
    // *error, when one of them cannot be read.
    static QByteArray hashInputs(const QDir& assets, const QStringList& inputs, QString* error);

    // Empty when the picture still matches its sources; otherwise what is wrong.
    QString staleness(const QDir& assets) const;

private:
    QByteArray m_sha256;
    QStringList m_inputs;
};

} // namespace lumedra::test
