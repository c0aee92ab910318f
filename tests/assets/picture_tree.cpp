// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "picture_tree.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace lumedra::test {

// Walks the folder recursively, keeps only files that match the pattern, and turns each into a
// path relative to assets/. It sorts the result because QDirIterator gives no order, so the test
// rows and the areas list come out the same on every run.
QStringList PictureTree::filesUnder(const QString& folder, const QString& pattern) const
{
    QStringList files;
    QDirIterator it(m_assets.filePath(folder), {pattern}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << m_assets.relativeFilePath(it.next());
    files.sort();
    return files;
}

QStringList PictureTree::sources() const
{
    QStringList sources;
    for (const QString& file : filesUnder(QStringLiteral("src"), QStringLiteral("*.tex"))) {
        // Only files at least two folders deep are kept: "src/preamble.tex" has one '/' and is
        // skipped, while "src/golden/image2_01.tex" has two and is checked.
        if (file.count(u'/') < 2)
            continue; // the shared preamble and other files at the top of src/
        QFile f(m_assets.filePath(file));
        // A .tex file without \begin{document} is a fragment pulled in by others, not a picture. A
        // file that cannot be opened is dropped silently.
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("\\begin{document}"))
            sources << file;
    }
    return sources;
}

QStringList PictureTree::svgs() const
{
    QStringList svgs;
    for (const QString& file : filesUnder(QStringLiteral("."), QStringLiteral("*.svg"))) {
        // The walk starts at assets/ itself, so SVGs under src/ show up with a "src/" prefix and
        // are left out.
        if (!file.startsWith(QLatin1String("src/")))
            svgs << file;
    }
    return svgs;
}

QStringList PictureTree::areasWithSources() const
{
    QStringList areas;
    for (const QString& source : sources()) {
        // The second path section is the area: "src/golden/x.tex" gives "golden". Areas appear in
        // the order of the sorted sources, each only once.
        const QString area = source.section(u'/', 1, 1);
        if (!areas.contains(area))
            areas << area;
    }
    return areas;
}

QString PictureTree::svgFor(const QString& source)
{
    // Assumes a "src/" prefix and a ".tex" suffix without checking them:
    // "src/golden/image2_01.tex" becomes "golden/image2_01.svg".
    QString svg = source.mid(4); // without "src/"
    svg.chop(4);                 // without ".tex"
    return svg + QLatin1String(".svg");
}

QString PictureTree::sourceFor(const QString& svg)
{
    QString source = svg;
    // Drops the last four characters (".svg"): "golden/a.svg" becomes "src/golden/a.tex".
    source.chop(4);
    return QLatin1String("src/") + source + QLatin1String(".tex");
}

QSize PictureTree::pageSizeTwips(const QString& source) const
{
    // Multiline mode lets ^ match at the start of any line. The first \picturepage in the file
    // wins, and both numbers are read as twips. An unreadable file or no match gives a default
    // QSize, which isEmpty().
    static const QRegularExpression pattern(QStringLiteral(R"(^\\picturepage\{(\d+)\}\{(\d+)\})"),
                                            QRegularExpression::MultilineOption);
    QFile file(m_assets.filePath(source));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto match = pattern.match(QString::fromUtf8(file.readAll()));
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

} // namespace lumedra::test
