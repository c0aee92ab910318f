// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <QtGlobal>

namespace lumedra {

// The time a StepRunner paces its scripts by: a monotonic clock in nanoseconds (the time a
// script is told has passed since it last yielded, and the budget of one turn of the event
// loop), and how long the event loop really waits for a stretch of it (a frame, a pause). The
// runner's own clock is the system's and waits what it is asked. Another clock can let frames
// and pauses pass at once while its time moves on by them, so that a figure paced at the default
// speed runs its course, turn by turn, in the time its drawing takes.
class StepClock {
public:
    virtual ~StepClock() = default;
    // Nanoseconds since some fixed moment; never goes back.
    virtual qint64 nsecs() const = 0;
    // The runner waits `ms` milliseconds of this clock before its next turn: how many real
    // milliseconds the event loop waits for them.
    virtual int realDelayMs(int ms) = 0;
};

} // namespace lumedra
