// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "equation/variable_table.h"

namespace lumedra {

std::string VariableTable::fold(std::string_view text)
{
    std::string folded(text);
    for (size_t i = 0; i < folded.size(); ++i) {
        const auto c = static_cast<unsigned char>(folded[i]);
        if (c >= 'A' && c <= 'Z') {
            folded[i] = static_cast<char>(c + ('a' - 'A'));
        } else if (c == 0xc3 && i + 1 < folded.size()) {
            // U+00C0..U+00DE, the Latin-1 capitals (but not U+00D7, the multiplication sign),
            // are 0xC3 0x80..0x9E in UTF-8; their small letters are 0x20 further on.
            const auto next = static_cast<unsigned char>(folded[i + 1]);
            if (next >= 0x80 && next <= 0x9e && next != 0x97)
                folded[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return folded;
}

double VariableTable::get(std::string_view name) const
{
    const auto it = m_values.find(fold(name));
    return it == m_values.end() ? 0.0 : it->second;
}

bool VariableTable::setByLookup(std::string_view name, double value)
{
    if (m_lastSetValue != nullptr && name == m_lastSetName) { // a name too long for its key
        *m_lastSetValue = value;
        return false;
    }
    const auto [it, added] = m_values.insert_or_assign(fold(name), value);
    if (added)
        ++m_generation;
    m_lastSetName.assign(name);
    m_lastSetValue = &it->second;
    m_lastSetKey = shortKey(name);
    return added;
}

void VariableTable::remove(std::string_view name)
{
    if (m_values.erase(fold(name)) > 0) {
        ++m_generation;
        m_lastSetValue = nullptr;
        m_lastSetKey = 0;
    }
}

void VariableTable::clear()
{
    m_values.clear();
    ++m_generation;
    m_lastSetValue = nullptr;
    m_lastSetKey = 0;
}

const double* VariableTable::findFolded(const std::string& foldedName) const
{
    const auto it = m_values.find(foldedName);
    return it == m_values.end() ? nullptr : &it->second;
}

} // namespace lumedra
