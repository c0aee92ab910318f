// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "picture_stamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

namespace lumedra::test {

// Only the first 4096 bytes are searched, so the stamp must sit near the top. The hash must be 64
// lowercase hex digits. The inputs are split on spaces, so a path containing a space cannot be
// stamped. With no match both members stay empty and isValid() is false.
PictureStamp PictureStamp::read(const QByteArray& svg)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(<!-- lumedra-source sha256=([0-9a-f]{64}) inputs=([^>]*?) -->)"));
    PictureStamp stamp;
    const auto match = pattern.match(QString::fromUtf8(svg.left(4096)));
    if (match.hasMatch()) {
        stamp.m_sha256 = match.captured(1).toLatin1();
        stamp.m_inputs = match.captured(2).split(u' ', Qt::SkipEmptyParts);
    }
    return stamp;
}

// Hashes the listing, not the files one by one, so the input order counts. The same files in
// another order give a different hash. The first unreadable input stops the loop and writes
// *error, so error must point to a string.
QByteArray PictureStamp::hashInputs(const QDir& assets, const QStringList& inputs, QString* error)
{
    QByteArray listing;
    for (const QString& input : inputs) {
        QFile file(assets.filePath(input));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read its input %1").arg(input);
            return {};
        }
        listing += QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        listing += "  " + input.toUtf8() + '\n';
    }
    return QCryptographicHash::hash(listing, QCryptographicHash::Sha256).toHex();
}

// Returns one of three reasons, or nothing: no stamp, an input that cannot be read, or a hash that
// differs from the stamp.
QString PictureStamp::staleness(const QDir& assets) const
{
    if (!isValid())
        return QStringLiteral("it carries no lumedra-source stamp");
    QString error;
    const QByteArray now = hashInputs(assets, m_inputs, &error);
    if (now.isEmpty())
        return error;
    if (now != m_sha256)
        return QStringLiteral("its sources (%1) changed since it was made")
            .arg(m_inputs.join(", "));
    return {};
}

} // namespace lumedra::test
