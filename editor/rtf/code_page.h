// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QByteArrayView>
#include <QString>

namespace lumedra::rtf {

// The code page that 8-bit bytes of RTF text (\'hh and raw bytes) are decoded in, chosen by the
// document's \ansicpg (or \mac, \pc, \pca), a font's \cpg or its \fcharset. Single-byte pages
// come from our own tables (Windows 1250 to 1258, 874, DOS 437 and 850, Mac Roman), since Qt
// carries no converters besides UTF and Latin-1; UTF-8 (65001) is Qt's own, and the multi-byte
// East Asian pages use the system's converters when Qt has them and fall back to Windows-1252
// otherwise. Fonts named
// "Symbol" decode through the Symbol font's own encoding (Greek letters, mathematical signs),
// so that text written in that font reads the same in any font.
class CodePage {
public:
    static constexpr int kWindows1252 = 1252;
    static constexpr int kSymbol = 42; // the Symbol font's encoding (the Windows number for it)
    static constexpr int kUtf8 = 65001;
    // Other symbol fonts (Wingdings and the like): a byte b is the font's character U+F000 + b,
    // as Word keeps them.
    static constexpr int kPrivateUse = -2;

    explicit CodePage(int number = kWindows1252);

    // The number asked for, after falling back (an unknown number gives 1252).
    int number() const { return m_number; }
    // True for pages where every byte is one character (all but UTF-8 and the East Asian ones).
    bool isSingleByte() const { return m_systemName == nullptr; }

    // One byte of a single-byte page.
    char16_t toUnicode(unsigned char byte) const;
    // A run of bytes; multi-byte pages need the whole run, since a character spans two bytes.
    QString decode(QByteArrayView bytes) const;

    // The code page of a font's \fcharset (0 ANSI, 2 symbol, 238 Eastern European, ...); 1
    // ("default") and unknown values give the document's page, and so does ANSI in a UTF-8
    // document.
    static int fromCharset(int charset, int documentCodePage);
    // The Symbol font's character for a byte (U+F000 + byte where the font has no character).
    static char16_t symbolToUnicode(unsigned char byte);
    // The Symbol font's byte for a character, or -1 when the font lacks it.
    static int unicodeToSymbol(char16_t ch);
    // The Windows-1252 byte for a character, or -1 when that page lacks it (used for the
    // fallback characters written after \uN).
    static int toWindows1252(char16_t ch);

private:
    int m_number = kWindows1252;
    const char16_t* m_table = nullptr;
    const char* m_systemName = nullptr; // a multi-byte page decoded by the system's converter
};

} // namespace lumedra::rtf
