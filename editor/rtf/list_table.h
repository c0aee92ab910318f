// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "editor/rtf/para_props.h"

#include <QString>

#include <array>
#include <unordered_map>

namespace lumedra::rtf {

// The lists of an RTF document as they are read: \listtable defines lists by \listid, each with
// up to nine levels (\levelnfc, \leveltext); \listoverridetable gives each a number \lsN, the one
// paragraphs name. What is kept of a level is its marker: a bullet (disc, circle or square) or
// a kind of number, as a QTextListFormat::Style.
class ListTable {
public:
    void beginList();
    void setListId(int id) { m_listId = id; }
    void endList();

    void beginLevel();
    void setLevelNfc(int nfc) { m_levelNfc = nfc; }
    void appendLevelText(QChar ch) { m_levelText.append(ch); }
    void endLevel();

    void beginOverride();
    void setOverrideListId(int id) { m_overrideListId = id; }
    void setOverrideNumber(int ls) { m_overrideLs = ls; }
    void endOverride();

    // The list style of a paragraph, 0 when it is not a list item we understand.
    int style(const ParaProps& para) const;

private:
    struct List {
        std::array<int, 9> styles{}; // per level, a QTextListFormat::Style, 0 for none
    };

    static int levelStyle(int nfc, const QString& levelText);

    std::unordered_map<int, List> m_lists;    // by \listid
    std::unordered_map<int, int> m_overrides; // \ls to \listid

    // the list, level and override being read
    List m_list;
    int m_listId = 0;
    int m_levelIndex = 0;
    int m_levelNfc = 0;
    QString m_levelText;
    int m_overrideListId = 0;
    int m_overrideLs = 0;
};

} // namespace lumedra::rtf
