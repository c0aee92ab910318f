// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/cli.h"

namespace lumedra::app {

int renderCommand(const QStringList&)
{
    printError(QStringLiteral("render: em construção"));
    return 2;
}

} // namespace lumedra::app
