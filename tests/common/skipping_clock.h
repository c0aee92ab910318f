// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include "canvas/step_clock.h"

#include <QElapsedTimer>

namespace lumedra::testing {

// A runner's clock on which every wait (a frame, a pause) passes at once while the clock's time
// moves on by it: a figure paced at the default speed runs turn by turn as it does on screen,
// each turn bounded as there, in the time its drawing takes. Within a turn the time is real.
class SkippingClock : public StepClock {
public:
    SkippingClock() { m_real.start(); }
    qint64 nsecs() const override { return m_real.nsecsElapsed() + m_skipped; }
    int realDelayMs(int ms) override
    {
        m_skipped += qint64(ms) * 1'000'000;
        return 0;
    }

private:
    QElapsedTimer m_real;
    qint64 m_skipped = 0;
};

} // namespace lumedra::testing
