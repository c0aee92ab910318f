// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QColor>

#include <vector>

namespace lumedra::rtf {

// The colours of an RTF document (\colortbl), by index, as they are read: \redN \greenN \blueN
// then ';' for each; an entry with none of them (normally the first) is "automatic".
class ColorTable {
public:
    // \colortbl: a new table begins.
    void beginTable() { clearEntry(); }
    void setRed(int value);
    void setGreen(int value);
    void setBlue(int value);
    // The entry read ends at its ';'.
    void commit();
    // The colour of an index; invalid for "automatic" and for an index the table lacks.
    QColor color(int index) const
    {
        return index >= 0 && index < int(m_colors.size()) ? m_colors[std::size_t(index)] : QColor();
    }

private:
    void clearEntry();

    std::vector<QColor> m_colors;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_set = false; // the entry has a component
};

} // namespace lumedra::rtf
