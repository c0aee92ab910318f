// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "equation/arithmetic.h"

#include <charconv>
#include <string>
#include <system_error>

namespace lumedra::arithmetic {

double irregularValue()
{
    // QuietFaults gives this for every fault; later operations carry the NaN to the end.
    return std::numeric_limits<double>::quiet_NaN();
}

NumberText readNumberText(std::string_view text, double& value)
{
    // First pass: only digits and commas, at least one digit, at most one comma. wholePartNonZero
    // notes a non-zero digit before the comma ("10" true, "0,0001" false).
    int digits = 0;
    int commas = 0;
    bool wholePartNonZero = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
            if (commas == 0 && c != '0')
                wholePartNonZero = true;
        } else if (c == ',') {
            ++commas;
        } else {
            return NumberText::NotANumber;
        }
    }
    if (digits == 0 || commas > 1)
        return NumberText::NotANumber;

    // from_chars reads "." as the decimal point, so "3,41" becomes "3.41".
    std::string plain(text);
    for (char& c : plain) {
        if (c == ',')
            c = '.';
    }
    double parsed = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), parsed,
                                           std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Out of range with a non-zero whole part can only be too large; otherwise the text is a
        // tiny fraction.
        if (wholePartNonZero)
            return NumberText::Overflow;
        value = 0; // below the smallest double
        return NumberText::Valid;
    }
    // Any character from_chars left unread makes the whole text not a number.
    if (ec != std::errc() || end != plain.data() + plain.size())
        return NumberText::NotANumber;
    value = parsed;
    return NumberText::Valid;
}

} // namespace lumedra::arithmetic
