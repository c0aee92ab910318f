// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "../common/canvas_probe.h"
#include "../common/controls.h"
#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "canvas/step_runner.h"
#include "drawing/canvas_view.h"
#include "golden/form1.h"
#include "ui/line_shape.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QPushButton>

#include <QString>
#include <QTest>

#include <memory>

namespace lumedra::golden::testing {

// A fresh golden-number page whose constructions run at instant speed: every gate is passed
// at once, or the run stops for good at gate `stopAtGate` (1-based).
inline std::unique_ptr<Form1> runConstruction(int n, int stopAtGate = 0)
{
    auto page = std::make_unique<Form1>(StepRunner::Speed::Instant);
    page->runner().setAutoContinue(true);
    page->runner().setStopAtGate(stopAtGate);
    page->Command9_Click(n);
    return page;
}

// The colour under a world point of the canvas's current world, as "r,g,b".
inline QString colorAt(Form1& page, double x, double y)
{
    return lumedra::testing::colorName(page.Picture1().Point(float(x), float(y)));
}

using lumedra::testing::colorName;
using lumedra::testing::control;

// True when some pixel within `radius` pixels of the world point has the colour.
inline bool colorNear(Form1& page, double x, double y, QRgb color, int radius = 1)
{
    return lumedra::testing::colorNear(page.Picture1(), x, y, color, radius);
}

} // namespace lumedra::golden::testing
