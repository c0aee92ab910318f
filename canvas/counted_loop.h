// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

namespace lumedra {

// The counted loop of the dense point runs: a value that starts at `from` and grows by repeated
// addition of `step` in double precision, running while it has not passed `to` (v <= to for a
// positive step, v >= to for a negative one). Units are those of the caller (world units or
// radians). Used as a range:
//     for (double x : CountedLoop(-2, 5, 0.001)) ...
// after() is the value the loop variable holds once the loop has ended: the first that passed.
class CountedLoop {
public:
    constexpr CountedLoop(double from, double to, double step)
        : m_from(from), m_to(to), m_step(step)
    {
    }

    class Iterator {
    public:
        constexpr double operator*() const { return m_value; }
        constexpr Iterator& operator++()
        {
            m_value += m_step;
            return *this;
        }
        constexpr bool operator!=(const Iterator&) const
        {
            return m_step > 0 ? m_value <= m_to : m_value >= m_to;
        }

    private:
        friend class CountedLoop;
        constexpr Iterator(double value, double to, double step)
            : m_value(value), m_to(to), m_step(step)
        {
        }
        double m_value;
        double m_to;
        double m_step;
    };

    constexpr Iterator begin() const { return Iterator(m_from, m_to, m_step); }
    // The end is reached when the value has passed `to`; the comparison ignores this iterator.
    constexpr Iterator end() const { return Iterator(m_to, m_to, m_step); }

    // The number of rounds the loop makes.
    constexpr long rounds() const
    {
        long n = 0;
        for (double v : *this) {
            (void)v;
            ++n;
        }
        return n;
    }
    // The first value that passed `to`.
    constexpr double after() const
    {
        Iterator it = begin();
        while (it != end())
            ++it;
        return *it;
    }

private:
    double m_from;
    double m_to;
    double m_step;
};

} // namespace lumedra
