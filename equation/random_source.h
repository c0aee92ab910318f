// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#pragma once

#include <cstdint>

namespace lumedra {

// The pseudo-random numbers of one formula interpreter: single-precision values r with
// 0 <= r < 1. A new source always starts the same sequence; reseeding from the clock starts an
// unpredictable one.
class RandomSource {
public:
    RandomSource() = default;

    // The next number, 0 <= r < 1, with 24 significant bits.
    float next();
    void reseedFromClock();

private:
    uint64_t m_state = 0x853c49e6748fea9bULL;
};

} // namespace lumedra
