// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QDir>
#include <QSize>
#include <QString>
#include <QStringList>

namespace lumedra::test {

// The assets folder seen as pictures and their sources: assets/src/AREA/NAME.tex (a file
// with \begin{document}) is the source of assets/AREA/NAME.svg. Paths are relative to
// assets/, with '/' separators.
class PictureTree {
public:
    explicit PictureTree(const QString& assetsPath) : m_assets(assetsPath) {}

    QDir assets() const { return m_assets; }

    // Every picture source, sorted.
    QStringList sources() const;
    // Every SVG compiled into the program (everything under assets/ but src/), sorted.
    QStringList svgs() const;
    // The areas (first folders under assets/src/) that hold picture sources.
    QStringList areasWithSources() const;

    static QString svgFor(const QString& source);
    static QString sourceFor(const QString& svg);

    // The page size a source asks for with \picturepage{W}{H}, in twips; empty if none.
    QSize pageSizeTwips(const QString& source) const;

private:
    QStringList filesUnder(const QString& folder, const QString& pattern) const;

    QDir m_assets;
};

} // namespace lumedra::test
