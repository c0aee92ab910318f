// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "reference_evaluator.h"

#include "equation/arithmetic.h"
#include "equation/equation_error.h"
#include "equation/function_library.h"
#include "equation/random_source.h"

#include <cmath>
#include <optional>
#include <variant>

namespace lumedra::test {

namespace {

using P = arithmetic::RaiseFaults;
using Slot = std::variant<std::monostate, std::string, double>;

// Walk keeps one slot per token, starting at index 1, and rewrites those slots in place as run
// consumes operator positions: each result lands in a slot, and consumed operands become empty so
// later neighbour searches skip them.
class Walk {
public:
    Walk(const std::vector<Token>& tokens, const std::map<std::string, double>& variables)
        : m_variables(variables)
    {
        // Index 0 is kept empty so that the operand searches can return 0 for "none found", and
        // value(0) turns that into an invalid-expression error.
        m_slots.emplace_back(); // position 0 does not exist
        for (const Token& token : tokens) {
            // Separators become empty slots, so operand searches pass over them just like consumed
            // tokens.
            if (token.kind() == TokenKind::Separator)
                m_slots.emplace_back();
            else
                m_slots.emplace_back(token.text());
        }
    }

    // The value of the formula, or nothing after a domain error.
    std::optional<double> run(const std::vector<int>& order);

private:
    bool empty(int q) const { return std::holds_alternative<std::monostate>(m_slots[q]); }
    // Scans rightwards for the first non-empty slot, which may hold unparsed text, an operator or
    // a computed number.
    int nextOperand(int p) const
    {
        for (int q = p + 1; q < static_cast<int>(m_slots.size()); ++q) {
            if (!empty(q))
                return q;
        }
        return 0;
    }
    int previousOperand(int p) const
    {
        for (int q = p - 1; q >= 1; --q) {
            if (!empty(q))
                return q;
        }
        return 0;
    }
    // A computed double is returned as is. Text is parsed as a number: overflow throws kOverflow,
    // and anything that is not a number, such as a leftover operator, throws kInvalidExpression.
    double value(int q) const
    {
        if (q == 0)
            throw EquationError(EquationError::kInvalidExpression);
        if (const double* number = std::get_if<double>(&m_slots[q]))
            return *number;
        double v = 0;
        switch (arithmetic::readNumberText(std::get<std::string>(m_slots[q]), v)) {
        case arithmetic::NumberText::Valid: return v;
        case arithmetic::NumberText::Overflow: throw EquationError(EquationError::kOverflow);
        case arithmetic::NumberText::NotANumber: break;
        }
        throw EquationError(EquationError::kInvalidExpression);
    }

    const std::map<std::string, double>& m_variables;
    std::vector<Slot> m_slots;
    // The only use is being handed to applyFunction.
    RandomSource m_random;
};

std::optional<double> Walk::run(const std::vector<int>& order)
{
    const int length = static_cast<int>(order.size());
    for (int i = 0; i < length; ++i) {
        const int k = order[i];
        const std::string* text = std::get_if<std::string>(&m_slots[k]);
        // Slots that already hold a number or were emptied by an earlier step are skipped.
        if (text == nullptr)
            continue;
        // A copy is needed because assigning to m_slots[k] below destroys the string that text
        // points to.
        const std::string t = *text;
        // Unary minus stores its result in its own slot. For example, slots [_, "~", "3"] become
        // [_, -3, empty].
        if (t == "~") {
            const int r = nextOperand(k);
            m_slots[k] = -value(r);
            m_slots[r] = {};
        } else if (t == "*" || t == "+" || t == "-" || t == "^") {
            const int l = previousOperand(k);
            const int r = nextOperand(k);
            const double a = value(l);
            const double b = value(r);
            // The result replaces the left operand. For example, "2 ^ 3" leaves 8 in the slot of 2
            // and clears the operator and the right operand.
            m_slots[l] = t == "*"   ? arithmetic::multiply<P>(a, b)
                         : t == "+" ? arithmetic::add<P>(a, b)
                         : t == "-" ? arithmetic::subtract<P>(a, b)
                                    : arithmetic::power<P>(a, b);
            m_slots[r] = {};
            m_slots[k] = {};
        } else if (t == "/" || t == "\\" || t == "%") {
            const int l = previousOperand(k);
            const int r = nextOperand(k);
            // A division operator with a missing neighbour yields a domain error instead of
            // throwing.
            if (l == 0 || r == 0)
                return std::nullopt;
            // If the divisor's magnitude is not above 0.000001 (which includes NaN), the step is
            // skipped and all three slots keep their contents.
            if (!(std::fabs(value(r)) > 0.000001))
                continue;
            const double a = value(l);
            const double b = value(r);
            m_slots[l] = t == "/"    ? arithmetic::divide<P>(a, b)
                         : t == "\\" ? arithmetic::integerQuotient<P>(a, b)
                                     : arithmetic::integerRemainder<P>(a, b);
            m_slots[r] = {};
            m_slots[k] = {};
        } else if (t == "(") {
            // The order must list the matching closer right after the opener; otherwise at()
            // throws std::out_of_range. The first operand inside the pair moves into the opener's
            // slot, and an empty pair yields 0.0.
            const int c = order.at(++i);
            const int v = nextOperand(k);
            if (v < c) {
                m_slots[k] = m_slots[v];
                m_slots[v] = {};
            } else {
                m_slots[k] = 0.0;
            }
            m_slots[c] = {};
        } else if (t.back() != '(') {
            if (t == "pi") {
                m_slots[k] = 3.14159265358979;
            } else if (t == "e") {
                m_slots[k] = 2.718281828;
            } else {
                const auto it = m_variables.find(t);
                if (it == m_variables.end())
                    throw EquationError::undefinedVariable(t);
                m_slots[k] = arithmetic::finite<P>(it->second);
            }
        } else {
            // For a function opener, the first argument is the first operand after the opener and
            // the second is the last operand before the closer. With one argument, as in "sqrt( 9
            // )", a and z are the same slot, so x = y = 9.
            const int c = order.at(++i);
            const int a = nextOperand(k);
            if (a >= c)
                throw EquationError::invalidArgument(t);
            const double x = value(a);
            const int z = previousOperand(c);
            if (z <= k)
                throw EquationError::invalidArgument(t);
            const double y = value(z);
            m_slots[z] = {};
            m_slots[a] = {};
            m_slots[k] = {};
            m_slots[c] = {};
            const std::optional<Function> function = functionForOpener(t);
            if (!function)
                throw EquationError::undefinedFunction(t);
            const std::optional<double> v = applyFunction(*function, x, y, m_random);
            // applyFunction returning nothing is reported as a domain error.
            if (!v)
                return std::nullopt;
            m_slots[k] = *v;
        }
    }
    // The answer is the leftmost remaining operand. If every slot is empty, nextOperand returns 0
    // and value throws kInvalidExpression.
    return value(nextOperand(0));
}

} // namespace

Outcome referenceEvaluate(const std::vector<Token>& tokens, const std::vector<int>& evalOrder,
                          const std::map<std::string, double>& variables)
{
    // A nullopt from run maps to DomainError, and an EquationError maps to Error with its number
    // and description. Any other exception, such as std::out_of_range from order.at, escapes this
    // function.
    Outcome outcome;
    try {
        Walk walk(tokens, variables);
        const std::optional<double> v = walk.run(evalOrder);
        if (v) {
            outcome.value = *v;
        } else {
            outcome.kind = Outcome::Kind::DomainError;
        }
    } catch (const EquationError& error) {
        outcome.kind = Outcome::Kind::Error;
        outcome.error = error.number();
        outcome.description = error.description();
    }
    return outcome;
}

} // namespace lumedra::test
