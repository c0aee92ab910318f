// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>

// Short descriptions of formats for the tests: what a reader of the document would see, in
// twips and points, with only what differs from plain left-aligned text.
namespace rtftest {

// Converts pixels to twips at 15 twips per pixel, which is 1440 twips per inch at 96 pixels per
// inch, rounded to the nearest whole twip: 2 cm is 2 / 2.54 * 96 ≈ 75.59 px, and 75.59 * 15 ≈
// 1133.9 rounds to 1134.
inline int twips(double pixels)
{
    return int(std::lround(pixels * 15));
}

// Builds space-separated words in a fixed order: the first family, the point size, then b, i, u,
// s, sup or sub, and the colour. A property that is unset or off adds no word, so a bold 12-point
// Arial run reads "Arial 12 b" and a format with nothing set gives an empty string.
inline QString describeChar(const QTextCharFormat& f)
{
    QStringList out;
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty())
        out << families.first();
    // An unset point size reads as 0, so it adds no number; this keeps formats that never chose a
    // size apart from those that did.
    if (f.fontPointSize() > 0)
        out << QString::number(f.fontPointSize());
    // Any weight from DemiBold up counts as bold, so a semi-bold and a heavy run both give "b".
    if (f.fontWeight() >= QFont::DemiBold)
        out << QStringLiteral("b");
    if (f.fontItalic())
        out << QStringLiteral("i");
    if (f.fontUnderline())
        out << QStringLiteral("u");
    if (f.fontStrikeOut())
        out << QStringLiteral("s");
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out << QStringLiteral("sup");
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out << QStringLiteral("sub");
    // Only an explicitly set foreground brush adds a colour; it is written as lowercase #rrggbb,
    // for example #ff0000 for red.
    if (f.foreground().style() != Qt::NoBrush)
        out << f.foreground().color().name();
    return out.join(QLatin1Char(' '));
}

// The first word is always the alignment. A list style follows when the block is in a list, then
// the nonzero margins in twips, then the line height when it is not the default kind.
inline QString describeBlock(const QTextBlock& block)
{
    const QTextBlockFormat f = block.blockFormat();
    QStringList out;
    // Only the horizontal bits are tested, and centre is checked before right and justify; any
    // other value, including no alignment at all, reads "left".
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    out << ((a & Qt::AlignHCenter)   ? QStringLiteral("centre")
            : (a & Qt::AlignRight)   ? QStringLiteral("right")
            : (a & Qt::AlignJustify) ? QStringLiteral("justify")
                                     : QStringLiteral("left"));
    double left = f.leftMargin();
    if (QTextList* list = block.textList()) {
        // QTextListFormat's styles run from ListDisc = -1 to ListUpperRoman = -8, so the negated
        // style indexes this table. Index 0 and any other value fall back to "list".
        static const char* names[] = {"",      "disc",  "circle", "square", "decimal",
                                      "alpha", "ALPHA", "roman",  "ROMAN"};
        const int style = -int(list->format().style());
        out << QString::fromLatin1(style > 0 && style < 9 ? names[style] : "list");
        // The list's indent level times the document's indent width is added into li, so the total
        // left indent is compared whatever share the margin and the list each carry; for example,
        // level 2 at a 40 px indent width adds 80 px, which is 1200 twips.
        left += list->format().indent() * block.document()->indentWidth();
    }
    const std::pair<const char*, double> measures[] = {{"li", left},
                                                       {"ri", f.rightMargin()},
                                                       {"fi", f.textIndent()},
                                                       {"sb", f.topMargin()},
                                                       {"sa", f.bottomMargin()}};
    // A measure is named only if it rounds to at least one twip, so a margin of 0.03 px counts as
    // none.
    for (const auto& [name, value] : measures) {
        if (twips(value) != 0)
            out << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(twips(value));
    }
    // MinimumHeight and FixedHeight are given in twips (a 30 px minimum reads sl>=450), and
    // ProportionalHeight as a percentage (150 reads sl=150%). Any other kind adds nothing.
    switch (f.lineHeightType()) {
    case QTextBlockFormat::MinimumHeight:
        out << QStringLiteral("sl>=%1").arg(twips(f.lineHeight()));
        break;
    case QTextBlockFormat::FixedHeight:
        out << QStringLiteral("sl=%1").arg(twips(f.lineHeight()));
        break;
    case QTextBlockFormat::ProportionalHeight:
        out << QStringLiteral("sl=%1%").arg(std::lround(f.lineHeight()));
        break;
    default: break;
    }
    return out.join(QLatin1Char(' '));
}

// The format of the first occurrence of `probe`, then its paragraph's: "Arial 12 b | centre".
inline QString describeAt(const QTextDocument& doc, const QString& probe)
{
    // The search is case-sensitive and starts at position 0, so the first occurrence in document
    // order is described.
    const QTextCursor found = doc.find(probe, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return QStringLiteral("(not found)");
    // QTextCursor needs a non-const document; the cursor here only reads.
    QTextCursor at(const_cast<QTextDocument*>(&doc));
    // A cursor's charFormat is that of the character before its position, so stepping one past the
    // start samples the probe's first character rather than whatever precedes it.
    at.setPosition(found.selectionStart() + 1);
    return describeChar(at.charFormat()) + QStringLiteral(" | ") + describeBlock(at.block());
}

// Every paragraph and every run of the document.
inline QString describeDocument(const QTextDocument& doc)
{
    QStringList lines;
    // Each block gives one line: its paragraph words in brackets, then each of its runs.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString line = QStringLiteral("[") + describeBlock(b) + QStringLiteral("]");
        // A block of length 1 holds only its separator and has no fragments, so its own character
        // format is shown in parentheses; this is how an empty paragraph's face and size take part
        // in comparisons.
        if (b.length() <= 1)
            line += QStringLiteral(" (") + describeChar(b.charFormat()) + QStringLiteral(")");
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            // Each fragment is a run of one format: its text goes between « » and its character
            // words follow it.
            line += QStringLiteral(" «") + it.fragment().text() + QStringLiteral("» ") +
                    describeChar(it.fragment().charFormat());
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace rtftest
