// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "equation/token.h"

#include <map>
#include <string>
#include <vector>

namespace lumedra::test {

// What one evaluation gave: a value, a domain error, or an error with its number and
// description.
struct Outcome {
    enum class Kind { Value, DomainError, Error };
    Kind kind = Kind::Value;
    double value = 0;
    int error = 0;
    std::string description;
};

// The slot reduction written as plainly as it is described, for comparison with the
// interpreter: slots hold a text, a number or nothing; operands are found by scanning for the
// nearest non-empty slot; every rule is tried in order on the text in the slot. It shares only
// the arithmetic and the function table with the interpreter. Variables are keyed by their
// names in lower case. Formulas that draw random numbers are not for it.
Outcome referenceEvaluate(const std::vector<Token>& tokens, const std::vector<int>& evalOrder,
                          const std::map<std::string, double>& variables);

} // namespace lumedra::test
