// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "equation/cls_equation.h"

#include "equation/compiled_formula.h"
#include "equation/formula_constants.h"
#include "equation/random_source.h"
#include "equation/slot_evaluator.h"
#include "equation/tokenized_formula.h"
#include "equation/variable_table.h"

#include <optional>

namespace lumedra {

namespace {

// A split formula with its two evaluators, which refer to it: it stays at one address.
class ParsedFormula {
public:
    explicit ParsedFormula(TokenizedFormula tokens)
        : m_tokens(std::move(tokens)), m_slots(m_tokens), m_compiled(m_tokens)
    {
    }
    ParsedFormula(const ParsedFormula&) = delete;
    ParsedFormula& operator=(const ParsedFormula&) = delete;

    const TokenizedFormula& tokens() const { return m_tokens; }
    SlotEvaluator& slots() { return m_slots; }
    CompiledFormula& compiled() { return m_compiled; }

private:
    TokenizedFormula m_tokens;
    SlotEvaluator m_slots;
    CompiledFormula m_compiled;
};

const std::vector<Token> kNoTokens;
const std::vector<int> kNoOrder;

} // namespace

class clsEquation::Impl {
public:
    bool graus() const { return m_graus; }
    void setGraus(bool value)
    {
        if (value != m_graus) {
            m_graus = value;
            m_stale = true;
        }
    }
    void varClear()
    {
        m_variables.clear();
        m_stale = true;
    }
    const std::string& equation() const { return m_equation; }
    void setEquation(std::string_view text)
    {
        m_equation = VariableTable::fold(text);
        m_parsed = false;
        m_stale = true;
    }
    void varRemove(std::string_view name)
    {
        m_variables.remove(name);
        m_stale = true;
    }
    double solution()
    {
        if (m_stale)
            solve();
        return m_domainError ? constants::kDomainErrorValue : m_result;
    }
    void solve();
    double var(std::string_view name) const { return m_variables.get(name); }
    void setVar(std::string_view name, double value)
    {
        m_variables.set(name, value);
        m_stale = true;
    }

    bool stale() const { return m_stale; }
    bool parsed() const { return m_parsed; }
    bool domainError() const { return m_domainError; }
    const std::vector<Token>& tokens() const { return m_formula ? m_formula->tokens().tokens() : kNoTokens; }
    const std::vector<int>& evalOrder() const
    {
        return m_formula ? m_formula->tokens().evalOrder() : kNoOrder;
    }

private:
    std::string m_equation;
    VariableTable m_variables;
    RandomSource m_random;
    std::unique_ptr<ParsedFormula> m_formula; // absent until a formula is first split
    double m_result = 0;
    bool m_graus = false;
    bool m_stale = false;
    bool m_parsed = true;
    bool m_domainError = false;
};

void clsEquation::Impl::solve()
{
    m_domainError = false;
    if (!m_parsed) {
        m_formula.reset();
        m_formula = std::make_unique<ParsedFormula>(TokenizedFormula::tokenize(m_equation));
        m_parsed = true;
    }
    if (!m_formula) // no formula was ever set
        raiseEquationError(EquationError::kInvalidExpression);

    m_result = constants::kDomainErrorValue;
    double value = 0;
    switch (m_formula->compiled().run(m_variables, m_random, value)) {
    case CompiledFormula::Outcome::Value:
        m_result = value;
        break;
    case CompiledFormula::Outcome::DomainError:
        m_domainError = true;
        break;
    case CompiledFormula::Outcome::NeedsSlots: {
        const std::optional<double> v = m_formula->slots().evaluate(m_variables, m_random);
        if (v)
            m_result = *v;
        else
            m_domainError = true;
        break;
    }
    }
    m_stale = false;
}

clsEquation::clsEquation() : m_impl(std::make_unique<Impl>())
{
    Graus(false); // through the setter, as a new instance does: no change, nothing stale
}

clsEquation::~clsEquation() = default;
clsEquation::clsEquation(clsEquation&&) noexcept = default;
clsEquation& clsEquation::operator=(clsEquation&&) noexcept = default;

bool clsEquation::Graus() const { return m_impl->graus(); }
void clsEquation::Graus(bool value) { m_impl->setGraus(value); }
void clsEquation::VarClear() { m_impl->varClear(); }
const std::string& clsEquation::Equation() const { return m_impl->equation(); }
void clsEquation::Equation(std::string_view text) { m_impl->setEquation(text); }
void clsEquation::VarRemove(std::string_view name) { m_impl->varRemove(name); }
double clsEquation::Solution() { return m_impl->solution(); }
void clsEquation::Solve() { m_impl->solve(); }
double clsEquation::Var(std::string_view name) const { return m_impl->var(name); }
void clsEquation::Var(std::string_view name, double value) { m_impl->setVar(name, value); }
bool clsEquation::Stale() const { return m_impl->stale(); }
bool clsEquation::Parsed() const { return m_impl->parsed(); }
bool clsEquation::DomainError() const { return m_impl->domainError(); }
const std::vector<Token>& clsEquation::Tokens() const { return m_impl->tokens(); }
const std::vector<int>& clsEquation::EvalOrder() const { return m_impl->evalOrder(); }

} // namespace lumedra
