// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rtf/list_table.h"

#include <QTextListFormat>

namespace lumedra::rtf {

// Levels fill in the order their groups end, from index 0.
void ListTable::beginList()
{
    m_list = List{};
    m_listId = 0;
    m_levelIndex = 0;
}

// A list without \listid is stored under 0, and a repeated id replaces the earlier list.
void ListTable::endList()
{
    m_lists[m_listId] = m_list;
}

void ListTable::beginLevel()
{
    m_levelNfc = 0;
    m_levelText.clear();
}

// Levels past the ninth are dropped; the index only advances when a level is stored.
void ListTable::endLevel()
{
    if (m_levelIndex < int(m_list.styles.size()))
        m_list.styles[std::size_t(m_levelIndex++)] = levelStyle(m_levelNfc, m_levelText);
}

void ListTable::beginOverride()
{
    m_overrideListId = 0;
    m_overrideLs = 0;
}

// An override without a positive \ls is not kept.
void ListTable::endOverride()
{
    if (m_overrideLs > 0)
        m_overrides[m_overrideLs] = m_overrideListId;
}

// \ls wins over an old-style \pn list. An unknown override or list gives 0, so the paragraph is no
// list item. para.level indexes nine entries, so it must be 0 to 8.
int ListTable::style(const ParaProps& para) const
{
    if (para.listOverride > 0) {
        const auto o = m_overrides.find(para.listOverride);
        if (o == m_overrides.end())
            return 0;
        const auto l = m_lists.find(o->second);
        if (l == m_lists.end())
            return 0;
        const int style = l->second.styles[std::size_t(para.level)];
        // A level that has no marker takes the marker of level 0.
        return style ? style : l->second.styles[0];
    }
    return para.pnStyle;
}

// nfc 23 is a bullet, 255 is no marker, and 1 to 4 are roman or alphabetic numbers. Any other
// value, 0 among them, gives decimal.
int ListTable::levelStyle(int nfc, const QString& levelText)
{
    switch (nfc) {
    case 23: {
        // The level text is a length, then the bullet.
        for (qsizetype i = 1; i < levelText.size(); ++i) {
            const char16_t ch = levelText.at(i).unicode();
            // Characters below 0x20 stand for level numbers, not the bullet, so they are passed
            // over.
            if (ch < 0x20)
                continue;
            if (ch == u'o' || ch == 0x25E6 || ch == 0x25CB || ch == 0xF06F)
                return QTextListFormat::ListCircle;
            if (ch == 0x25AA || ch == 0x25A0 || ch == 0xF0A7 || ch == 0xF06E)
                return QTextListFormat::ListSquare;
            // Only the first printable character decides; one outside both sets gives a disc.
            break;
        }
        return QTextListFormat::ListDisc;
    }
    case 255: return 0;
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    default: return QTextListFormat::ListDecimal;
    }
}

} // namespace lumedra::rtf
