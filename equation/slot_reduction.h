// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "equation/arithmetic.h"
#include "equation/equation_error.h"
#include "equation/formula_constants.h"
#include "equation/function_library.h"
#include "equation/tokenized_formula.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumedra {

// What the reduction needs to know of one token, read once per formula.
struct TokenFacts {
    arithmetic::NumberText number = arithmetic::NumberText::NotANumber;
    double value = 0;                 // the number the text is, when it is one
    std::optional<Function> function; // the function an opener calls, when it is known
    std::string name;                 // the text in the form the variable table compares
};

// The facts of every position 1..n of a formula (entries 0 and n + 1 are blank).
std::vector<TokenFacts> readTokenFacts(const TokenizedFormula& formula);

// How a formula is evaluated: the one statement of the interpreter's rules. A working slot per
// token holds a text, a value or nothing, and each position of the evaluation order rewrites the
// slots around it: an operator writes its value into its left operand's slot and empties its own
// and its right operand's; a parenthesis pair or a function writes into the opener's slot.
// Operands are the nearest non-empty slots to the left and right. The rules decide which
// operation runs on which operands, in which order, and which errors (1101 to 1104, and 6 for a
// number beyond the double range) and domain results arise from the formula's shape.
//
// What a step computes is left to Steps, with its type of Value:
//   number(v)                      a constant;
//   variable(folded, text)         the value of a variable (the text names it in an error);
//   randomNumber()                 the constant "rnd";
//   negate(x), operate(kind, a, b) the operators;
//   leftUndone(divisor)            whether "/", "\" or "%" is left undone by a tiny divisor;
//   function(f, x, y, oneSlot)     a function of its first and last argument (oneSlot: they are
//                                  the same one), or nothing on a domain error.
// With numbers as values, a run is an evaluation; with symbols for what is known only at run
// time, it turns the formula into operations to run later (CompiledFormula does both).
//
// The formula and the facts must outlive the reduction. Working storage is allocated once.
template <class Steps> class SlotReduction {
public:
    using Value = typename Steps::Value;

    SlotReduction(const TokenizedFormula& formula, const std::vector<TokenFacts>& facts)
        : m_formula(formula), m_facts(facts), m_slots(formula.size() + 2),
          m_next(formula.size() + 2), m_previous(formula.size() + 2)
    {
    }

    // The value of the formula, or nothing when the walk ended on a domain error. Throws
    // EquationError (and whatever Steps throws) on a failure.
    std::optional<Value> run(Steps& steps);

    // After a run that gave a value: f(value) for each value left in a slot after the first.
    template <class F> void forEachValueLeft(F f) const
    {
        for (int p = nextOperand(nextOperand(0)); p != 0; p = nextOperand(p)) {
            if (m_slots[p].content == Content::Value)
                f(m_slots[p].value);
        }
    }

private:
    enum class Content : uint8_t { Empty, Text, Value };
    struct Slot {
        Content content = Content::Empty;
        int token = 0; // the position whose text the slot holds
        Value value{};
    };

    void reset();
    int nextOperand(int p) const;
    int previousOperand(int p) const;
    Value valueOf(int q, Steps& steps) const;
    void setEmpty(int p);
    void setValue(int p, const Value& value)
    {
        m_slots[p].content = Content::Value;
        m_slots[p].value = value;
    }
    Value nameValue(int token, Steps& steps) const;

    const TokenizedFormula& m_formula;
    const std::vector<TokenFacts>& m_facts;
    std::vector<Slot> m_slots; // positions 0..n+1; 0 and n+1 stay empty
    // The non-empty slots form a doubly linked list, so that the nearest operand is found at
    // once however many slots have been emptied.
    std::vector<int> m_next;
    std::vector<int> m_previous;
};

template <class Steps> void SlotReduction<Steps>::reset()
{
    const int n = m_formula.size();
    int last = 0; // the list of non-empty slots, from 0 to n+1
    for (int p = 0; p <= n + 1; ++p) {
        Slot& slot = m_slots[p];
        const bool filled = p >= 1 && p <= n && m_formula.at(p).kind() != TokenKind::Separator;
        slot.content = filled ? Content::Text : Content::Empty;
        slot.token = p;
        if (p >= 1 && (filled || p == n + 1)) {
            m_next[last] = p;
            m_previous[p] = last;
            last = p;
        }
    }
}

template <class Steps> int SlotReduction<Steps>::nextOperand(int p) const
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

template <class Steps> int SlotReduction<Steps>::previousOperand(int p) const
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

template <class Steps> void SlotReduction<Steps>::setEmpty(int p)
{
    if (m_slots[p].content == Content::Empty)
        return;
    m_slots[p].content = Content::Empty;
    m_next[m_previous[p]] = m_next[p];
    m_previous[m_next[p]] = m_previous[p];
}

// The value of slot q: a value as it is, a text read as a number ("," for the decimal point).
// No slot, or a text that is not a number, is error 1103; a number beyond the double range, 6.
template <class Steps>
typename SlotReduction<Steps>::Value SlotReduction<Steps>::valueOf(int q, Steps& steps) const
{
    if (q == 0)
        raiseEquationError(EquationError::kInvalidExpression);
    const Slot& slot = m_slots[q];
    if (slot.content == Content::Value)
        return slot.value;
    if (slot.content == Content::Text) {
        const TokenFacts& facts = m_facts[slot.token];
        if (facts.number == arithmetic::NumberText::Valid)
            return steps.number(facts.value);
        if (facts.number == arithmetic::NumberText::Overflow)
            raiseEquationError(EquationError::kOverflow);
    }
    raiseEquationError(EquationError::kInvalidExpression);
}

// The constants come first, so a variable cannot stand for "pi", "e" or "rnd".
template <class Steps>
typename SlotReduction<Steps>::Value SlotReduction<Steps>::nameValue(int token, Steps& steps) const
{
    const std::string& name = m_facts[token].name;
    if (name == "pi")
        return steps.number(constants::kPi);
    if (name == "e")
        return steps.number(constants::kE);
    if (name == "rnd")
        return steps.randomNumber();
    return steps.variable(name, m_formula.at(token).text());
}

template <class Steps>
std::optional<typename SlotReduction<Steps>::Value> SlotReduction<Steps>::run(Steps& steps)
{
    reset();
    const std::vector<int>& order = m_formula.evalOrder();
    const int length = static_cast<int>(order.size());
    for (int i = 0; i < length; ++i) {
        const int k = order[i];
        if (m_slots[k].content != Content::Text)
            continue; // a value or nothing: no rule applies
        // The rule is the one for the text in the slot, which a parenthesis may have copied there.
        const int token = m_slots[k].token;
        const Token& t = m_formula.at(token);
        switch (t.kind()) {
        case TokenKind::Negate: {
            const int r = nextOperand(k);
            setValue(k, steps.negate(valueOf(r, steps)));
            setEmpty(r);
            break;
        }
        case TokenKind::Multiply:
        case TokenKind::Add:
        case TokenKind::Subtract:
        case TokenKind::Power: {
            const int l = previousOperand(k);
            const int r = nextOperand(k);
            const Value a = valueOf(l, steps);
            const Value b = valueOf(r, steps);
            setValue(l, steps.operate(t.kind(), a, b));
            setEmpty(r);
            setEmpty(k);
            break;
        }
        case TokenKind::Divide:
        case TokenKind::IntegerDivide:
        case TokenKind::Remainder: {
            const int l = previousOperand(k);
            const int r = nextOperand(k);
            if (l == 0 || r == 0)
                return std::nullopt; // a missing operand ends the walk as a domain error
            const Value b = valueOf(r, steps);
            if (steps.leftUndone(b))
                break; // the divisor is too small: nothing changes
            const Value a = valueOf(l, steps);
            setValue(l, steps.operate(t.kind(), a, b));
            setEmpty(r);
            setEmpty(k);
            break;
        }
        case TokenKind::Open: {
            if (i + 1 >= length)
                raiseEquationError(EquationError::kInvalidExpression);
            const int c = order[++i]; // its ")"
            const int v = nextOperand(k);
            if (v == 0)
                raiseEquationError(EquationError::kInvalidExpression);
            if (v < c) { // the first slot inside, copied unchanged (text or value)
                m_slots[k] = m_slots[v];
                setEmpty(v);
            } else { // nothing inside
                setValue(k, steps.number(0));
            }
            setEmpty(c);
            break;
        }
        case TokenKind::FunctionOpener: {
            if (i + 1 >= length)
                raiseEquationError(EquationError::kInvalidExpression);
            const int c = order[++i]; // its ")"
            const int a = nextOperand(k);
            if (a >= c)
                throw EquationError::invalidArgument(t.text());
            const Value x = valueOf(a, steps);
            const int z = previousOperand(c);
            if (z <= k)
                throw EquationError::invalidArgument(t.text());
            const Value y = valueOf(z, steps);
            setEmpty(z);
            setEmpty(a);
            setEmpty(c);
            const std::optional<Function>& function = m_facts[token].function;
            if (!function)
                throw EquationError::undefinedFunction(t.text());
            // Arguments between the first and the last stay in their slots.
            const std::optional<Value> v = steps.function(*function, x, y, z == a);
            if (!v)
                return std::nullopt;
            setValue(k, *v);
            break;
        }
        default: // a name
            setValue(k, nameValue(token, steps));
            break;
        }
    }
    return valueOf(nextOperand(0), steps);
}

} // namespace lumedra
