// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace lumedra {

// What a step script waits for when it yields.
struct Wait {
    enum class Kind {
        Continue, // the reader's "Continuar" (the page's stop-and-continue gate)
        Tick,     // `amount` units of visible work were done; go on unless the frame is full
        Frame,    // the next frame of an animation
        Pause,    // `amount` milliseconds
    };
    Kind kind;
    int amount = 0;

    static constexpr Wait forContinue() { return {Kind::Continue, 0}; }
    static constexpr Wait tick(int work = 1) { return {Kind::Tick, work}; }
    static constexpr Wait frame() { return {Kind::Frame, 0}; }
    static constexpr Wait pause(int ms) { return {Kind::Pause, ms}; }
};

// A drawing that waits or animates, written as a coroutine: it draws, then `co_yield`s what it
// waits for, and a StepRunner resumes it when that has happened. `co_yield` gives back the
// milliseconds since the script last yielded (an instant runner gives a very large value, so an
// animation that steps by elapsed time jumps to its end).
//
// A script can run another to its end with `co_yield std::move(other)` (or `co_yield sub()`):
// the runner then resumes the inner script, and the outer one goes on when it has ended.
//
// Destroying the script destroys its suspended frame, locals included (and any inner script):
// nothing of it runs or draws again. A script is started suspended; it does nothing until it is
// first resumed.
class StepScript {
public:
    struct promise_type {
        Wait current{Wait::Kind::Tick, 0};
        double resumedAfterMs = 0;
        std::exception_ptr error;
        std::coroutine_handle<promise_type> child;

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type()
        {
            if (child)
                child.destroy();
        }

        StepScript get_return_object()
        {
            return StepScript(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        struct YieldAwaiter {
            promise_type* promise;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            double await_resume() const noexcept { return promise->resumedAfterMs; }
        };
        YieldAwaiter yield_value(Wait w) noexcept
        {
            current = w;
            return YieldAwaiter{this};
        }
        YieldAwaiter yield_value(StepScript&& inner) noexcept
        {
            child = std::exchange(inner.m_handle, {});
            return YieldAwaiter{this};
        }
    };

    StepScript() = default;
    StepScript(StepScript&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    StepScript& operator=(StepScript&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    StepScript(const StepScript&) = delete;
    StepScript& operator=(const StepScript&) = delete;
    ~StepScript() { reset(); }

    explicit operator bool() const { return m_handle && !m_handle.done(); }
    bool done() const { return !m_handle || m_handle.done(); }

    // Runs the script up to its next yield; false once it has ended. An exception thrown by the
    // script is passed on to the caller.
    bool resume(double elapsedMs)
    {
        if (done())
            return false;
        return step(m_handle, elapsedMs);
    }

    // What the script (or the inner script it runs) waits for now; valid after resume
    // returned true.
    Wait current() const
    {
        auto h = m_handle;
        while (h.promise().child)
            h = h.promise().child;
        return h.promise().current;
    }

    void reset()
    {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }

private:
    explicit StepScript(std::coroutine_handle<promise_type> h) : m_handle(h) {}

    static bool step(std::coroutine_handle<promise_type> h, double elapsedMs)
    {
        promise_type& promise = h.promise();
        for (;;) {
            if (promise.child) {
                if (step(promise.child, elapsedMs))
                    return true;
                promise.child.destroy();
                promise.child = {};
            }
            promise.resumedAfterMs = elapsedMs;
            h.resume();
            if (promise.error)
                std::rethrow_exception(std::exchange(promise.error, {}));
            if (h.done())
                return false;
            if (!promise.child)
                return true;
            // It handed over an inner script: run that now.
        }
    }

    std::coroutine_handle<promise_type> m_handle;
};

} // namespace lumedra
