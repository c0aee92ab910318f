// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "equation/random_source.h"

#include <chrono>

namespace lumedra {

float RandomSource::next()
{
    // splitmix64: a full-period 64-bit sequence with well-mixed output.
    m_state += 0x9e3779b97f4a7c15ULL;
    uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * 0x1.0p-24f; // 24 bits: exact in a float, below 1
}

void RandomSource::reseedFromClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    m_state ^=
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

} // namespace lumedra
