// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/cli.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // A returned status ends the program before any locale or application setup.
    if (auto status = lumedra::app::runCommandLine(argc, argv))
        return *status;
    // Called before the QApplication, which reads Qt's locale from the environment set here.
    const lumedra::app::ReadersLocale readers = lumedra::app::setUpLocale();
    QApplication app(argc, argv);
    return lumedra::app::runProgram(app, readers);
}
