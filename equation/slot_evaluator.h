// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "equation/arithmetic.h"
#include "equation/function_library.h"
#include "equation/tokenized_formula.h"

#include <optional>
#include <string>
#include <vector>

namespace lumedra {

class RandomSource;
class VariableTable;

// Evaluates a tokenized formula by reduction in place: a working slot per token holds a text,
// a number or nothing, and each position of the evaluation order rewrites the slots around it
// (an operator writes its value into its left operand's slot and empties its own and its right
// operand's; a parenthesis pair or a function writes into the opener's slot). Operands are the
// nearest non-empty slots to the left and right. This is the full, general evaluation; the
// interpreter normally runs the faster CompiledFormula and comes here when that cannot decide.
//
// The formula must outlive the evaluator. Working storage is allocated once, at construction.
class SlotEvaluator {
public:
    explicit SlotEvaluator(const TokenizedFormula& formula);

    // The value of the formula, or nothing when the walk ended on a domain error. Throws
    // EquationError (1101 to 1104, 5, 6, 11) on a failure.
    std::optional<double> evaluate(const VariableTable& variables, RandomSource& random);

private:
    enum class Content : uint8_t { Empty, Text, Number };
    struct Slot {
        Content content = Content::Empty;
        int token = 0; // the position whose text the slot holds
        double number = 0;
    };
    struct TokenFacts {
        arithmetic::NumberText number = arithmetic::NumberText::NotANumber;
        double value = 0;
        std::optional<Function> function;
        std::string name; // the text in the form the variable table compares
    };

    int nextOperand(int p) const;
    int previousOperand(int p) const;
    double valueOf(int q) const;
    void setEmpty(int p);
    void setNumber(int p, double value)
    {
        m_slots[p].content = Content::Number;
        m_slots[p].number = value;
    }
    double nameValue(int token, const VariableTable& variables, RandomSource& random) const;

    const TokenizedFormula& m_formula;
    std::vector<TokenFacts> m_facts; // by position
    std::vector<Slot> m_slots;       // positions 0..n+1; 0 and n+1 stay empty
    // The non-empty slots form a doubly linked list, so that the nearest operand is found at
    // once however many slots have been emptied.
    std::vector<int> m_next;
    std::vector<int> m_previous;
};

} // namespace lumedra
