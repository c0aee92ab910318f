// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "equation/equation_error.h"
#include "equation/tokenized_formula.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lumedra {

class RandomSource;
class VariableTable;

// A tokenized formula turned once into a short list of operations on numbered registers, for
// evaluating it many times over: numbers are read once, variables are read through the table's
// addresses, and the positions each step of the slot reduction would take its operands from are
// worked out in advance, so evaluation only computes and allocates nothing.
//
// The operations are those of SlotEvaluator in the same order on the same values, so the value,
// the domain errors and the errors raised are the same, bit for bit. Where the reduction's
// course depends on the values (a "/", "\" or "%" with a divisor of absolute value at most
// 0.000001 is left undone), or a variable is missing or not a finite number, run() stops and
// answers NeedsSlots; the caller then evaluates with SlotEvaluator from the start.
class CompiledFormula {
public:
    enum class Outcome { Value, DomainError, NeedsSlots };

    explicit CompiledFormula(const TokenizedFormula& formula);

    // Evaluates into value. Throws EquationError as SlotEvaluator does.
    Outcome run(const VariableTable& variables, RandomSource& random, double& value);

    // False when every run would answer NeedsSlots (a formula whose course cannot be worked out
    // in advance, or that draws random numbers and may have to start again).
    bool runsOnItsOwn() const { return !m_needsSlots; }
    int operationCount() const { return static_cast<int>(m_code.size()); }

private:
    enum class Op : uint8_t;
    struct Instruction {
        Op op;
        uint32_t target;
        uint32_t a;
        uint32_t b;
    };
    struct Variable {
        std::string name; // folded
        uint32_t reg;
        const double* value;
    };
    class Builder;

    void bind(const VariableTable& variables);

    std::vector<Instruction> m_code;
    std::vector<double> m_registers; // constants first, then variables and results
    std::vector<Variable> m_variables;
    std::vector<EquationError> m_errors; // raised by Raise operations
    uint64_t m_boundGeneration = 0;
    bool m_allBound = false;
    bool m_needsSlots = false;
};

} // namespace lumedra
