// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#ifndef Q_MOC_RUN // moc cannot parse the standard <coroutine> header
#include "canvas/step_script.h"
#endif

#include <QObject>
#include <QTimer>

namespace lumedra {

class StepClock;

// Runs one step script at a time on the event loop, resuming it when what it waits for has
// happened: the reader's "Continuar" (continuePressed), the next frame, or the end of a pause.
// Between any two resumptions the event loop turns, so the window repaints and its menus work
// while a figure draws. This is the program's pacing primitive (PauseAndProcessEvents): where
// a drawing would sleep and process pending events in a loop, it yields, and the runner never
// sleeps and never starts a nested event loop.
//
// Pacing. At the default speed a turn of the loop runs the script until it has reported
// workPerFrame units of work (Wait::tick) or about 10 ms have passed, whichever comes first,
// then waits for the next frame (~16 ms): dense runs grow visibly and the window stays live.
// The slow and fast speeds do half and four times as much a frame, and their clock (the time a
// frame reports, the length of a pause) runs at half and four times the pace. At instant speed
// nothing waits but the gate: ticks, frames and pauses pass at once (for rendering headless and
// for tests). A change of speed takes effect at once, also in the middle of a drawing.
//
// A runner can also pass every gate by itself, as if "Continuar" were pressed at once, stop at
// the K-th gate, finish the step being drawn at once (it then waits at the next gate), or start
// a script so that it is drawn at once up to its K-th gate and waits there (going back a step).
//
// Starting another script, abandon(), or destroying the runner destroys the running script:
// nothing of it draws again. A script that throws is abandoned where it threw, and the runner
// reports it (failed); nothing is thrown out of the event loop.
//
// The runner keeps time by the system's clock, or by another (setClock), such as one on which
// frames and pauses pass at once: the pacing is the same, turn by turn, without the waits.
class StepRunner : public QObject {
    Q_OBJECT
public:
    enum class Speed { Slow, Default, Fast, Instant };

    // The program runs its figures at Default speed; rendering headless and tests at Instant.
    explicit StepRunner(Speed speed, QObject* parent = nullptr);
    ~StepRunner() override;

    void setSpeed(Speed speed);
    Speed speed() const { return m_speed; }
    void setWorkPerFrame(int work) { m_workPerFrame = work > 0 ? work : 1; }
    int workPerFrame() const { return m_workPerFrame; }

    // The clock the runner paces by; nullptr: the system's. The runner does not own it.
    void setClock(StepClock* clock);

    // Pass every gate at once, as if "Continuar" were pressed (headless rendering).
    void setAutoContinue(bool on) { m_autoContinue = on; }
    // Stop for good when the script reaches its k-th gate (1-based; 0 never stops).
    void setStopAtGate(int k) { m_stopAtGate = k; }

    // Abandons any running script and runs this one up to its first wait.
    void start(StepScript script);
    // The same, but the script is drawn at once up to its gate-th gate, where it waits as at any
    // gate (gate 0: as start). A script with fewer gates is drawn to its end.
    void startAtGate(StepScript script, int gate);
    // The step being drawn is finished at once: the script runs without waiting up to its next
    // gate (or its end). Nothing happens at a gate or without a script.
    void finishStep();
    // Destroys the running script where it stands.
    void abandon();

    bool isRunning() const { return bool(m_script); }
    bool isWaitingForContinue() const { return m_waitingAtGate; }
    int gatesReached() const { return m_gates; }

    // The reader pressed "Continuar": a script waiting at the gate goes on (on the next turn of
    // the event loop). Without a waiting script it does nothing.
    void continuePressed();

signals:
    // The script ran for a while and now waits, stopped or ended (before the signals of those):
    // whatever it draws or shows may have changed. While a script waits nothing changes, so what
    // shows its drawing elsewhere need not look then.
    void ran();
    // The script ran to its end.
    void finished();
    // The script reached the gate at which it was told to stop (setStopAtGate).
    void stoppedAtGate(int k);
    // The script threw; it was abandoned. `what` says why.
    void failed(const QString& what);

private:
    void run();
    void fail(const QString& what);
    void scheduleAfter(int ms);
    StepClock& clock() const;

    StepScript m_script;
    StepScript m_next; // a script started from inside the running one
    QTimer m_timer;
    StepClock* m_clock = nullptr; // nullptr: the system's
    qint64 m_lastYieldNs = 0;     // when the script last yielded, on the clock
    Speed m_speed;
    int m_workPerFrame = 2400;
    bool m_autoContinue = false;
    int m_stopAtGate = 0;
    int m_gates = 0;
    bool m_waitingAtGate = false;
    bool m_inRun = false;
    bool m_abandonPending = false;
    bool m_finishStep = false; // draw at once up to the next gate
    int m_replayTo = 0;        // draw at once, passing the gates, up to this one
};

} // namespace lumedra
