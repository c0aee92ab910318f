// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "editor/rtf/char_props.h"
#include "editor/rtf/para_props.h"

#include <QTextCharFormat>
#include <QTextFormat>

namespace lumedra::rtf {

class ColorTable;
class FontTable;

// The document's formats for what RTF says: a character format from the group's character
// properties, with the faces and colours of the header's tables and the document's default
// language, and a paragraph format from its paragraph properties, in pixels at 96 dots per inch
// (15 twips a pixel) and points.
class FormatMaker {
public:
    FormatMaker(const FontTable& fonts, const ColorTable& colors);

    // The character format for `props`; the last one made is kept until the next call.
    const QTextCharFormat& charFormat(const CharProps& props);
    // The tables or the default language changed: formats are made again.
    void invalidate() { m_valid = false; }
    void setDefaultLanguage(int language);

    // The paragraph format for `props`, in a list of `listStyle` (0 for none), whose levels are
    // `indentWidth` pixels apart.
    static QTextBlockFormat blockFormat(const ParaProps& props, int listStyle, double indentWidth);

private:
    const FontTable& m_fonts;
    const ColorTable& m_colors;
    int m_defaultLanguage = 0;

    CharProps m_props;
    QTextCharFormat m_format;
    bool m_valid = false;
};

} // namespace lumedra::rtf
