// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The Fibonacci-word curves of FW1..FW6: a word of zeros and ones steers a pen on the unit grid.
#include "fibonacci/figures/fibonacci_word.h"

#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "fibonacci/figures/figures.h"
#include "fibonacci/figures/stage.h"

namespace lumedra::fibonacci {

namespace {

// The seeds, start point and world of each button.
struct WordCurve {
    const char* first;  // S(1)
    const char* second; // S(2)
    QPoint start;
    int halfWorld;
};

constexpr WordCurve kCurves[6] = {
    {"1", "0", {-50, -30}, 70},    {"0", "1", {10, -60}, 70},      {"0", "001", {-25, -60}, 70},
    {"0", "0001", {-55, -55}, 70}, {"0", "00001", {-20, -55}, 70}, {"1", "0001", {20, -80}, 100},
};

constexpr int kWords = 20;
constexpr int kSteps = 1594;

// Headings and the turns between them: 1 up, 2 right, 3 left, 4 down.
enum Heading { Up = 1, Right = 2, Left = 3, Down = 4 };

Heading turnedLeft(Heading h)
{
    switch (h) {
    case Up: return Left;
    case Right: return Up;
    case Left: return Down;
    case Down: return Right;
    }
    return h;
}

Heading turnedRight(Heading h)
{
    switch (h) {
    case Up: return Right;
    case Right: return Down;
    case Left: return Up;
    case Down: return Left;
    }
    return h;
}

QPoint unitStep(Heading h)
{
    switch (h) {
    case Up: return {0, 1};
    case Right: return {1, 0};
    case Left: return {-1, 0};
    case Down: return {0, -1};
    }
    return {};
}

} // namespace

std::vector<QString> FibonacciWords(int button, int count)
{
    std::vector<QString> words;
    if (button < 1 || button > 6 || count < 1)
        return words;
    const WordCurve& curve = kCurves[button - 1];
    words.push_back(QString::fromLatin1(curve.first));
    if (count > 1)
        words.push_back(QString::fromLatin1(curve.second));
    while (int(words.size()) < count)
        words.push_back(words[words.size() - 1] + words[words.size() - 2]);
    return words;
}

std::vector<QPoint> FibonacciWordPath(int button)
{
    std::vector<QPoint> path;
    if (button < 1 || button > 6)
        return path;
    const QString word = FibonacciWords(button, kWords).back();
    path.reserve(kSteps + 1);
    QPoint at = kCurves[button - 1].start;
    Heading heading = Up;
    path.push_back(at);
    for (int k = 1; k <= kSteps && k <= word.size(); ++k) {
        if (word[k - 1] == u'0')
            heading = k % 2 == 0 ? turnedLeft(heading) : turnedRight(heading);
        at += unitStep(heading);
        path.push_back(at);
    }
    return path;
}

int FibonacciWordWorld(int button)
{
    return button >= 1 && button <= 6 ? kCurves[button - 1].halfWorld : 0;
}

// The curve in light blue, 1 pixel wide, one unit segment per letter, in the button's square
// world; the picture of the words beside it.
void DrawFibonacciWord(FibonacciStage& stage, int n)
{
    if (n < 1 || n > 6)
        return;
    stage.ClearFibonacciCanvas();
    stage.showExplanation(FibonacciStage::Explanations::Miscellaneous, 9);
    Canvas& c = stage.Picture1();
    c.Cls();
    const float half = float(FibonacciWordWorld(n));
    c.Scale(-half, half, half, -half);
    c.setForeColor(palette::LightBlue);
    c.setDrawWidth(1);
    const std::vector<QPoint> path = FibonacciWordPath(n);
    for (size_t k = 1; k < path.size(); ++k)
        c.Line(float(path[k - 1].x()), float(path[k - 1].y()), float(path[k].x()),
               float(path[k].y()));
}

} // namespace lumedra::fibonacci
