// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// lumedra-preview: draws SVG pictures exactly as a page shows them (a PictureBox of the
// picture's pixel size over the page's window colour) and writes them side by side into one
// PNG, to look at while a picture is being made.
//
//   lumedra-preview [--size WxH] [--zoom N] [--background #RRGGBB] -o OUT.png IN.svg...
//
// Without --size each picture gets its own default size in pixels (the size it was made for).
// --zoom enlarges the finished sheet pixel by pixel, to inspect details without changing them.
// Run it on the offscreen platform: QT_QPA_PLATFORM=offscreen.
#include "ui/picture_box.h"

#include <QApplication>
#include <QColor>
#include <QCommandLineParser>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int kGap = 12; // pixels between two pictures on the sheet, and around them

int fail(const QString& message)
{
    std::fprintf(stderr, "lumedra-preview: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws SVG pictures as a page shows them, into a PNG.");
    parser.addHelpOption();
    const QCommandLineOption outOption({"o", "output"}, "The PNG to write.", "OUT.png");
    const QCommandLineOption sizeOption("size", "Size of each picture in pixels.", "WxH");
    const QCommandLineOption zoomOption("zoom", "Enlarge the sheet N times.", "N", "1");
    const QCommandLineOption backgroundOption("background", "The window colour behind.", "#RRGGBB",
                                              "#f0f0f0");
    parser.addOptions({outOption, sizeOption, zoomOption, backgroundOption});
    parser.addPositionalArgument("IN.svg", "The pictures, drawn from left to right.");
    parser.process(app);

    const QStringList inputs = parser.positionalArguments();
    if (inputs.isEmpty() || !parser.isSet(outOption))
        return fail("give an output (-o OUT.png) and at least one picture");
    QSize forcedSize;
    if (parser.isSet(sizeOption)) {
        const auto match = QRegularExpression(R"(^(\d+)x(\d+)$)").match(parser.value(sizeOption));
        if (!match.hasMatch())
            return fail("--size wants WxH, in pixels");
        forcedSize = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    bool zoomOk = false;
    const int zoom = parser.value(zoomOption).toInt(&zoomOk);
    if (!zoomOk || zoom < 1 || zoom > 16)
        return fail("--zoom wants a whole number from 1 to 16");
    const QColor background(parser.value(backgroundOption));
    if (!background.isValid())
        return fail("--background wants a colour such as #f0f0f0");

    // The pictures lie on a plain widget with the window colour, as on a page.
    QWidget sheet;
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, background);
    sheet.setPalette(palette);
    sheet.setAutoFillBackground(true);
    int x = kGap;
    int height = 0;
    for (const QString& input : inputs) {
        QSize size = forcedSize;
        if (size.isEmpty()) {
            QSvgRenderer renderer(input);
            if (!renderer.isValid())
                return fail(QString("cannot read %1 as SVG").arg(input));
            size = renderer.defaultSize();
        }
        auto* box = new lumedra::ui::PictureBox(&sheet);
        box->setSource(input);
        if (!box->hasPicture())
            return fail(QString("cannot read %1 as SVG").arg(input));
        box->setGeometry(x, kGap, size.width(), size.height());
        box->ensureRendered();
        x += size.width() + kGap;
        height = std::max(height, size.height());
    }
    sheet.resize(x, height + 2 * kGap);

    QImage image = sheet.grab().toImage();
    if (zoom > 1)
        image = image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!image.save(parser.value(outOption), "PNG"))
        return fail(QString("cannot write %1").arg(parser.value(outOption)));
    return 0;
}
