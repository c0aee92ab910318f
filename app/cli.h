// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <optional>

namespace lumedra::app {

// The command line. `lumedra` alone starts the program on its title page; the commands below
// run headless and end with an exit status:
//   lumedra --help | --version
//   lumedra render FIGURE -o FILE.png [--gate K] [--scale S]
//   lumedra eval FORMULA [NAME=VALUE ...]
//   lumedra rtf text FILE
//   lumedra rtf normalize IN OUT
// Returns the exit status of a command, or nothing when the program should start its pages.
std::optional<int> runCommandLine(int argc, char** argv);

// The commands, each given the arguments after its name. Usage faults (unknown figure, missing
// argument, unknown option) print one line on stderr and return 2.
int renderCommand(const QStringList& args);
int evalCommand(const QStringList& args);
int rtfCommand(const QStringList& args);

// One line on stderr, prefixed "lumedra: ".
void printError(const QString& message);

// Writes a command's output: "-" is the standard output; a name goes through the program's one
// checked save (a file replaced whole or not at all, a pipe or a device written into, waiting
// for a pipe's reader as every Unix tool does, anything else refused). False, with the reason in
// European Portuguese, when it could not.
bool writeOutput(const QString& name, QByteArrayView bytes, QString* reason);

} // namespace lumedra::app
