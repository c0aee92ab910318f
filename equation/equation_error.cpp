// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "equation/equation_error.h"

namespace lumedra {

namespace {

const char kSource[] = "Interpretador";

// Numbers with no text of their own get a generic one; for example, EquationError(1101) built with
// the one-argument constructor reads "Erro 1101", because 1101 is not among these cases.
std::string standardDescription(int number)
{
    switch (number) {
    case EquationError::kInvalidCall: return "Chamada de procedimento ou argumento inválido";
    case EquationError::kOverflow: return "Capacidade excedida";
    case EquationError::kDivisionByZero: return "Divisão por zero";
    case EquationError::kUnbalancedParentheses: return "Número de parênteses incorrecto.";
    case EquationError::kInvalidExpression: return "Expressão inválida";
    default: return "Erro " + std::to_string(number);
    }
}

// An opener's text is shown closed, as it was written: "sen(" becomes "sen()".
std::string closed(std::string_view opener)
{
    return std::string(opener) + ")";
}

} // namespace

EquationError::EquationError(int number) : EquationError(number, standardDescription(number))
{
}

// Every error carries the same source, whichever constructor or factory built it.
EquationError::EquationError(int number, std::string description)
    : m_number(number), m_source(kSource), m_description(std::move(description))
{
}

EquationError EquationError::undefinedFunction(std::string_view opener)
{
    // The opener is shown closed, so "sen(" gives "Função não definida: sen()".
    return EquationError(kUndefinedFunction, "Função não definida: " + closed(opener));
}

EquationError EquationError::undefinedVariable(std::string_view name)
{
    // The name is printed exactly as it was passed in.
    return EquationError(kUndefinedVariable, "Variável não definida: " + std::string(name));
}

EquationError EquationError::invalidArgument(std::string_view opener)
{
    return EquationError(kInvalidArgument, "Argumento inválido na expressão: " + closed(opener));
}

void raiseEquationError(int number)
{
    // A single out-of-line throw site, so that callers only need a call to raise an error.
    throw EquationError(number);
}

} // namespace lumedra
