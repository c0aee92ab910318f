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
    // Stores the value under the name, adding the name if it is new; true when it was added
    // (the generation changed).
    bool set(std::string_view name, double value)
    {
        const uint64_t key = shortKey(name);
        if (key != 0 && key == m_lastSetKey) [[likely]] {
            *m_lastSetValue = value;
            return false;
        }
        return setByLookup(name, value);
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
    // A name of 1 to 7 bytes and its length packed into one number, which a name given again
    // matches in one comparison (and a name written as a literal packs as the caller compiles);
    // 0 for other names.
    static uint64_t shortKey(std::string_view name)
    {
        if (name.size() > 7)
            return 0;
        uint64_t key = name.size();
        for (size_t i = 0; i < name.size(); ++i)
            key |= uint64_t{static_cast<unsigned char>(name[i])} << (8 * (i + 1));
        return key;
    }
    bool setByLookup(std::string_view name, double value);

    std::unordered_map<std::string, double> m_values;
    uint64_t m_generation = 1;
    // The last name given to set() exactly as it was spelled, and its value's address: a caller
    // that sets one variable again and again finds it without folding and hashing the name. The
    // key is the name's shortKey while the address is valid, 0 otherwise.
    std::string m_lastSetName;
    double* m_lastSetValue = nullptr;
    uint64_t m_lastSetKey = 0;
};

} // namespace lumedra
