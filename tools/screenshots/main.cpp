// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// lumedra-screenshots: makes the screenshots and thumbnails that the title page and the
// instructions show, with the program's own pages, headless and at instant speed, and writes
// those that changed as PNG files under assets/ (to be committed; tst_screenshots fails when
// one of them no longer matches what the program makes).
//
//   lumedra-screenshots [--assets DIR] [FILE ...]
//
// FILE names a picture under assets/ ("title/image4.png"); without any, every picture is made.
// The instruction screenshots go into the places that the instruction pages keep for them: make
// those pages first (tools/make-pictures.sh).
#include "app/startup.h"
#include "tools/screenshots/scenes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

using lumedra::screenshots::Made;
using lumedra::screenshots::Scene;

namespace {

// Only what the tool has to say: Qt's notes about the headless platform are left out.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Makes the title page's and the instructions' screenshots with the program's own pages.");
    parser.addHelpOption();
    const QCommandLineOption assetsOption("assets", "The assets folder.", "DIR",
                                          QStringLiteral(LUMEDRA_SOURCE_DIR "/assets"));
    parser.addOption(assetsOption);
    parser.addPositionalArgument("FILE", "A picture under assets/, e.g. title/image4.png.");
    parser.process(app);
    lumedra::app::setUpApplication(app);

    const QDir assets(parser.value(assetsOption));
    QStringList wanted = parser.positionalArguments();
    int status = 0;
    for (const Scene& scene : lumedra::screenshots::scenes()) {
        const QString file = QString::fromLatin1(scene.file);
        if (!wanted.isEmpty() && !wanted.removeAll(file))
            continue;
        const Made made = lumedra::screenshots::make(scene, assets);
        if (!made.error.isEmpty()) {
            say(QStringLiteral("error     %1: %2").arg(file, made.error));
            status = 1;
            continue;
        }
        const QString path = assets.filePath(file);
        assets.mkpath(QFileInfo(path).path());
        if (lumedra::screenshots::difference(made.image, QImage(path),
                                             lumedra::screenshots::kIdentical)
                .isEmpty()) {
            say(QStringLiteral("unchanged %1").arg(file));
            continue;
        }
        if (!made.image.save(path, "PNG")) {
            say(QStringLiteral("error     %1: cannot write %2").arg(file, path));
            status = 1;
            continue;
        }
        say(QStringLiteral("wrote     %1 (%2)").arg(file, QString::fromUtf8(scene.shows)));
    }
    for (const QString& unknown : wanted) {
        say(QStringLiteral("error     %1: not one of the screenshots").arg(unknown));
        status = 1;
    }
    return status;
}
