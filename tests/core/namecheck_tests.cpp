// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/namecheck.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

using Outcome = NameCheck::Outcome;

// Feeds checkName the text of a name box together with this fixed folder and compares the outcome,
// the text left in the box and the full target path. A relative name is joined to the folder,
// while an absolute one stands alone. The cases are a parameter table, so each row runs and fails
// as a test of its own.
const QString Folder = QStringLiteral("/games/here");

struct NameCase
{
    const char *box;
    Outcome outcome;
    // A name without a dot gains ".sve" here as well as in the target; a pattern or a refused name
    // stays as typed.
    const char *boxAfter;
    // Compared for every row, so a row with another outcome must hold the empty text.
    const char *target; // for Outcome::Target
};

// GoogleTest finds this by the argument's namespace and shows the typed text in a failure, in
// place of the raw bytes of the struct.
void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << '"' << c.box << '"';
}

class NameCheckCases : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(NameCheckCases, FollowsTheStepsInOrder)
{
    const NameCase &c = GetParam();
    // The rows are read as UTF-8, which "Zoë" needs to reach checkName as three letters.
    const NameCheck check = checkName(QString::fromUtf8(c.box), Folder);
    EXPECT_EQ(check.outcome, c.outcome) << c.box;
    EXPECT_EQ(check.boxText.toStdString(), c.boxAfter);
    EXPECT_EQ(check.target.toStdString(), c.target);
}

// The order of the checks shows in the rows: "*.a.b" has two dots and is still a pattern, while
// "my.game.sve" has two dots and no "*" and is refused. The blank check looks at the part after
// the last slash, so "sub/ " is refused although the whole text is not blank. The tests are named
// by row index, since the box texts hold characters a test name may not have.
INSTANTIATE_TEST_SUITE_P(
    NameCheck, NameCheckCases,
    ::testing::Values(NameCase{"game", Outcome::Target, "game.sve", "/games/here/game.sve"},
                      NameCase{"game.txt", Outcome::Target, "game.txt", "/games/here/game.txt"},
                      NameCase{"my.game.sve", Outcome::Invalid, "my.game.sve", ""},
                      NameCase{"..\\game", Outcome::Invalid, "..\\game", ""},
                      NameCase{"../game", Outcome::Invalid, "../game", ""},
                      NameCase{"*.sve", Outcome::Pattern, "*.sve", ""},
                      NameCase{"*.txt", Outcome::Pattern, "*.txt", ""},
                      // A pattern may hold any number of dots: the "*" is looked at first.
                      NameCase{"*.a.b", Outcome::Pattern, "*.a.b", ""},
                      // No name, or blanks alone, before the dot: no hidden ".sve".
                      NameCase{"", Outcome::Invalid, "", ""},
                      NameCase{"   ", Outcome::Invalid, "   ", ""},
                      NameCase{".sve", Outcome::Invalid, ".sve", ""},
                      NameCase{" \t.sve", Outcome::Invalid, " \t.sve", ""},
                      NameCase{"sub/ ", Outcome::Invalid, "sub/ ", ""},
                      NameCase{" a ", Outcome::Target, " a .sve", "/games/here/ a .sve"},
                      NameCase{"a name far longer than twenty", Outcome::Target,
                               "a name far longer than twenty.sve",
                               "/games/here/a name far longer than twenty.sve"},
                      // Dots past the twentieth character count as well.
                      NameCase{"abcdefghijklmnopqrstuvwxyz.a.b", Outcome::Invalid,
                               "abcdefghijklmnopqrstuvwxyz.a.b", ""},
                      NameCase{"sub/game", Outcome::Target, "sub/game.sve",
                               "/games/here/sub/game.sve"},
                      NameCase{"/elsewhere/game.sve", Outcome::Target, "/elsewhere/game.sve",
                               "/elsewhere/game.sve"},
                      NameCase{"Zoë", Outcome::Target, "Zoë.sve", "/games/here/Zoë.sve"}),
    [](const auto &info) { return "box" + std::to_string(info.index); });

} // namespace
} // namespace tv
