// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace lumedra {

// An error of the formula interpreter as its caller receives it: a number, the source
// "Interpretador" and a description in Portuguese. The interpreter never shows a message; it
// throws one of these from Solve (or from Solution, which solves first when it must).
class EquationError : public std::exception {
public:
    // The numbers the interpreter raises.
    static constexpr int kInvalidCall =
        5;                              // a power with no real value, a log or root of a negative
    static constexpr int kOverflow = 6; // beyond the double, 32-bit or 16-bit range; 0/0
    static constexpr int kDivisionByZero = 11; // a division by exactly 0
    static constexpr int kUnbalancedParentheses = 1100;
    static constexpr int kUndefinedFunction = 1101;
    static constexpr int kUndefinedVariable = 1102;
    static constexpr int kInvalidExpression = 1103;
    static constexpr int kInvalidArgument = 1104;

    // An error with its number's standard description (for 5, 6, 11, 1100 and 1103).
    explicit EquationError(int number);
    EquationError(int number, std::string description);

    static EquationError undefinedFunction(std::string_view opener); // "Função não definida: f()"
    static EquationError undefinedVariable(std::string_view name);   // "Variável não definida: x"
    static EquationError invalidArgument(std::string_view opener);   // "... na expressão: f()"

    int number() const noexcept { return m_number; }
    const std::string& source() const noexcept { return m_source; }
    const std::string& description() const noexcept { return m_description; }
    const char* what() const noexcept override { return m_description.c_str(); }

private:
    int m_number;
    std::string m_source;
    std::string m_description;
};

// Throws EquationError(number); kept out of line so that the checks on hot paths stay small.
[[noreturn]] void raiseEquationError(int number);

} // namespace lumedra
