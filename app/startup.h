// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

class QApplication;

namespace lumedra::app {

// What every run with windows sets up once: the style, the font faces, the pages' default
// font, Qt's own texts in European Portuguese, and the program's icon.
void setUpApplication(QApplication& app);

// The program with its windows: sets the application up, shows the title page and runs the
// event loop until the reader ends the program. Returns the exit status.
int runProgram(QApplication& app);

} // namespace lumedra::app
