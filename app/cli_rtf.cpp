// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/cli.h"

namespace lumedra::app {

// `lumedra rtf` arrives with the comments editor's RTF reader and writer.
int rtfCommand(const QStringList&)
{
    printError(QStringLiteral("o leitor de RTF ainda não faz parte do programa"));
    return 2;
}

} // namespace lumedra::app
