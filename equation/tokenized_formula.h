// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "equation/token.h"

#include <string_view>
#include <vector>

namespace lumedra {

// A formula split into tokens, with the order in which evaluation processes them.
//
// Token positions run from 1 to n (tokens()[p - 1] is position p). Every "(" raises the nesting
// level by 7 and every ")" lowers it by 7; a token's priority is its level plus a step for its
// kind, so that inner parts come first and, within one level, names, then "^", negation,
// "*" "/" "\", "%", and "+" "-" last. Positions, levels and priorities are 16-bit signed numbers.
class TokenizedFormula {
public:
    static constexpr int kMaxCharacters = 32767;
    static constexpr int kMaxTokens = 32767;

    // Splits a formula (already in lower case). Throws EquationError 6 when the formula is
    // longer than 32767 characters or a position, level or priority leaves the 16-bit range,
    // and 1100 when the parentheses do not balance.
    static TokenizedFormula tokenize(std::string_view formula);

    const std::vector<Token>& tokens() const { return m_tokens; }
    const Token& at(int position) const { return m_tokens[position - 1]; }
    int size() const { return static_cast<int>(m_tokens.size()); }

    // Every position with a priority of 1 or more, from the highest priority to the lowest and,
    // among equal priorities, from left to right. An opener is always followed by its ")".
    const std::vector<int>& evalOrder() const { return m_evalOrder; }

private:
    std::vector<Token> m_tokens;
    std::vector<int> m_evalOrder;
};

} // namespace lumedra
