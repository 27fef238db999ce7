// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/randomsource.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(RandomSource, WholeNumbersAtTheEdgesOfEachStep)
{
    const struct
    {
        const char *what;
        double draw;
        int n;
        int whole;
    } cases[] = {
        {"0", 0.0, 4, 1},
        {"just under a quarter", std::nextafter(0.25, 0.0), 4, 1},
        {"a quarter", 0.25, 4, 2},
        {"just under 1", std::nextafter(1.0, 0.0), 4, 4},
        {"exactly 1, which a scripted draw may give", 1.0, 4, 4},
        {"just under 1 of 13", std::nextafter(1.0, 0.0), 13, 13},
        {"exactly 1 of 13", 1.0, 13, 13},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wholeFromDraw(c.draw, c.n), c.whole) << c.what << " (n = " << c.n << ")";
}

std::array<double, 4> firstDraws(RandomSource &source)
{
    std::array<double, 4> draws{};
    for (double &draw : draws)
        draw = source.draw();
    return draws;
}

TEST(RandomSource, ASeedGivesItsOwnDrawsInOrder)
{
    RandomSource a;
    RandomSource b;
    a.seed(20261224);
    b.seed(20261224);
    const auto drawn = firstDraws(a);
    EXPECT_EQ(firstDraws(b), drawn);
    // Seeded again, a source starts its draws over.
    a.seed(20261224);
    EXPECT_EQ(firstDraws(a), drawn);
    b.seed(20261225);
    EXPECT_NE(firstDraws(b), drawn);
}

TEST(RandomSource, TwoReseedsFromTheClockInOneMomentDrawApart)
{
    // Reseeded one right after the other, well within one second: the clock's full resolution
    // still tells them apart.
    RandomSource a;
    RandomSource b;
    a.reseedFromClock();
    b.reseedFromClock();
    EXPECT_NE(firstDraws(a), firstDraws(b));
    // Reseeding leaves the fixed start of an unseeded source.
    RandomSource fixed;
    RandomSource reseeded;
    reseeded.reseedFromClock();
    EXPECT_NE(firstDraws(reseeded), firstDraws(fixed));
}

TEST(RandomSource, DrawsStayInTheHalfOpenUnitRange)
{
    RandomSource source;
    source.reseedFromClock();
    double lowest = 1;
    double highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const double draw = source.draw();
        lowest = std::min(lowest, draw);
        highest = std::max(highest, draw);
    }
    EXPECT_GE(lowest, 0.0);
    EXPECT_LT(highest, 1.0);
    // Spread over the range, not stuck in a corner of it.
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

} // namespace
} // namespace tv
