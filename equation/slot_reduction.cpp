// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "equation/slot_reduction.h"

#include "equation/variable_table.h"

namespace lumedra {

// Reads each token the same way the SlotEvaluator constructor does, into n + 2 entries so that
// positions index the vector directly; the facts are then handed to each SlotReduction by
// reference.
std::vector<TokenFacts> readTokenFacts(const TokenizedFormula& formula)
{
    std::vector<TokenFacts> facts(formula.size() + 2);
    for (int p = 1; p <= formula.size(); ++p) {
        const Token& token = formula.at(p);
        TokenFacts& f = facts[p];
        f.number = arithmetic::readNumberText(token.text(), f.value);
        if (token.kind() == TokenKind::FunctionOpener)
            f.function = functionForOpener(token.text());
        f.name = VariableTable::fold(token.text());
    }
    return facts;
}

} // namespace lumedra
