// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rtf/code_page.h"

#include "editor/rtf/code_page_tables.h"

#include <QStringDecoder>

#include <array>

namespace lumedra::rtf {

namespace {

// A linear search of the single-byte tables; the returned array holds the characters for bytes
// 0x80 to 0xFF, indexed by byte - 0x80, and nullptr means the page has no table.
const char16_t* tableFor(int number)
{
    for (int i = 0; i < kCodePageTableCount; ++i) {
        if (kCodePageTables[i].number == number)
            return kCodePageTables[i].upper;
    }
    return nullptr;
}

// UTF-8 and the East Asian pages, with the names the system's converters know them by.
struct MultiByte {
    int number;
    const char* names[3];
};
// The names are tried in order; the first one the system's converters accept is used.
constexpr MultiByte kMultiByte[] = {
    {932, {"windows-31j", "cp932", "Shift_JIS"}}, {936, {"GBK", "cp936", "GB2312"}},
    {949, {"cp949", "windows-949", "EUC-KR"}},    {950, {"Big5", "cp950", "big5-hkscs"}},
    {1361, {"johab", "cp1361", nullptr}},         {CodePage::kUtf8, {"UTF-8", nullptr, nullptr}},
};

// nullptr when the number is not listed or none of its names has a converter.
const char* systemNameFor(int number)
{
    for (const auto& m : kMultiByte) {
        if (m.number != number)
            continue;
        for (const char* name : m.names) {
            if (name && QStringDecoder(name).isValid())
                return name;
        }
    }
    return nullptr;
}

// The Symbol font's encoding from 0x20 to 0xFF; 0 where the font has no character.
// clang-format off
constexpr std::array<char16_t, 224> kSymbolTable = {
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B,
    0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,
    // 0x30
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,
    // 0x60
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0,
    // 0x80
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    // 0x90
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663,
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,
    // 0xF0
    0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0,
};
// clang-format on

} // namespace

// Symbol and private use come first and need no table, then the single-byte tables, then the
// system's converters; any other page becomes Windows-1252, so m_number may differ from the page
// asked for.
CodePage::CodePage(int number)
{
    if (number == kSymbol || number == kPrivateUse) {
        m_number = number;
        return;
    }
    if (const char16_t* table = tableFor(number)) {
        m_number = number;
        m_table = table;
        return;
    }
    if (const char* name = systemNameFor(number)) {
        m_number = number;
        m_systemName = name;
        return;
    }
    m_number = kWindows1252;
    m_table = tableFor(kWindows1252);
}

char16_t CodePage::toUnicode(unsigned char byte) const
{
    // Symbol is checked before the ASCII shortcut, since its table changes some bytes below 0x80.
    if (m_number == kSymbol)
        return symbolToUnicode(byte);
    // Private use keeps control bytes and moves the rest into U+F000 to U+F0FF: 0x41 becomes
    // U+F041.
    if (m_number == kPrivateUse)
        return byte < 0x20 ? byte : char16_t(0xF000 + byte);
    if (byte < 0x80)
        return byte;
    if (m_table)
        return m_table[byte - 0x80];
    // A page decoded by the system's converters has no table: a lone byte above 0x7F cannot be
    // decoded here and becomes U+FFFD; decode() handles such text whole.
    return 0xFFFD;
}

QString CodePage::decode(QByteArrayView bytes) const
{
    if (!m_systemName) {
        QString text;
        text.reserve(bytes.size());
        // Table pages give one character per byte, so the text has as many characters as there are
        // bytes.
        for (char c : bytes)
            text.append(QChar(toUnicode(static_cast<unsigned char>(c))));
        return text;
    }
    // Stateless: a sequence cut at the end of the run is a replacement character, not lost.
    QStringDecoder decoder(m_systemName, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

int CodePage::fromCharset(int charset, int documentCodePage)
{
    switch (charset) {
    // Charset 0 follows a UTF-8 document; otherwise it is Windows-1252.
    case 0: return documentCodePage == kUtf8 ? kUtf8 : 1252; // ANSI
    case 2: return kSymbol;                                  // symbol
    case 77: return 10000;                                   // Mac Roman
    case 128: return 932;                                    // Shift-JIS
    case 129: return 949;                                    // Hangul
    case 130: return 1361;                                   // Johab
    case 134: return 936;                                    // GB2312
    case 136: return 950;                                    // Big5
    case 161: return 1253;                                   // Greek
    case 162: return 1254;                                   // Turkish
    case 163: return 1258;                                   // Vietnamese
    case 177: return 1255;                                   // Hebrew
    case 178: return 1256;                                   // Arabic
    case 186: return 1257;                                   // Baltic
    case 204: return 1251;                                   // Cyrillic
    case 222: return 874;                                    // Thai
    case 238: return 1250;                                   // Eastern European
    case 254: return 437;                                    // PC 437
    case 255: return 850;                                    // OEM
    // Charsets not listed keep the document's own code page.
    default: return documentCodePage;
    }
}

char16_t CodePage::symbolToUnicode(unsigned char byte)
{
    // Bytes below 0x20 and the table's empty places go to U+F000 + byte: 0x10 gives U+F010.
    if (byte >= 0x20) {
        const char16_t ch = kSymbolTable[byte - 0x20];
        if (ch)
            return ch;
    }
    return char16_t(0xF000 + byte);
}

int CodePage::unicodeToSymbol(char16_t ch)
{
    // A linear search from 0x20 up, so a character the table holds twice gives the lower byte;
    // U+F000 + byte, which symbolToUnicode returns for empty places, gives -1.
    for (std::size_t i = 0; i < kSymbolTable.size(); ++i) {
        if (kSymbolTable[i] == ch)
            return int(i) + 0x20;
    }
    return -1;
}

int CodePage::toWindows1252(char16_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return ch; // ASCII, and the upper half that Windows-1252 shares with Latin-1
    // Found once, on the first call that gets past the test above.
    static const char16_t* const upper = tableFor(kWindows1252);
    // Only the table's first 32 entries, bytes 0x80 to 0x9F, are searched, since the other upper
    // bytes equal their code points; entries equal to U+FFFD are never matched, so it gives -1.
    for (int i = 0; i < 0x20; ++i) {
        if (upper[i] == ch && ch != 0xFFFD)
            return 0x80 + i;
    }
    return -1;
}

} // namespace lumedra::rtf
