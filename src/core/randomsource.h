// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace tv {

// The program's random source: a 64-bit Mersenne Twister reseeded from the time of day at the
// clock's full resolution, so two reseeds within one second still give different draws.
class RandomSource
{
public:
    // Reseeds from the nanoseconds since midnight, local time.
    void reseedFromClock();
    void seed(std::uint64_t value) { m_engine.seed(value); }
    // Uniform in [0, 1).
    double draw();

private:
    std::mt19937_64 m_engine{0};
};

// A whole number from 1 to n out of a draw in [0, 1): the whole part of the draw times n, plus 1.
// A scripted or rounded draw of exactly 1 still gives n, never n + 1.
int wholeFromDraw(double draw, int n);

} // namespace tv
