// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "canvas/step_runner.h"
#include "golden/form1.h"

#include <QString>
#include <QTest>

#include <memory>

namespace lumedra::golden::testing {

// A fresh golden-number page whose constructions run at instant speed: every gate is passed
// at once, or the run stops for good at gate `stopAtGate` (1-based).
inline std::unique_ptr<Form1> runConstruction(int n, int stopAtGate = 0)
{
    auto page = std::make_unique<Form1>();
    page->runner().setSpeed(StepRunner::Speed::Instant);
    page->runner().setAutoContinue(true);
    page->runner().setStopAtGate(stopAtGate);
    page->Command9_Click(n);
    return page;
}

// The colour under a world point of the canvas's current world, as "r,g,b" so that a failed
// comparison reads well.
inline QString colorAt(Form1& page, double x, double y)
{
    const QRgb c = page.Picture1().Point(float(x), float(y));
    return QStringLiteral("%1,%2,%3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

inline QString colorName(QRgb c)
{
    return QStringLiteral("%1,%2,%3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// True when some pixel within `radius` pixels of the world point has the colour: a probe
// that allows for the pixel a rounded coordinate may move a line by.
inline bool colorNear(Form1& page, double x, double y, QRgb color, int radius = 1)
{
    Canvas& c = page.Picture1();
    const QPoint p = c.toPixel(x, y);
    const QImage& image = c.image();
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (image.rect().contains(q) && (image.pixel(q) | 0xff000000u) == (color | 0xff000000u))
                return true;
        }
    }
    return false;
}

} // namespace lumedra::golden::testing
