// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rtf/format_maker.h"

#include "editor/rtf/color_table.h"
#include "editor/rtf/font_table.h"
#include "editor/rtf/language.h"

#include <QFont>

#include <algorithm>
#include <cstdlib>

namespace lumedra::rtf {

namespace {

// 1440 twips to an inch, divided by 96 pixels, gives 15.
constexpr double kTwipsPerPixel = 15.0; // 96 dots per inch

} // namespace

FormatMaker::FormatMaker(const FontTable& fonts, const ColorTable& colors)
    : m_fonts(fonts), m_colors(colors)
{
}

void FormatMaker::setDefaultLanguage(int language)
{
    m_defaultLanguage = language;
    m_valid = false;
}

// Keeps one format: a run of the same props gets the same format back without rebuilding it. The
// returned reference changes at the next call with other props.
const QTextCharFormat& FormatMaker::charFormat(const CharProps& p)
{
    if (m_valid && p == m_props)
        return m_format;
    QTextCharFormat f;
    // A run with no font (-1) takes the default, and an unknown number falls back to the default
    // too. A font without a name leaves the family unset.
    const FontTable::Font* font = m_fonts.font(m_fonts.resolve(p.font));
    if (font && !font->name.isEmpty())
        f.setFontFamilies(QStringList{font->name});
    // \fs is in half-points: \fs24 gives 12 pt.
    f.setFontPointSize(p.halfPoints / 2.0);
    f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(p.italic);
    f.setFontUnderline(p.underline);
    f.setFontStrikeOut(p.strike);
    if (p.vertical == 1)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (p.vertical == 2)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // An invalid colour leaves the foreground unset, so the document's own colour shows.
    if (const QColor color = m_colors.color(p.color); color.isValid())
        f.setForeground(color);
    // A run without \lang takes the default language; when both are 0, no language property is
    // set.
    if (const int language = p.language > 0 ? p.language : m_defaultLanguage)
        f.setProperty(kLanguageProperty, language);
    m_format = f;
    m_props = p;
    m_valid = true;
    return m_format;
}

QTextBlockFormat FormatMaker::blockFormat(const ParaProps& p, int listStyle, double indentWidth)
{
    QTextBlockFormat f;
    static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                               Qt::AlignJustify};
    // p.align indexes four entries, so it must be 0 to 3.
    f.setAlignment(kAlign[p.align]);
    double left = std::max(0, p.left) / kTwipsPerPixel;
    double first = p.first / kTwipsPerPixel;
    // The list indents each level itself, so (level+1)*indentWidth comes off the margin, and the
    // first-line indent is dropped. For example, \li720 is 48 px; at level 0 with indentWidth 40,
    // 8 px remain.
    if (listStyle) {
        left = std::max(0.0, left - (p.level + 1) * indentWidth);
        first = 0;
    }
    f.setLeftMargin(left);
    f.setRightMargin(std::max(0, p.right) / kTwipsPerPixel);
    // Clamped so that a hanging indent never pulls the first line left of the block's edge.
    f.setTextIndent(std::max(first, -left));
    f.setTopMargin(p.before / kTwipsPerPixel);
    f.setBottomMargin(p.after / kTwipsPerPixel);
    // With \slmult1, 240 is single spacing, so \sl360 gives 150%. Otherwise a positive value is a
    // minimum height and a negative one is exact: \sl-300 gives a fixed 20 px.
    if (p.lineSpacing != 0) {
        if (p.lineMultiple)
            f.setLineHeight(std::abs(p.lineSpacing) * 100.0 / 240.0,
                            QTextBlockFormat::ProportionalHeight);
        else if (p.lineSpacing > 0)
            f.setLineHeight(p.lineSpacing / kTwipsPerPixel, QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(-p.lineSpacing / kTwipsPerPixel, QTextBlockFormat::FixedHeight);
    }
    return f;
}

} // namespace lumedra::rtf
