// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <cstdint>
#include <string>

namespace lumedra {

// What a token of a formula is.
enum class TokenKind : uint8_t {
    Number,         // the digits as written, "." stored as ","
    Name,           // a variable or the constant "pi", "e" or "rnd"
    FunctionOpener, // a name immediately followed by "(", such as "sen("
    Open,           // "("
    Close,          // ")"
    Power,          // "^"
    Negate,         // "~", a minus sign with no operand before it
    Multiply,       // "*", also the implicit product after a number
    Divide,         // "/"
    IntegerDivide,  // "\"
    Remainder,      // "%"
    Add,            // "+"
    Subtract,       // "-"
    Separator,      // the mark of a ",", an empty text
};

// One entry of a tokenized formula: its kind, its stored text and its priority. A higher
// priority is evaluated earlier; numbers and separators have priority 0 and are never evaluated
// on their own.
class Token {
public:
    Token(TokenKind kind, std::string text, int16_t priority)
        : m_text(std::move(text)), m_priority(priority), m_kind(kind)
    {
    }

    TokenKind kind() const { return m_kind; }
    const std::string& text() const { return m_text; }
    int16_t priority() const { return m_priority; }

private:
    std::string m_text;
    int16_t m_priority;
    TokenKind m_kind;
};

} // namespace lumedra
