// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rtf/font_table.h"

namespace lumedra::rtf {

namespace {

constexpr int kSymbolCharset = 2;

} // namespace

// Reads from -1 so that a name seen before any \fN commits nothing. Fonts of an earlier table
// stay, and an entry of the same number replaces its font.
void FontTable::beginTable()
{
    m_id = -1;
    m_name.clear();
}

// Clears the charset and code page so that one entry's \fcharset or \cpg never carries over to the
// next entry.
void FontTable::beginEntry(int id)
{
    m_id = id;
    m_charset = -1;
    m_codePage = 0;
    m_nameCodePageValid = false;
}

void FontTable::setCharset(int charset)
{
    m_charset = charset;
    m_nameCodePageValid = false;
}

void FontTable::setCodePage(int codePage)
{
    m_codePage = codePage;
    m_nameCodePageValid = false;
}

// The name is cleared whether or not a font was made.
bool FontTable::commit()
{
    const bool made = m_id >= 0;
    if (made) {
        Font font;
        font.name = m_name.trimmed();
        font.charset = m_charset;
        font.codePage = m_codePage;
        m_fonts[m_id] = font;
    }
    m_name.clear();
    return made;
}

// \cpg wins over \fcharset. Charset 2 falls back to the document's page. For example, \fcharset204
// without \cpg gives fromCharset(204, documentCodePage). The result is cached until the charset,
// the code page or the document page changes.
const CodePage& FontTable::nameCodePage(int documentCodePage)
{
    if (!m_nameCodePageValid) {
        int number = documentCodePage;
        if (m_codePage > 0)
            number = m_codePage;
        else if (m_charset >= 0 && m_charset != kSymbolCharset)
            number = CodePage::fromCharset(m_charset, documentCodePage);
        m_nameCodePage = CodePage(number);
        m_nameCodePageValid = true;
    }
    return m_nameCodePage;
}

const FontTable::Font* FontTable::font(int id) const
{
    auto it = m_fonts.find(id);
    if (it == m_fonts.end())
        it = m_fonts.find(m_default);
    return it == m_fonts.end() ? nullptr : &it->second;
}

// A font named "Symbol" comes first, even with a \cpg. Charset 2 gives the private-use page, and a
// font with neither a code page nor a charset follows the document.
int FontTable::codePageOf(int id, int documentCodePage) const
{
    const Font* font = this->font(id);
    if (!font)
        return documentCodePage;
    if (isSymbolFontName(font->name))
        return CodePage::kSymbol;
    if (font->codePage > 0)
        return font->codePage;
    if (font->charset == kSymbolCharset)
        return CodePage::kPrivateUse;
    if (font->charset >= 0)
        return CodePage::fromCharset(font->charset, documentCodePage);
    return documentCodePage;
}

bool FontTable::isSymbolFontName(const QString& name)
{
    return name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

} // namespace lumedra::rtf
