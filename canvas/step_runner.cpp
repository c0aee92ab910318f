// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "canvas/step_runner.h"

#include "canvas/step_clock.h"

#include <QElapsedTimer>

#include <exception>

namespace lumedra {

namespace {
constexpr int kFrameMs = 16;

// How much faster than the default a speed draws: work a frame, and its clock.
double paceOf(StepRunner::Speed speed)
{
    switch (speed) {
    case StepRunner::Speed::Slow: return 0.5;
    case StepRunner::Speed::Fast: return 4;
    case StepRunner::Speed::Default:
    case StepRunner::Speed::Instant: break;
    }
    return 1;
}
constexpr qint64 kTurnBudgetNs = 10'000'000;
// What an instant runner reports as the time since the last frame: long enough for any
// animation that steps by elapsed time to reach its end.
constexpr double kInstantFrameMs = 1e9;

// The system's monotonic clock, whose waits are real.
class SystemClock final : public StepClock {
public:
    SystemClock() { m_since.start(); }
    qint64 nsecs() const override { return m_since.nsecsElapsed(); }
    int realDelayMs(int ms) override { return ms; }

private:
    QElapsedTimer m_since;
};
} // namespace

StepRunner::StepRunner(Speed speed, QObject* parent) : QObject(parent), m_speed(speed)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &StepRunner::run);
}

StepRunner::~StepRunner()
{
    m_timer.stop();
    m_script.reset();
}

StepClock& StepRunner::clock() const
{
    static SystemClock system;
    return m_clock ? *m_clock : system;
}

void StepRunner::setClock(StepClock* clock)
{
    m_clock = clock;
    m_lastYieldNs = this->clock().nsecs();
}

void StepRunner::setSpeed(Speed speed)
{
    m_speed = speed;
    // A frame or a pause already waited for is cut short: the next turn goes at the new pace.
    if (m_script && !m_waitingAtGate && m_timer.isActive() && !m_inRun)
        scheduleAfter(0);
}

void StepRunner::finishStep()
{
    if (!m_script || m_waitingAtGate)
        return;
    m_finishStep = true;
    if (!m_inRun)
        scheduleAfter(0);
}

void StepRunner::startAtGate(StepScript script, int gate)
{
    m_replayTo = gate;
    start(std::move(script));
}

void StepRunner::start(StepScript script)
{
    m_timer.stop();
    m_gates = 0;
    m_waitingAtGate = false;
    m_finishStep = false;
    if (m_inRun) {
        // Started from inside the running script: the switch happens when that one yields.
        m_next = std::move(script);
        m_abandonPending = true;
        return;
    }
    m_script = std::move(script);
    m_lastYieldNs = clock().nsecs();
    run();
}

void StepRunner::abandon()
{
    m_timer.stop();
    m_waitingAtGate = false;
    m_finishStep = false;
    m_replayTo = 0;
    if (m_inRun) {
        m_next.reset();
        m_abandonPending = true;
    } else {
        m_script.reset();
    }
}

void StepRunner::continuePressed()
{
    if (!m_waitingAtGate || !m_script)
        return;
    m_waitingAtGate = false;
    scheduleAfter(0);
}

void StepRunner::scheduleAfter(int ms)
{
    m_timer.start(clock().realDelayMs(ms));
}

void StepRunner::fail(const QString& what)
{
    m_script.reset();
    m_next.reset();
    m_abandonPending = false;
    m_waitingAtGate = false;
    m_inRun = false;
    emit ran();
    emit failed(what);
}

void StepRunner::run()
{
    if (m_inRun || !m_script)
        return;
    m_inRun = true;
    const qint64 turnStart = clock().nsecs();
    int work = 0;
    // Drawn at once: at instant speed, to finish a step, or up to the gate a replay stops at.
    auto instant = [this] {
        return m_speed == Speed::Instant || m_finishStep || m_gates < m_replayTo;
    };
    const double pace = paceOf(m_speed);
    double elapsed = double(clock().nsecs() - m_lastYieldNs) / 1e6 * pace;

    while (m_script) {
        bool alive = false;
        try {
            alive = m_script.resume(elapsed);
        } catch (const std::exception& e) {
            fail(QString::fromLocal8Bit(e.what()));
            return;
        } catch (...) {
            fail(QStringLiteral("unknown exception"));
            return;
        }
        m_lastYieldNs = clock().nsecs();
        elapsed = 0;
        if (m_abandonPending) {
            m_abandonPending = false;
            m_script = std::move(m_next);
            elapsed = 0;
            continue;
        }
        if (!alive) {
            m_script.reset();
            m_inRun = false;
            m_finishStep = false;
            m_replayTo = 0;
            emit ran();
            emit finished();
            return;
        }
        const Wait w = m_script.current();
        switch (w.kind) {
        case Wait::Kind::Tick:
            if (instant())
                continue;
            work += w.amount;
            if (work < m_workPerFrame * pace && clock().nsecs() - turnStart < kTurnBudgetNs)
                continue;
            scheduleAfter(kFrameMs);
            m_inRun = false;
            emit ran();
            return;
        case Wait::Kind::Frame:
            if (instant()) {
                elapsed = kInstantFrameMs;
                continue;
            }
            scheduleAfter(kFrameMs);
            m_inRun = false;
            emit ran();
            return;
        case Wait::Kind::Pause:
            if (instant()) {
                elapsed = w.amount;
                continue;
            }
            scheduleAfter(int(w.amount / pace));
            m_inRun = false;
            emit ran();
            return;
        case Wait::Kind::Continue:
            ++m_gates;
            m_finishStep = false;
            if (m_stopAtGate > 0 && m_gates == m_stopAtGate) {
                m_inRun = false;
                emit ran();
                emit stoppedAtGate(m_gates);
                return;
            }
            if (m_autoContinue || m_gates < m_replayTo)
                continue;
            m_replayTo = 0;
            m_waitingAtGate = true;
            m_inRun = false;
            emit ran();
            return;
        }
    }
    // Abandoned from inside itself, with nothing to run next.
    m_inRun = false;
    emit ran();
}

} // namespace lumedra
