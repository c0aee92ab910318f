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

namespace lumedra::app {

void setUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Lumedra"));
    QApplication::setOrganizationName(QStringLiteral("Lumedra"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    faces::installFontSubstitutions();
    QApplication::setFont(faces::designFont(QStringLiteral("MS Sans Serif"), 8.25));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qt_pt_PT"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/lumedra.svg")));
}

int runProgram(QApplication& app)
{
    setUpApplication(app);
    QSettings settings; // the reader's choices, kept between runs
    Navigator navigator(&settings);
    navigator.start();
    return app.exec();
}

} // namespace lumedra::app
