// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "app/startup.h"

#include "app/navigator.h"
#include "faces/fonts.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace lumedra::app {

void setUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Lumedra"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    faces::installFontSubstitutions();
    QApplication::setFont(faces::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qt_pt_PT"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    QIcon icon; // the drawings for small sizes are made on whole pixels (tools/icons)
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/app/lumedra-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    // Wayland desktops find the icon and the menu entry through the desktop entry's name.
    QGuiApplication::setDesktopFileName(QStringLiteral("pt.lumedra.Lumedra"));
}

int runProgram(QApplication& app)
{
    setUpApplication(app);
    Navigator navigator;
    navigator.start();
    return app.exec();
}

} // namespace lumedra::app
