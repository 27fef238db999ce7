// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/suit.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

// Suit, picture and number stay in step, and the number must lead back to the same suit: Heart
// gives 1, and 1 gives Heart.
TEST(Suits, EachSuitHasItsOwnFileAndTheDealsNumber)
{
    const struct
    {
        Suit suit;
        const char *file;
        int drawNumber;
    } cases[] = {{Suit::Heart, "misc34.ICO", 1},
                 {Suit::Club, "misc35.ICO", 2},
                 {Suit::Spade, "misc36.ICO", 3},
                 {Suit::Diamond, "misc37.ICO", 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(suitFile(c.suit), QLatin1String(c.file));
        EXPECT_EQ(suitDrawNumber(c.suit), c.drawNumber);
        EXPECT_EQ(suitFromDraw(c.drawNumber), c.suit);
    }
}

// Here the pictures start one later and wrap round: 1 is misc35.ICO, which the table numbers 2,
// and 4 is misc34.ICO. Just outside the range, 0 and 5 give an empty name.
TEST(TitleSuits, EachSuitNumberLoadsItsOwnFileUnlikeTheTable)
{
    const struct
    {
        int number;
        const char *file;
    } cases[] = {{1, "misc35.ICO"}, {2, "misc36.ICO"}, {3, "misc37.ICO"},
                 {4, "misc34.ICO"}, {0, ""},           {5, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(titleSuitFile(c.number), QLatin1String(c.file)) << "suit number " << c.number;
}

} // namespace
} // namespace tv
