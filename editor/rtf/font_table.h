// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "editor/rtf/code_page.h"

#include <QString>

#include <unordered_map>

namespace lumedra::rtf {

// The fonts of an RTF document (\fonttbl), by number, as they are read: each entry is a number
// (\fN), a character set (\fcharsetN) or code page (\cpgN), and a name up to its ';'. \deffN
// names the default font, which also stands for every number the table lacks, as in Word.
class FontTable {
public:
    struct Font {
        QString name;
        int charset = -1;
        int codePage = 0;
    };

    // \fonttbl: a new table begins (no entry under way).
    void beginTable();
    // \fN within the table: the entry of that number begins.
    void beginEntry(int id);
    void setCharset(int charset);
    void setCodePage(int codePage);
    // A character of the entry's name.
    void appendToName(QChar ch) { m_name.append(ch); }
    bool hasName() const { return !m_name.isEmpty(); }
    // The entry read ends (at its ';', the next \f, or the table's end); false when it had no
    // number, and so no font came of it.
    bool commit();
    // The code page the entry's name is written in: its own character set (a symbol font's
    // name is in the document's page).
    const CodePage& nameCodePage(int documentCodePage);
    // The document's code page changed.
    void forgetNameCodePage() { m_nameCodePageValid = false; }

    void setDefaultFont(int id) { m_default = id; }
    // The font a run names: -1 for the default.
    int resolve(int id) const { return id < 0 ? m_default : id; }
    // The font of a number; an unknown number gives the default font, null when that is unknown
    // too.
    const Font* font(int id) const;
    // The code page text in a font is written in.
    int codePageOf(int id, int documentCodePage) const;

    static bool isSymbolFontName(const QString& name);

private:
    std::unordered_map<int, Font> m_fonts;
    int m_default = 0;

    // the entry being read
    int m_id = -1;
    int m_charset = -1;
    int m_codePage = 0;
    QString m_name;
    CodePage m_nameCodePage;
    bool m_nameCodePageValid = false;
};

} // namespace lumedra::rtf
