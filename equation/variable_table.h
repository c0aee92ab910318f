// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lumedra {

// The named double values of a formula. Names are compared without regard to letter case
// ("X" and "x" are one variable; so are "É" and "é"); one entry per name.
//
// The address of a value stays the same until its name is removed or the table is cleared, so
// an evaluator may read values through pointers; generation() changes whenever a name is added
// or removed, which tells it to look its names up again.
class VariableTable {
public:
    VariableTable() = default;
    VariableTable(const VariableTable&) = delete;
    VariableTable& operator=(const VariableTable&) = delete;

    // The value under the name, or 0 when there is none.
    double get(std::string_view name) const;
    // Stores the value under the name, adding the name if it is new.
    void set(std::string_view name, double value)
    {
        if (m_lastSetValue != nullptr && sameText(name, m_lastSetName)) [[likely]]
            *m_lastSetValue = value;
        else
            setByLookup(name, value);
    }
    // Removes the name; a name that is not in the table is ignored.
    void remove(std::string_view name);
    void clear();

    // The value stored under a name that is already in folded form (see fold), or nullptr.
    const double* findFolded(const std::string& foldedName) const;
    uint64_t generation() const { return m_generation; }

    // The name in the form the table compares: ASCII letters and the accented Latin-1 capitals
    // in lower case, everything else unchanged. The formula text is folded the same way.
    static std::string fold(std::string_view text);

private:
    static bool sameText(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }
    void setByLookup(std::string_view name, double value);

    std::unordered_map<std::string, double> m_values;
    uint64_t m_generation = 1;
    // The last name given to set() exactly as it was spelled, and its value's address: a caller
    // that sets one variable again and again finds it without folding and hashing the name.
    std::string m_lastSetName;
    double* m_lastSetValue = nullptr;
};

} // namespace lumedra
