// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "equation/tokenized_formula.h"
#include "equation/variable_table.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumedra {

class RandomSource;
struct TokenFacts;
template <class Steps> class SlotReduction;

// The interpreter's evaluator: a tokenized formula, evaluated by the slot reduction
// (SlotReduction, the one statement of the rules) in two ways.
//
// Once, at construction, the reduction runs on symbols: numbers are read, the slots each step
// takes its operands from are worked out, and each operation becomes a node of a tree, which
// reads variables from the table's addresses. run() computes the tree through one small
// function per operation and allocates nothing: the fast way, which decides the regular case.
// When any operation meets a fault or a domain error, a "/", "\" or "%" is left undone by a
// tiny divisor, or a variable is missing or not finite, run() gives an infinity or NaN instead,
// and reduce() evaluates by the reduction on numbers, which finds what happened and in which
// order. The tree runs the same operations on the same values, so its value is the same to the
// bit. Formulas with no tree (random numbers, errors that are certain, a walk that ends on a
// domain error whatever the values, nesting deeper than kMaxDepth) always go to reduce().
//
// The formula must outlive the evaluator. Variables are read in place: the tree must be run with
// one variable table only.
class CompiledFormula {
public:
    static constexpr int kMaxDepth = 200;

    explicit CompiledFormula(const TokenizedFormula& formula);
    ~CompiledFormula();
    CompiledFormula(const CompiledFormula&) = delete;
    CompiledFormula& operator=(const CompiledFormula&) = delete;

    // The formula's value when the evaluation was regular; otherwise an infinity or NaN. A
    // variable that is infinite or NaN is carried to the root like any other such value.
    double run(const VariableTable& variables)
    {
        if (m_readyGeneration != variables.generation()) [[unlikely]]
            return bindAndRun(variables);
        return runBound();
    }
    // Whether the formula is ready to run with this table, as it stands: a formula the tree takes,
    // whose variables the last run found in this table, which has gained or lost no name since.
    bool boundTo(const VariableTable& variables) const
    {
        return m_readyGeneration == variables.generation();
    }
    // run() without the check, for a caller that knows boundTo() still holds.
    double runBound() const
    {
        const double v = m_root->eval(*m_root) * m_scale;
        if (m_shifted)
            return v + m_shift; // an addition less at the end of the wait otherwise
        return v;
    }

    // The whole evaluation, by the reduction on numbers: the value of the formula, or nothing
    // when the walk ended on a domain error. Throws EquationError (1101 to 1104, 5, 6, 11).
    std::optional<double> reduce(const VariableTable& variables, RandomSource& random);

    bool usable() const { return m_usable; }
    int operationCount() const { return static_cast<int>(m_nodes.size()); }

private:
    enum class Kind : uint8_t { Constant, Variable, Node };
    struct Node;
    union Operand {
        double constant;
        const double* variable;
        const Node* node;
    };
    using Eval = double (*)(const Node&);
    struct Node {
        Eval eval;
        Operand a;
        Operand b;
    };
    class TreeBuilder;
    class Evaluators;
    class NumberSteps;

    double bindAndRun(const VariableTable& variables);

    std::vector<Node> m_nodes;
    // Where a run starts: the node that gives the formula's value or, when some operations'
    // values are taken by nothing (they must still run, for their faults), a balanced tree of
    // sequence nodes (m_sequence) that runs them all and gives the value of the last.
    const Node* m_root = nullptr;
    std::vector<Node> m_sequence;
    // The operators with a constant at the top of the formula ("3.41 * ...", "... - 1", "-..."),
    // left to the run: the value is the root's value v as v * m_scale, then + m_shift when
    // m_shifted, in that order and never fused.
    double m_scale = 1;
    double m_shift = 0;
    bool m_shifted = false;
    std::vector<std::string> m_variableNames; // folded
    std::vector<const double*> m_bound;       // their values in the table
    // Where each node reads a variable: (node, operand b rather than a, variable).
    struct VariableUse {
        uint32_t node;
        bool second;
        uint32_t variable;
    };
    std::vector<VariableUse> m_variableUses;
    // The table generation the nodes are bound to; 0 while they are not bound (a generation
    // is never 0), and always 0 for a formula the tree cannot take.
    uint64_t m_readyGeneration = 0;
    bool m_usable = true;

    std::vector<TokenFacts> m_facts;
    std::unique_ptr<SlotReduction<NumberSteps>> m_reduction;
};

} // namespace lumedra
