// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "equation/tokenized_formula.h"

#include "equation/equation_error.h"

#include <algorithm>
#include <cstdint>

namespace lumedra {

namespace {

// Each "(" raises the level by this step, so every priority inside a pair of parentheses is higher
// than the opener's own. An opener gets level + 7 and its ")" gets the inner level + 0, which is
// the same number. For "(x)": "(" gets 7, x at level 7 gets 13, and ")" gets 7.
constexpr int kLevelStep = 7;

// Characters of a UTF-8 text: every byte that does not continue a character.
int64_t characterCount(std::string_view text)
{
    // UTF-8 continuation bytes have the form 10xxxxxx. Counting only the other bytes gives the
    // number of characters, not bytes, so "é" counts as 1.
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
}

// Raises kOverflow for any value outside int16_t and otherwise narrows it unchanged. Levels and
// priorities go through here.
int16_t checked16(int value)
{
    if (value < INT16_MIN || value > INT16_MAX)
        raiseEquationError(EquationError::kOverflow);
    return static_cast<int16_t>(value);
}

// The working state of one pass over the characters.
class Tokenizer {
public:
    // Appends straight into the caller's vector, which must outlive the tokenizer.
    explicit Tokenizer(std::vector<Token>& tokens) : m_tokens(tokens) {}

    void take(char c);
    void finish();
    int level() const { return m_level; }

private:
    enum class Pending { None, Name, Number };

    void append(TokenKind kind, std::string text, int priority);
    void appendAtLevel(TokenKind kind, std::string text, int offset)
    {
        append(kind, std::move(text), m_level + offset);
    }
    void closePending();

    std::vector<Token>& m_tokens;
    std::string m_pending;
    // Tells whether m_pending is building a name or a number. Once a name has started, digits and
    // "." extend it, so "x2" is one name.
    Pending m_pendingKind = Pending::None;
    int m_level = 0;
    // True after an operand or ")". It decides whether a "-" is a Subtract or a Negate.
    bool m_operandBefore = false;
};

// Both limits are checked before the token is stored. This keeps every position and priority
// within 16 bits.
void Tokenizer::append(TokenKind kind, std::string text, int priority)
{
    const int16_t checkedPriority = checked16(priority);
    if (m_tokens.size() >= TokenizedFormula::kMaxTokens)
        raiseEquationError(EquationError::kOverflow);
    m_tokens.emplace_back(kind, std::move(text), checkedPriority);
}

// A name gets level + 6 and a number gets priority 0, so numbers never enter evalOrder. Nothing is
// appended when nothing is pending.
void Tokenizer::closePending()
{
    if (m_pendingKind == Pending::Name)
        appendAtLevel(TokenKind::Name, std::move(m_pending), 6);
    else if (m_pendingKind == Pending::Number)
        append(TokenKind::Number, std::move(m_pending), 0);
    m_pending.clear();
    m_pendingKind = Pending::None;
}

void Tokenizer::take(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') {
        // A letter right after digits ends the number and inserts an implicit "*" at level + 3
        // before the name starts.
        if (m_pendingKind == Pending::Number) {
            append(TokenKind::Number, std::move(m_pending), 0);
            appendAtLevel(TokenKind::Multiply, "*", 3); // 2x is a product
            m_pending.clear();
            m_pendingKind = Pending::None;
        }
        if (m_pendingKind == Pending::None)
            m_pendingKind = Pending::Name;
        m_pending += c;
        m_operandBefore = true;
    } else if ((c >= '0' && c <= '9') || c == '.') {
        if (m_pendingKind == Pending::None)
            m_pendingKind = Pending::Number;
        // Every "." is stored as ",". The separator "," is never stored as text; it becomes an
        // empty Separator token.
        m_pending += c == '.' ? ',' : c;
        m_operandBefore = true;
    } else if (c == '(') {
        if (m_pendingKind == Pending::Name) {
            // The pending name is not stored on its own but only as part of the opener's text, for
            // example "sen(".
            appendAtLevel(TokenKind::FunctionOpener, m_pending + "(", 7);
        } else {
            if (m_pendingKind == Pending::Number) {
                append(TokenKind::Number, std::move(m_pending), 0);
                appendAtLevel(TokenKind::Multiply, "*", 3); // 2(x+1) is a product
            }
            appendAtLevel(TokenKind::Open, "(", 7);
        }
        m_pending.clear();
        m_pendingKind = Pending::None;
        m_level = checked16(m_level + kLevelStep);
        // The value is discarded. The call only raises kOverflow if an opener at the new level,
        // which gets level + 7, would leave the 16-bit range.
        checked16(m_level + kLevelStep); // the highest priority bound must stay in range too
        m_operandBefore = false;
    } else if (c == '*' || c == '/' || c == '\\') {
        closePending();
        const TokenKind kind = c == '*'   ? TokenKind::Multiply
                               : c == '/' ? TokenKind::Divide
                                          : TokenKind::IntegerDivide;
        appendAtLevel(kind, std::string(1, c), 3);
        m_operandBefore = false;
    } else if (c == '+') {
        closePending();
        appendAtLevel(TokenKind::Add, "+", 1);
        m_operandBefore = false;
    } else if (c == '-') {
        closePending();
        if (m_operandBefore)
            appendAtLevel(TokenKind::Subtract, "-", 1);
        else
            appendAtLevel(TokenKind::Negate, "~", 4);
        m_operandBefore = false;
    } else if (c == '^') {
        closePending();
        appendAtLevel(TokenKind::Power, "^", 5);
        m_operandBefore = false;
    } else if (c == '%') {
        closePending();
        appendAtLevel(TokenKind::Remainder, "%", 2);
        m_operandBefore = false;
    } else if (c == ',') {
        closePending();
        // The separator has priority 0, so it appears in tokens but never in evalOrder.
        append(TokenKind::Separator, std::string(), 0);
        m_operandBefore = false;
    } else if (c == ')') {
        closePending();
        // The ")" is appended before the level drops, so it shares its opener's priority.
        appendAtLevel(TokenKind::Close, ")", 0);
        m_level = checked16(m_level - kLevelStep);
        // A ")" counts as an operand, so a "-" after "(x)" subtracts.
        m_operandBefore = true;
    }
    // Any other character (a space, a tab, "~", a letter outside a-z) is skipped: it neither
    // ends a name or a number nor changes what came before, so "2 5" is 25 and "x y" is xy.
}

void Tokenizer::finish()
{
    // Flushes a trailing name or number that no operator closed.
    if (m_pendingKind != Pending::None)
        closePending();
}

} // namespace

TokenizedFormula TokenizedFormula::tokenize(std::string_view formula)
{
    if (characterCount(formula) > kMaxCharacters)
        raiseEquationError(EquationError::kOverflow);

    TokenizedFormula result;
    Tokenizer tokenizer(result.m_tokens);
    for (const char c : formula)
        tokenizer.take(c);
    tokenizer.finish();
    // Only the final level is checked. A stray ")" before its "(" can leave the total at 0 while
    // some priorities went negative.
    if (tokenizer.level() != 0)
        raiseEquationError(EquationError::kUnbalancedParentheses);

    std::vector<int>& order = result.m_evalOrder;
    for (int position = 1; position <= result.size(); ++position) {
        // Positions start at 1. Numbers, separators and any tokens with negative priority are left
        // out.
        if (result.at(position).priority() >= 1)
            order.push_back(position);
    }
    // The stable sort orders by priority from highest to lowest and keeps equal priorities left to
    // right. Because an opener comes before its ")" in the text, it also comes before it in
    // evalOrder.
    std::stable_sort(order.begin(), order.end(), [&result](int a, int b) {
        return result.at(a).priority() > result.at(b).priority();
    });
    return result;
}

} // namespace lumedra
