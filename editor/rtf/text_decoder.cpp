// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rtf/text_decoder.h"

#include "editor/rtf/font_table.h"

namespace lumedra::rtf {

void TextDecoder::setDocumentCodePage(int number)
{
    m_documentCodePage = number;
    // Each cached font page was resolved with the document's page as its default, so a new
    // document page means every font is looked up again.
    forgetFonts();
}

void TextDecoder::forgetFonts()
{
    m_fonts.clear();
    // m_font may still hold the last id, so clearing m_current is what makes forFont miss its fast
    // path.
    m_current = nullptr;
}

const CodePage& TextDecoder::lookUp(int id, const FontTable& fonts)
{
    auto it = m_fonts.find(id);
    if (it == m_fonts.end())
        it = m_fonts.emplace(id, CodePage(fonts.codePageOf(id, m_documentCodePage))).first;
    m_font = id;
    m_current = &it->second;
    return it->second;
}

void TextDecoder::addByte(unsigned char byte, const CodePage& page)
{
    m_bytes.append(char(byte));
    // Callers take the waiting bytes first when the page differs, so all waiting bytes share this
    // page.
    m_bytesCodePage = page;
}

QString TextDecoder::takeText()
{
    // Decoding the run at once reads a multi-byte character split over several bytes whole.
    const QString text = m_bytesCodePage.decode(m_bytes);
    m_bytes.clear();
    return text;
}

} // namespace lumedra::rtf
