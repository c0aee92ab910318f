// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/startup.h"

#include "app/navigator.h"
#include "faces/fonts.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStyleFactory>
#include <QTranslator>

#include <clocale>
#include <cstring>
#include <optional>

namespace lumedra::app {

namespace {

bool isPlainC(const char* locale)
{
    return !locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

} // namespace

ReadersLocale setUpLocale()
{
    std::setlocale(LC_ALL, ""); // the reader's own locale, and the character set of file names
    ReadersLocale readers;
    readers.numeric = std::setlocale(LC_NUMERIC, nullptr);
    if (qEnvironmentVariableIsSet("LC_ALL"))
        readers.lcAll = qgetenv("LC_ALL");
    // When the application is built, Qt reads its system locale from here, and the C library
    // is set from here once more: where pt_PT.UTF-8 is not installed it refuses it and keeps
    // the locale it had, the reader's.
    qputenv("LC_ALL", "pt_PT.UTF-8");
    return readers;
}

void setUpMessages()
{
    // The C library's messages follow LANGUAGE, and their European Portuguese ships with it
    // (libc-l10n), but not under the plain C locale, which C.UTF-8 stands in for.
    if (isPlainC(std::setlocale(LC_MESSAGES, nullptr)))
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    qputenv("LANGUAGE", "pt_PT:pt");
}

void installQtTranslations()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qt_pt_PT"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void setUpApplication(QApplication& app, const std::optional<ReadersLocale>& readers)
{
    Q_UNUSED(app);
    if (readers) {
        (void)QLocale::system(); // read by now; read here at the latest, while LC_ALL says pt_PT
        // Programs started from here (the print system's) get the reader's locale back.
        if (readers->lcAll)
            qputenv("LC_ALL", *readers->lcAll);
        else
            qunsetenv("LC_ALL");
        // Where pt_PT.UTF-8 is installed the C library took it: its numbers stay the reader's,
        // as the canvas writes them with printf.
        std::setlocale(LC_NUMERIC, readers->numeric.constData());
    }
    setUpMessages();
    QApplication::setApplicationName(QStringLiteral("Lumedra"));
    QApplication::setOrganizationName(QStringLiteral("Lumedra"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    faces::installFontSubstitutions();
    QApplication::setFont(faces::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    installQtTranslations();
    QIcon icon; // the drawings for small sizes are made on whole pixels (tools/icons)
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/app/lumedra-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    // Wayland desktops find the icon and the menu entry through the desktop entry's name.
    QGuiApplication::setDesktopFileName(QStringLiteral("pt.lumedra.Lumedra"));
}

int runProgram(QApplication& app, const std::optional<ReadersLocale>& readers)
{
    setUpApplication(app, readers);
    QSettings settings; // the reader's choices, kept between runs
    Navigator navigator(&settings);
    navigator.start();
    return app.exec();
}

} // namespace lumedra::app
