// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/titlesuits.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(TitleSuits, EachSuitNumberLoadsItsOwnFileUnlikeTheTable)
{
    // Suits 1 to 3 map to 34 plus the number, so 3 gives misc37, but 4 drops back to misc34; 0 and
    // 5, just out of range, give an empty name.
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
