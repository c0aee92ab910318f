// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "equation/compiled_formula.h"
#include "equation/equation_error.h"
#include "equation/formula_constants.h"
#include "equation/random_source.h"
#include "equation/token.h"
#include "equation/variable_table.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumedra {

// One arithmetic formula written as text, with a table of named double variables: the caller
// sets the formula (Equation), gives values to its variables (Var), evaluates (Solve) and reads
// the value (Solution). Formulas have numbers ("." as the decimal point), variables, the
// constants "pi", "e" and "rnd", the operators + - * / \ % ^, parentheses, products written
// without "*" after a number (2x), and 43 functions under 56 names ("sen(", "sin(", ...).
// Angles are in radians.
//
// Failures are thrown as EquationError with the source "Interpretador". A function argument
// outside its domain is not an error: it ends the evaluation quietly and Solution gives 1000.
//
// The formula is split into tokens at the first Solve after it is set, and turned then into a
// compiled form that later evaluations run directly; setting variables re-reads nothing. The
// rules of evaluation are written once, in SlotReduction; CompiledFormula runs them on symbols
// to build a tree that computes regular values fast, and on numbers for everything else (errors,
// domain errors, divisions left undone, random numbers).
class clsEquation {
public:
    clsEquation();
    ~clsEquation();
    // An instance is one object with its state, as its caller creates it: it is neither copied
    // nor moved (its compiled formula reads its variables where they are).
    clsEquation(const clsEquation&) = delete;
    clsEquation& operator=(const clsEquation&) = delete;

    // The degrees flag: stored and returned, never consulted (angles are always radians).
    // Setting a different value marks the result stale.
    bool Graus() const { return m_graus; }
    void Graus(bool value);
    // Removes every variable.
    void VarClear();
    // The formula, stored in lower case. Setting it only stores it: it is read at the next Solve.
    const std::string& Equation() const { return m_equation; }
    void Equation(std::string_view text);
    // Removes a variable (names compare without regard to case); an unknown name is ignored.
    void VarRemove(std::string_view name);
    // The value of the formula: evaluates first if anything changed since the last evaluation
    // (throwing its error if it fails), then gives 1000 after a domain error, else the value.
    double Solution()
    {
        if (m_stale)
            Solve();
        return m_result;
    }
    // Evaluates the formula, whether anything changed or not.
    void Solve()
    {
        if (m_ready == nullptr) [[unlikely]]
            return solveUnready();
        const double value = m_ready->runBound();
        if (!finite(value)) [[unlikely]]
            return solveByReduction();
        m_result = value;
        m_stale = false;
        m_domainError = false;
    }
    // The value of a variable, or 0 if there is none.
    double Var(std::string_view name) const { return m_variables.get(name); }
    // Sets a variable, adding it if it is new.
    void Var(std::string_view name, double value)
    {
        if (m_variables.set(name, value)) [[unlikely]]
            m_ready = nullptr; // a new name: the formula looks its variables up again
        m_stale = true;
    }

    // The state behind those operations, for callers that want to look.
    bool Stale() const
    {
        return m_stale;
    }                                                  // the value does not reflect the formula,
                                                       // the variables or Graus
    bool Parsed() const { return m_parsed; }           // the tokens are up to date with the formula
    bool DomainError() const { return m_domainError; } // the last evaluation ended on one
    // The tokens (positions 1..n are entries 0..n-1) and the positions in the order evaluation
    // takes them; both empty until a formula has been split.
    const std::vector<Token>& Tokens() const;
    const std::vector<int>& EvalOrder() const;

private:
    class SplitFormula;

    // std::isfinite by the bits (an exponent of all ones is an infinity or a NaN): at the end of
    // the evaluation's long chain of dependent steps, the integer test is the shorter wait.
    static bool finite(double v)
    {
        return (std::bit_cast<uint64_t>(v) << 1) < (uint64_t{0x7ff} << 53);
    }
    // Splits the formula when it changed; error 1103 when no formula was ever set.
    void parse();
    // Solve when the compiled form is not known to be ready: splits the formula if needed, and
    // runs the compiled form after looking its variables up.
    [[gnu::noinline]] void solveUnready();
    // Evaluates by the reduction on numbers, which decides whatever the tree does not.
    [[gnu::noinline]] void solveByReduction();

    std::string m_equation;
    VariableTable m_variables;
    RandomSource m_random;
    std::unique_ptr<SplitFormula> m_formula; // absent until a formula is first split
    CompiledFormula* m_compiled = nullptr;   // in m_formula, while m_parsed
    // m_compiled while it is bound to m_variables as they stand; every change that may add or
    // remove a name, or change the formula, sets it back to nullptr.
    CompiledFormula* m_ready = nullptr;
    double m_result = 0; // what Solution gives: the value, or 1000 after a domain error
    bool m_stale = false;
    bool m_domainError = false;
    bool m_graus = false;
    bool m_parsed = true;
};

} // namespace lumedra
