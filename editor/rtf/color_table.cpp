// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "editor/rtf/color_table.h"

#include <algorithm>

namespace lumedra::rtf {

// Each component is clamped to 0..255, so \red300 reads as 255, and setting any component marks
// the entry as set.
void ColorTable::setRed(int value)
{
    m_red = std::clamp(value, 0, 255);
    m_set = true;
}

void ColorTable::setGreen(int value)
{
    m_green = std::clamp(value, 0, 255);
    m_set = true;
}

void ColorTable::setBlue(int value)
{
    m_blue = std::clamp(value, 0, 255);
    m_set = true;
}

void ColorTable::commit()
{
    // An entry with no component is pushed as an invalid QColor, which color() then returns as
    // "automatic".
    m_colors.push_back(m_set ? QColor(m_red, m_green, m_blue) : QColor());
    // Resetting here makes each entry start unset and black.
    clearEntry();
}

void ColorTable::clearEntry()
{
    m_set = false;
    m_red = m_green = m_blue = 0;
}

} // namespace lumedra::rtf
