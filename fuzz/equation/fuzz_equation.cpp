// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// Any text as a formula, with any variables: the interpreter must give a finite value or one of
// its numbered errors, never crash, hang or grow without bound; and the interpreter as a caller
// sees it, its evaluator both ways (the reduction on numbers and the tree) and the tests' plain
// reference reduction must agree to the bit.
//
// Input: the first line is the formula; each further line is NAME=VALUE (VALUE as a C double,
// inf and nan included), or *N to repeat the formula N times over (to reach the length limits).
#include "equation/cls_equation.h"
#include "equation/compiled_formula.h"
#include "equation/tokenized_formula.h"
#include "equation/variable_table.h"
#include "tests/equation/reference_evaluator.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace lumedra;

namespace {

struct Outcome {
    int error = 0; // 0: a value (1000 after a domain error)
    double value = 0;
    std::string description;
};

[[noreturn]] void fail(const std::string& formula, const char* what)
{
    std::fprintf(stderr, "FAILED: %s\nformula (%zu characters): %.300s\n", what, formula.size(),
                 formula.c_str());
    std::abort();
}

void checkError(const std::string& formula, const EquationError& error)
{
    const int n = error.number();
    if (!(n == 5 || n == 6 || n == 11 || (n >= 1100 && n <= 1104)))
        fail(formula, "an error number outside the interpreter's");
    if (error.source() != "Interpretador" || error.description().empty())
        fail(formula, "an error without its source or description");
}

bool sameOutcome(const Outcome& a, const Outcome& b)
{
    return a.error == b.error && a.description == b.description &&
           std::bit_cast<uint64_t>(a.value) == std::bit_cast<uint64_t>(b.value);
}

// The interpreter's Solution, as a caller reads it.
Outcome solution(clsEquation& equation, const std::string& formula)
{
    Outcome o;
    try {
        o.value = equation.Solution();
        if (!std::isfinite(o.value))
            fail(formula, "a value that is not finite");
    } catch (const EquationError& error) {
        checkError(formula, error);
        o.error = error.number();
        o.description = error.description();
    }
    return o;
}

bool drawsRandomNumbers(const TokenizedFormula& tokens)
{
    for (const Token& t : tokens.tokens()) {
        if (t.text() == "rnd" || t.text() == "rnd(" || t.text() == "random(" || t.text() == "rand(")
            return true;
    }
    return false;
}

// The evaluator's reduction and tree on their own, and the reference, checked against the
// interpreter. The reference takes the variables by their names in lower case.
void compare(const std::string& formula, const std::optional<TokenizedFormula>& tokens,
             int splitError, const VariableTable& table,
             const std::map<std::string, double>& variables, const Outcome& interpreter)
{
    if (!tokens) {
        if (interpreter.error != splitError)
            fail(formula, "the split and the interpreter disagree");
        return;
    }
    if (drawsRandomNumbers(*tokens))
        return;
    CompiledFormula evaluator(*tokens);
    RandomSource random;
    Outcome reduction;
    try {
        const std::optional<double> v = evaluator.reduce(table, random);
        reduction.value = v.value_or(1000);
        if (!std::isfinite(reduction.value))
            fail(formula, "the reduction gave a value that is not finite");
    } catch (const EquationError& error) {
        checkError(formula, error);
        reduction.error = error.number();
        reduction.description = error.description();
    }
    if (!sameOutcome(reduction, interpreter))
        fail(formula, "the reduction and the interpreter disagree");
    const double v = evaluator.run(table);
    if (std::isfinite(v) && (reduction.error != 0 || std::bit_cast<uint64_t>(v) !=
                                                         std::bit_cast<uint64_t>(reduction.value)))
        fail(formula, "the tree gave a value the reduction does not");

    const test::Outcome expected =
        test::referenceEvaluate(tokens->tokens(), tokens->evalOrder(), variables);
    Outcome reference;
    if (expected.kind == test::Outcome::Kind::Error) {
        reference.error = expected.error;
        reference.description = expected.description;
    } else {
        reference.value = expected.kind == test::Outcome::Kind::DomainError ? 1000 : expected.value;
    }
    if (!sameOutcome(reference, interpreter))
        fail(formula, "the reference and the interpreter disagree");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> lines;
    for (size_t start = 0; start <= input.size();) {
        const size_t end = std::min(input.find('\n', start), input.size());
        lines.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    std::string formula(lines.front());
    std::vector<std::pair<std::string, double>> variables;
    size_t repeat = 1;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (!line.empty() && line[0] == '*') {
            size_t n = 0;
            std::from_chars(line.data() + 1, line.data() + line.size(), n);
            repeat = std::clamp<size_t>(n, 1, 40000);
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        double value = 0;
        std::from_chars(line.data() + equals + 1, line.data() + line.size(), value);
        variables.emplace_back(std::string(line.substr(0, equals)), value);
    }
    if (repeat > 1 && !formula.empty()) {
        const size_t copies = std::min(repeat, size_t(40000) / formula.size() + 1);
        const std::string once = formula;
        for (size_t i = 1; i < copies; ++i)
            formula += once;
    }

    clsEquation equation;
    equation.Equation(formula);
    VariableTable table;
    std::map<std::string, double> lowerCase;
    for (const auto& [name, value] : variables) {
        equation.Var(name, value);
        table.set(name, value);
        lowerCase[VariableTable::fold(name)] = value;
    }
    std::optional<TokenizedFormula> tokens;
    int splitError = 0;
    try {
        tokens = TokenizedFormula::tokenize(equation.Equation());
    } catch (const EquationError& error) {
        splitError = error.number();
    }
    const Outcome first = solution(equation, formula);
    compare(formula, tokens, splitError, table, lowerCase, first);
    if (first.error == 0 && !sameOutcome(first, solution(equation, formula)))
        fail(formula, "Solution changed with nothing changed");

    // Evaluate again after the variables changed (values, then one removed), as a caller does.
    if (!variables.empty()) {
        for (auto& [name, value] : variables) {
            value = value * -2 + 1;
            equation.Var(name, value);
            table.set(name, value);
            lowerCase[VariableTable::fold(name)] = value;
        }
        compare(formula, tokens, splitError, table, lowerCase, solution(equation, formula));
        equation.VarRemove(variables.front().first);
        table.remove(variables.front().first);
        lowerCase.erase(VariableTable::fold(variables.front().first));
        compare(formula, tokens, splitError, table, lowerCase, solution(equation, formula));
    }
    return 0;
}
