// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "equation/cls_equation.h"

#include "equation/tokenized_formula.h"

#include <optional>

namespace lumedra {

// A split formula with its evaluator, which refers to it: it stays at one address.
class clsEquation::SplitFormula {
public:
    // m_tokens is declared before m_compiled, so it is built first; m_compiled keeps a reference
    // to it, hence no copying.
    explicit SplitFormula(TokenizedFormula tokens)
        : m_tokens(std::move(tokens)), m_compiled(m_tokens)
    {
    }
    SplitFormula(const SplitFormula&) = delete;
    SplitFormula& operator=(const SplitFormula&) = delete;

    const TokenizedFormula& tokens() const { return m_tokens; }
    CompiledFormula& compiled() { return m_compiled; }

private:
    TokenizedFormula m_tokens;
    CompiledFormula m_compiled;
};

namespace {

// What Tokens and EvalOrder return before any formula is split.
const std::vector<Token> kNoTokens;
const std::vector<int> kNoOrder;

} // namespace

clsEquation::clsEquation()
{
    Graus(false); // through the setter, as a new instance does: no change, nothing stale
}

clsEquation::~clsEquation() = default;

void clsEquation::Graus(bool value)
{
    // Only a real change marks the result stale.
    if (value != m_graus) {
        m_graus = value;
        m_stale = true;
    }
}

void clsEquation::VarClear()
{
    m_variables.clear();
    // Names were removed, so the next Solve goes through solveUnready, which looks the variables
    // up again.
    m_ready = nullptr;
    m_stale = true;
}

void clsEquation::Equation(std::string_view text)
{
    // m_compiled at nullptr makes the next Solve call parse, which re-splits since m_parsed is
    // false.
    m_equation = VariableTable::fold(text);
    m_parsed = false;
    m_compiled = nullptr;
    m_ready = nullptr;
    m_stale = true;
}

void clsEquation::VarRemove(std::string_view name)
{
    m_variables.remove(name);
    m_ready = nullptr;
    m_stale = true;
}

void clsEquation::parse()
{
    if (!m_parsed) {
        // m_compiled and m_ready point into the old SplitFormula, so they are cleared before it is
        // destroyed.
        m_compiled = nullptr;
        m_ready = nullptr;
        m_formula.reset();
        m_formula = std::make_unique<SplitFormula>(TokenizedFormula::tokenize(m_equation));
        m_compiled = &m_formula->compiled();
        m_parsed = true;
    }
    // m_parsed starts true with no formula, so a Solve before any Equation reaches here with
    // m_formula null.
    if (!m_formula) // no formula was ever set
        raiseEquationError(EquationError::kInvalidExpression);
}

void clsEquation::solveUnready()
{
    m_domainError = false;
    if (m_compiled == nullptr) // a formula set, or never set
        parse();
    const double value = m_compiled->run(m_variables);
    // Once bound, later Solves call runBound directly and skip the lookups.
    if (m_compiled->boundTo(m_variables))
        m_ready = m_compiled;
    // A non-finite value (a fault, a domain error, an undone division, or no tree at all) is left
    // to the reduction on numbers.
    if (!finite(value))
        return solveByReduction();
    m_result = value;
    m_stale = false;
}

void clsEquation::solveByReduction()
{
    m_domainError = false;
    m_result = constants::kDomainErrorValue;
    // reduce raises EquationError on faults, leaving m_stale true; it gives no value only for a
    // domain error, when the preset 1000 stays.
    const std::optional<double> value = m_compiled->reduce(m_variables, m_random);
    if (value)
        m_result = *value;
    else
        m_domainError = true;
    m_stale = false;
}

const std::vector<Token>& clsEquation::Tokens() const
{
    // Empty until parse has built m_formula.
    return m_formula ? m_formula->tokens().tokens() : kNoTokens;
}

const std::vector<int>& clsEquation::EvalOrder() const
{
    return m_formula ? m_formula->tokens().evalOrder() : kNoOrder;
}

} // namespace lumedra
