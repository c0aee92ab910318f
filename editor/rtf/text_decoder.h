// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "editor/rtf/code_page.h"

#include <QByteArray>

#include <climits>
#include <unordered_map>

namespace lumedra::rtf {

class FontTable;

// The code pages of a document's 8-bit text: the document's own (\ansicpg), each font's, and
// the bytes of a multi-byte page gathered until a whole run of them can be decoded.
class TextDecoder {
public:
    void setDocumentCodePage(int number);
    int documentCodePage() const { return m_documentCodePage; }
    // The file begins with a UTF-8 byte-order mark: bytes of text that stand in the file as they
    // are (not as \'hh) are UTF-8.
    void setRawUtf8(bool utf8) { m_rawUtf8 = utf8; }
    bool rawUtf8() const { return m_rawUtf8; }
    const CodePage& utf8() const { return m_utf8; }

    // The code page of text in a font (a number the table resolved); fonts are looked up once.
    const CodePage& forFont(int id, const FontTable& fonts)
    {
        if (id == m_font && m_current)
            return *m_current;
        return lookUp(id, fonts);
    }
    // The font table changed.
    void forgetFonts();

    // Bytes of a multi-byte page wait for the rest of their run; a byte of another page must
    // take the ones waiting first (takeText()).
    bool hasBytes() const { return !m_bytes.isEmpty(); }
    bool holdsOtherPage(const CodePage& page) const
    {
        return !m_bytes.isEmpty() && m_bytesCodePage.number() != page.number();
    }
    void addByte(unsigned char byte, const CodePage& page);
    // The characters of the bytes waiting, which are gone then.
    QString takeText();

private:
    const CodePage& lookUp(int id, const FontTable& fonts);

    int m_documentCodePage = CodePage::kWindows1252;
    bool m_rawUtf8 = false;
    const CodePage m_utf8{CodePage::kUtf8};
    std::unordered_map<int, CodePage> m_fonts;
    int m_font = INT_MIN;
    const CodePage* m_current = nullptr;

    QByteArray m_bytes;
    CodePage m_bytesCodePage;
};

} // namespace lumedra::rtf
