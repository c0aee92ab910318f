// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "../common/canvas_probe.h"
#include "../common/controls.h"
#include "canvas/canvas.h"
#include "canvas/palette.h"
#include "fibonacci/form3.h"
#include "fibonacci/world_picture.h"

#include <QPushButton>
#include <QTest>

namespace lumedra::fibonacci::testing {

using lumedra::testing::control;

// Waits, under a watchdog, until no rabbit segment runs and no timer is about to start one.
inline bool waitUntilIdle(Form3& page, int timeoutMs = 10000)
{
    return QTest::qWaitFor([&page] { return !page.rabbitsBusy(); }, timeoutMs);
}

// Presses Botão(1) .. Botão(months) in turn, each once the month before has ended.
inline bool runMonths(Form3& page, int months)
{
    for (int i = 1; i <= months; ++i) {
        page.Botao_Click(i);
        if (!waitUntilIdle(page))
            return false;
    }
    return true;
}

// True when the canvas image (not what lies over it) has the colour at a world point or at a
// pixel next to it.
inline bool canvasColorNear(Form3& page, double x, double y, QRgb color, int radius = 1)
{
    return lumedra::testing::colorNear(page.Picture1(), x, y, color, radius);
}

// The buttons Botão(1..5) that are enabled, as a string of their numbers ("" for none).
inline QString enabledRabbitButtons(const Form3& page)
{
    QString s;
    for (int i = 1; i <= Form3::kRabbitButtons; ++i) {
        if (control<QPushButton>(&page, QStringLiteral("Botão"), i)->isEnabled())
            s += QString::number(i);
    }
    return s;
}

// The still pictures of pairs that are shown, as "F1 Y2 ..." (F fertile, Y young).
inline QString shownStills(const Form3& page)
{
    QStringList shown;
    for (int k = 1; k <= Form3::kFertile; ++k) {
        if (!control<WorldPicture>(&page, QStringLiteral("Image1"), k)->isHidden())
            shown << QStringLiteral("F%1").arg(k);
    }
    for (int k = 1; k <= Form3::kYoung; ++k) {
        if (!control<WorldPicture>(&page, QStringLiteral("Image2"), k)->isHidden())
            shown << QStringLiteral("Y%1").arg(k);
    }
    return shown.join(QLatin1Char(' '));
}

} // namespace lumedra::fibonacci::testing
