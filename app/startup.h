// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QByteArray>

#include <optional>

class QApplication;

namespace lumedra::app {

// What setUpLocale changed of the reader's locale, for setUpApplication to put back.
struct ReadersLocale {
    std::optional<QByteArray> lcAll; // LC_ALL as the reader had it (none: not set)
    QByteArray numeric;              // the C library's numbers as the reader had them
};

// European Portuguese as the locale of the program with windows: Qt's system locale, which its
// file dialogs use for dates and sizes, is read from the environment while the application is
// built, so the environment says pt_PT then. The C library keeps the reader's own locale (its
// character set is the one file names are written in) unless pt_PT.UTF-8 is installed.
// Before the QApplication is built; give what it returns to setUpApplication(), which puts the
// environment back.
[[nodiscard]] ReadersLocale setUpLocale();

// European Portuguese for the C library's messages (the system's reasons when a file cannot be
// written), where the system has them, whatever the reader's locale. Once the application
// object is built (it sets the C library's locale from the environment).
void setUpMessages();

// What every run with windows sets up once: the locale read by Qt kept and the reader's
// environment put back (after setUpLocale, what it returned), the C library's messages, the
// style, the font faces, the pages' default font, Qt's own texts in European Portuguese, and the
// program's icon.
void setUpApplication(QApplication& app, const std::optional<ReadersLocale>& readers = {});

// The program with its windows: sets the application up, shows the title page and runs the
// event loop until the reader ends the program. Returns the exit status.
int runProgram(QApplication& app, const std::optional<ReadersLocale>& readers = {});

// Qt's own texts in European Portuguese (qt_pt_PT.qm), for a run without windows that reports
// Qt's words, such as the reason a file could not be written.
void installQtTranslations();

} // namespace lumedra::app
