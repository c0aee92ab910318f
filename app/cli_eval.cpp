// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/cli.h"

namespace lumedra::app {

// `lumedra eval` arrives with the formula interpreter.
int evalCommand(const QStringList&)
{
    printError(QStringLiteral("o interpretador de fórmulas ainda não faz parte do programa"));
    return 2;
}

} // namespace lumedra::app
