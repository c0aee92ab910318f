// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QDir>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <span>

namespace lumedra::screenshots {

// A screenshot or thumbnail that the program makes of itself, for the title page and for the
// instructions: which page, in which state, framed how, and where it goes.
struct Scene {
    enum class Page { Golden, Fibonacci };
    enum class Frame {
        Window, // the page's whole window, menu bar included, scaled to fit its place
        Canvas, // the canvas alone, cropped round the figure and scaled to fill its place, its
                // labels drawn larger so that they read at that size (the lines as they are)
    };

    const char* file;  // under assets/, e.g. "title/image4.png"
    const char* shows; // what it shows, for messages (UTF-8)
    Frame frame;
    // Its place: the title page's control of this name, or the place that this instruction page
    // keeps (an SVG under assets/ with a rectangle whose id is "captura").
    const char* slot;

    Page page;
    int construction = 0; // Golden: the button pressed (0: none, the page as it opens)
    int gate = 0;         // Golden: taken at this stop (0: when the construction has ended)
    int tab = 0;          // Fibonacci: the tab selected (0: the page as it opens)
    int month = 1;        // Fibonacci: the rabbits after this month (1: as the page opens)
    int button = 0;       // Fibonacci: the figure button of the tab pressed (0: none)
};

// Every picture the program makes of itself.
std::span<const Scene> scenes();

// Where a picture goes and how large it is, in pixels of the page that shows it.
struct Place {
    QPoint at;
    QSize size;
    QString error; // why the place is not known
};

// The place of a scene: from the title page's layout, or from the instruction page's SVG under
// `assets`.
Place placeOf(const Scene& scene, const QDir& assets);

// A picture made, or why it cannot be made.
struct Made {
    QImage image;  // at the size of its place; an instruction screenshot carries its place
    QString error; // the scene cannot be made
};

// Makes the picture of a scene with the program's own pages, headless and at instant speed.
// Needs a QApplication set up as the program's (app::setUpApplication).
Made make(const Scene& scene, const QDir& assets);

// The text entry of an instruction screenshot's PNG that holds its place: "x,y", in pixels of
// the page. The instructions viewer reads it to lay the screenshot.
inline constexpr char kPlaceKey[] = "Lumedra-Place";

// How alike two pictures must be to show the same. Text is laid out and smoothed a little
// differently by another version of the font libraries, and smooth scaling rounds differently
// from one processor to another: an edge may move by a pixel or two and its shades change. So a
// pixel of either picture matches when, within `reach` pixels of its place in the other, the
// other's colours span its own (each channel, give or take `level`); and up to `strays` of the
// pixels (a share of them) may match nothing. A stale picture (another figure, a moved control, a
// changed colour) leaves whole lines and areas without a match.
struct Likeness {
    int reach = 2;
    int level = 40;
    double strays = 0.002;
};
// Every pixel the same.
inline constexpr Likeness kIdentical{0, 0, 0};

// Whether two pictures show the same: the same size and place, and their pixels alike. Returns
// the difference in words, or an empty string.
QString difference(const QImage& made, const QImage& stored, Likeness likeness = {});

} // namespace lumedra::screenshots
