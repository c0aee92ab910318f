// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "equation/slot_evaluator.h"

#include "equation/formula_constants.h"
#include "equation/random_source.h"
#include "equation/variable_table.h"

namespace lumedra {

namespace {
using P = arithmetic::RaiseFaults;
} // namespace

// Every vector has n + 2 entries, so the empty positions 0 and n + 1 act as sentinels at both ends
// of the linked list. The token facts are read once here and reused by each evaluate.
SlotEvaluator::SlotEvaluator(const TokenizedFormula& formula)
    : m_formula(formula), m_facts(formula.size() + 2), m_slots(formula.size() + 2),
      m_next(formula.size() + 2), m_previous(formula.size() + 2)
{
    for (int p = 1; p <= formula.size(); ++p) {
        const Token& token = formula.at(p);
        TokenFacts& facts = m_facts[p];
        facts.number = arithmetic::readNumberText(token.text(), facts.value);
        if (token.kind() == TokenKind::FunctionOpener)
            facts.function = functionForOpener(token.text());
        // Every token's text is folded, so the name branch can look up whatever text reaches it.
        facts.name = VariableTable::fold(token.text());
    }
}

// A non-empty slot, or the list head 0, answers straight from the list. An emptied slot keeps
// stale links, so the search scans rightward instead. Reaching n + 1 gives 0, the same "no
// operand" value that previousOperand gives at the left end.
int SlotEvaluator::nextOperand(int p) const
{
    const int end = m_formula.size() + 1;
    int q;
    if (m_slots[p].content != Content::Empty || p == 0) {
        q = m_next[p];
    } else {
        q = p + 1;
        while (q < end && m_slots[q].content == Content::Empty)
            ++q;
    }
    return q >= end ? 0 : q;
}

int SlotEvaluator::previousOperand(int p) const
{
    int q;
    if (m_slots[p].content != Content::Empty) {
        q = m_previous[p];
    } else {
        q = p - 1;
        while (q > 0 && m_slots[q].content == Content::Empty)
            --q;
    }
    return q;
}

// Unlinks p from its neighbours but leaves p's own links stale. Emptying a slot twice would
// rewrite its neighbours' links from those stale values, hence the early return.
void SlotEvaluator::setEmpty(int p)
{
    if (m_slots[p].content == Content::Empty)
        return;
    m_slots[p].content = Content::Empty;
    m_next[m_previous[p]] = m_next[p];
    m_previous[m_next[p]] = m_previous[p];
}

// Position 0 means there is no operand. A text slot is usable only when its token reads as a
// number. Any other text, or an empty slot, is an invalid expression.
double SlotEvaluator::valueOf(int q) const
{
    if (q == 0)
        raiseEquationError(EquationError::kInvalidExpression);
    const Slot& slot = m_slots[q];
    if (slot.content == Content::Number)
        return slot.number;
    if (slot.content == Content::Text) {
        const TokenFacts& facts = m_facts[slot.token];
        if (facts.number == arithmetic::NumberText::Valid)
            return facts.value;
        if (facts.number == arithmetic::NumberText::Overflow)
            raiseEquationError(EquationError::kOverflow);
    }
    raiseEquationError(EquationError::kInvalidExpression);
}

// The constants are checked before the variables, so a variable cannot stand for "pi", "e" or
// "rnd". The bare name "rnd" draws without reseeding, unlike "rnd(".
double SlotEvaluator::nameValue(int token, const VariableTable& variables,
                                RandomSource& random) const
{
    const std::string& name = m_facts[token].name;
    if (name == "pi")
        return constants::kPi;
    if (name == "e")
        return constants::kE;
    if (name == "rnd")
        return random.next();
    const double* value = variables.findFolded(name);
    if (value == nullptr)
        throw EquationError::undefinedVariable(m_formula.at(token).text());
    return arithmetic::finite<P>(*value);
}

std::optional<double> SlotEvaluator::evaluate(const VariableTable& variables, RandomSource& random)
{
    const int n = m_formula.size();
    // Each evaluation restarts from the tokens. Every non-separator holds its own position as
    // text, and 0 and n + 1 are empty.
    for (int p = 0; p <= n + 1; ++p) {
        Slot& slot = m_slots[p];
        const bool filled = p >= 1 && p <= n && m_formula.at(p).kind() != TokenKind::Separator;
        slot.content = filled ? Content::Text : Content::Empty;
        slot.token = p;
    }
    int last = 0; // the list of non-empty slots, from 0 to n+1
    // Links the filled slots in order, and n + 1 always closes the list. For the tokens "2", "+"
    // and "3" (n = 3), the list is 0→1→2→3→4.
    for (int p = 1; p <= n + 1; ++p) {
        if (p == n + 1 || m_slots[p].content != Content::Empty) {
            m_next[last] = p;
            m_previous[p] = last;
            last = p;
        }
    }

    const std::vector<int>& order = m_formula.evalOrder();
    const int length = static_cast<int>(order.size());
    for (int i = 0; i < length; ++i) {
        const int k = order[i];
        // A number text such as "3" stays Text until an operator reads it through valueOf. Slots
        // already emptied as operands are skipped.
        if (m_slots[k].content != Content::Text)
            continue; // a number or nothing: no rule applies
        const Token& token = m_formula.at(m_slots[k].token);
        switch (token.kind()) {
        case TokenKind::Negate: {
            // Negate writes into its own slot and uses only its right neighbour; "-" followed by
            // "4" leaves −4 in the "-" slot.
            const int r = nextOperand(k);
            setNumber(k, -valueOf(r));
            setEmpty(r);
            break;
        }
        case TokenKind::Multiply:
        case TokenKind::Add:
        case TokenKind::Subtract:
        case TokenKind::Power: {
            // The result goes into the left operand's slot, so in 2+3+4 the first "+" leaves 5
            // where "2" was, and the second "+" finds it as its left operand.
            const int l = previousOperand(k);
            const int r = nextOperand(k);
            const double a = valueOf(l);
            const double b = valueOf(r);
            double v;
            switch (token.kind()) {
            case TokenKind::Multiply: v = arithmetic::multiply<P>(a, b); break;
            case TokenKind::Add: v = arithmetic::add<P>(a, b); break;
            case TokenKind::Subtract: v = arithmetic::subtract<P>(a, b); break;
            default: v = arithmetic::power<P>(a, b); break;
            }
            setNumber(l, v);
            setEmpty(r);
            setEmpty(k);
            break;
        }
        case TokenKind::Divide:
        case TokenKind::IntegerDivide:
        case TokenKind::Remainder: {
            const int l = previousOperand(k);
            const int r = nextOperand(k);
            // This is checked before valueOf, which would raise an error for position 0; here a
            // missing operand yields no value instead.
            if (l == 0 || r == 0)
                return std::nullopt; // a missing operand ends the walk as a domain error
            const double b = valueOf(r);
            // The divisor is read before the dividend. When the divisor is left undone, the
            // operator and both operands stay in their slots.
            if (arithmetic::divisorTooSmall(b))
                break; // left undone
            const double a = valueOf(l);
            double v;
            switch (token.kind()) {
            case TokenKind::Divide: v = arithmetic::divide<P>(a, b); break;
            case TokenKind::IntegerDivide: v = arithmetic::integerQuotient<P>(a, b); break;
            default: v = arithmetic::integerRemainder<P>(a, b); break;
            }
            setNumber(l, v);
            setEmpty(r);
            setEmpty(k);
            break;
        }
        case TokenKind::Open: {
            if (i + 1 >= length)
                raiseEquationError(EquationError::kInvalidExpression);
            // The matching ")" is the next entry of the order, consumed here by ++i so the loop
            // does not visit it again.
            const int c = order[++i];
            const int v = nextOperand(k);
            if (v == 0)
                raiseEquationError(EquationError::kInvalidExpression);
            // The first slot inside is copied with its token, so a copied name or operator is
            // reduced by its own rule later. For example, "(7)" leaves the text "7" in the "("
            // slot, and "()" leaves 0.
            if (v < c) {
                m_slots[k] = m_slots[v];
                setEmpty(v);
            } else {
                setNumber(k, 0);
            }
            setEmpty(c);
            break;
        }
        case TokenKind::FunctionOpener: {
            if (i + 1 >= length)
                raiseEquationError(EquationError::kInvalidExpression);
            const int c = order[++i];
            const int a = nextOperand(k);
            // The first argument a and the last argument z must both lie strictly inside the
            // parentheses, so "sin()" is an invalid argument. With one argument, z equals a, and
            // the second setEmpty on it returns early.
            if (a >= c)
                throw EquationError::invalidArgument(token.text());
            const double x = valueOf(a);
            const int z = previousOperand(c);
            if (z <= k)
                throw EquationError::invalidArgument(token.text());
            const double y = valueOf(z);
            setEmpty(z);
            setEmpty(a);
            setEmpty(c);
            // The function is looked up through the token the slot holds, which a parenthesis may
            // have copied there.
            const std::optional<Function>& function = m_facts[m_slots[k].token].function;
            if (!function)
                throw EquationError::undefinedFunction(token.text());
            const std::optional<double> v = applyFunction(*function, x, y, random);
            // A domain error such as log(0) ends the walk with no value.
            if (!v)
                return std::nullopt;
            setNumber(k, *v);
            break;
        }
        default: // a name
            setNumber(k, nameValue(m_slots[k].token, variables, random));
            break;
        }
    }
    // The result is the first slot still non-empty. When every slot is empty, nextOperand gives 0
    // and valueOf raises an invalid expression.
    return valueOf(nextOperand(0));
}

} // namespace lumedra
