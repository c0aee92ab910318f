// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// The step runner: gates, pacing, pauses, inner scripts, and abandoning a script cleanly.
#include "canvas/step_runner.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace lumedra;

namespace {

// Counts, in a place the test owns, what a script did and whether its frame was destroyed.
struct Trace {
    int steps = 0;
    bool destroyed = false;
};

struct Guard {
    Trace* trace;
    ~Guard() { trace->destroyed = true; }
};

StepScript gated(Trace& t, int gates)
{
    Guard guard{&t};
    for (int i = 0; i < gates; ++i) {
        ++t.steps;
        co_yield Wait::forContinue();
    }
    ++t.steps;
}

StepScript ticking(Trace& t, int ticks)
{
    Guard guard{&t};
    for (int i = 0; i < ticks; ++i) {
        ++t.steps;
        co_yield Wait::tick();
    }
}

StepScript inner(Trace& t)
{
    ++t.steps;
    co_yield Wait::forContinue();
    ++t.steps;
}

StepScript outer(Trace& t)
{
    ++t.steps;
    co_yield inner(t);
    ++t.steps;
    co_yield Wait::forContinue();
    ++t.steps;
}

StepScript failing()
{
    co_yield Wait::tick();
    throw std::runtime_error("drawing failed");
}

} // namespace

class TestStepRunner : public QObject {
    Q_OBJECT
private slots:
    void gatesWaitForContinue()
    {
        StepRunner runner(StepRunner::Speed::Default);
        runner.setSpeed(StepRunner::Speed::Instant);
        QSignalSpy finished(&runner, &StepRunner::finished);
        Trace t;
        runner.start(gated(t, 2));
        QCOMPARE(t.steps, 1);
        QVERIFY(runner.isWaitingForContinue());
        runner.continuePressed();
        QCOMPARE(t.steps, 1); // resumes on the next turn of the event loop, not inside the click
        QTRY_COMPARE(t.steps, 2);
        runner.continuePressed();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(t.steps, 3);
        QVERIFY(t.destroyed);
        QCOMPARE(runner.gatesReached(), 2);
    }

    // Each turn of a script is reported once it waits or ends; nothing is reported while it waits
    // at a gate or after its end.
    void turnsAreReported()
    {
        StepRunner runner(StepRunner::Speed::Default);
        QSignalSpy ran(&runner, &StepRunner::ran);
        Trace t;
        runner.start(gated(t, 1));
        QCOMPARE(ran.count(), 1);
        QTest::qWait(50);
        QCOMPARE(ran.count(), 1);
        runner.continuePressed();
        QTRY_COMPARE(ran.count(), 2);
        QVERIFY(!runner.isRunning());
        QTest::qWait(50);
        QCOMPARE(ran.count(), 2);
    }

    void continueWithoutAWaitingScriptDoesNothing()
    {
        StepRunner runner(StepRunner::Speed::Default);
        runner.continuePressed();
        QVERIFY(!runner.isRunning());
    }

    void autoContinueAndStopAtGate_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("running");
        QTest::newRow("pass every gate") << 0 << 4 << false;
        QTest::newRow("stop at the first") << 1 << 1 << true;
        QTest::newRow("stop at the third") << 3 << 3 << true;
        QTest::newRow("fewer gates than asked") << 9 << 4 << false;
    }
    void autoContinueAndStopAtGate()
    {
        QFETCH(int, stopAt);
        QFETCH(int, steps);
        QFETCH(bool, running);
        StepRunner runner(StepRunner::Speed::Default);
        runner.setSpeed(StepRunner::Speed::Instant);
        runner.setAutoContinue(true);
        runner.setStopAtGate(stopAt);
        Trace t;
        runner.start(gated(t, 3));
        QCOMPARE(t.steps, steps);
        QCOMPARE(runner.isRunning(), running);
        QTest::qWait(20);
        QCOMPARE(t.steps, steps); // a stopped script never goes on
    }

    void instantSpeedRunsTicksAtOnce()
    {
        StepRunner runner(StepRunner::Speed::Default);
        runner.setSpeed(StepRunner::Speed::Instant);
        Trace t;
        runner.start(ticking(t, 100000));
        QCOMPARE(t.steps, 100000);
        QVERIFY(!runner.isRunning());
    }

    void defaultSpeedLetsTheEventLoopTurn()
    {
        StepRunner runner(StepRunner::Speed::Default);
        runner.setSpeed(StepRunner::Speed::Default);
        runner.setWorkPerFrame(100);
        Trace t;
        runner.start(ticking(t, 1000));
        QCOMPARE(t.steps, 100); // one frame's work, then back to the event loop
        QTRY_VERIFY_WITH_TIMEOUT(!runner.isRunning(), 5000);
        QCOMPARE(t.steps, 1000);
    }

    void pausesWaitTheirTime()
    {
        StepRunner runner(StepRunner::Speed::Default);
        runner.setSpeed(StepRunner::Speed::Default);
        auto script = []() -> StepScript { co_yield Wait::pause(120); };
        QElapsedTimer clock;
        clock.start();
        runner.start(script());
        QVERIFY(runner.isRunning());
        QTRY_VERIFY(!runner.isRunning());
        QVERIFY(clock.elapsed() >= 110);
    }

    void framesReportElapsedTime()
    {
        StepRunner runner(StepRunner::Speed::Default);
        runner.setSpeed(StepRunner::Speed::Instant);
        double seen = 0;
        auto script = [](double& out) -> StepScript { out = co_yield Wait::frame(); };
        runner.start(script(seen));
        QVERIFY(seen >= 1e6); // an instant frame jumps any animation to its end
    }

    void innerScriptsRunToTheirEnd()
    {
        StepRunner runner(StepRunner::Speed::Default);
        runner.setSpeed(StepRunner::Speed::Instant);
        Trace t;
        runner.start(outer(t));
        QCOMPARE(t.steps, 2); // outer, then inner up to its gate
        runner.continuePressed();
        QTRY_COMPARE(t.steps, 4); // inner ends, outer goes on to its own gate
        runner.continuePressed();
        QTRY_VERIFY(!runner.isRunning());
        QCOMPARE(t.steps, 5);
    }

    void abandoningDestroysTheScript()
    {
        Trace t;
        {
            StepRunner runner(StepRunner::Speed::Default);
            runner.start(gated(t, 3));
            QVERIFY(!t.destroyed);
            runner.abandon();
            QVERIFY(t.destroyed);
            runner.continuePressed();
            QTest::qWait(10);
            QCOMPARE(t.steps, 1);
        }
        Trace u;
        {
            StepRunner runner(StepRunner::Speed::Default);
            runner.start(gated(u, 3));
        } // the runner goes, and the script with it
        QVERIFY(u.destroyed);
        QCOMPARE(u.steps, 1);
    }

    void startingAnotherAbandonsTheFirst()
    {
        StepRunner runner(StepRunner::Speed::Default);
        Trace first, second;
        runner.start(gated(first, 3));
        runner.start(gated(second, 1));
        QVERIFY(first.destroyed);
        QCOMPARE(first.steps, 1);
        QCOMPARE(runner.gatesReached(), 1);
        runner.continuePressed();
        QTRY_VERIFY(!runner.isRunning());
        QCOMPARE(second.steps, 2);
        QCOMPARE(first.steps, 1);
    }

    // A script that throws is abandoned and reported, at once or on a later turn of the loop;
    // nothing is thrown out of the runner (a later turn runs in a timer's slot).
    void errorsAreReported_data()
    {
        QTest::addColumn<bool>("instant");
        QTest::newRow("instant") << true;
        QTest::newRow("on a later turn") << false;
    }
    void errorsAreReported()
    {
        QFETCH(bool, instant);
        StepRunner runner(instant ? StepRunner::Speed::Instant : StepRunner::Speed::Default);
        runner.setWorkPerFrame(1);
        QSignalSpy failed(&runner, &StepRunner::failed);
        runner.start(failing());
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("drawing failed"));
        QVERIFY(!runner.isRunning());
    }
};

QTEST_MAIN(TestStepRunner)
#include "tst_step_runner.moc"
