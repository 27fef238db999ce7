// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/commandline.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

// Runs readCommandLine over a table of argument lists and checks the action, the saved game and
// the exit status it hands back. An option of Qt that takes a value uses up the next argument, so
// "offscreen" is not mistaken for a saved game, and after "--" even a name with a leading dash is
// one. An unknown option is refused even beside --help.
TEST(CommandLine, TakesOneSavedGameAndLetsQtsOwnOptionsThrough)
{
    using Action = CommandLine::Action;
    const struct
    {
        QStringList arguments;
        Action action;
        const char *savedGame;
    } cases[] = {
        {{}, Action::Play, ""},
        {{"game.sve"}, Action::Play, "game.sve"},
        {{"-platform", "offscreen", "game.sve"}, Action::Play, "game.sve"},
        {{"-style", "fusion", "-reverse"}, Action::Play, ""},
        {{"--platform=xcb", "../games/ann.sve"}, Action::Play, "../games/ann.sve"},
        {{"--", "-dash.sve"}, Action::Play, "-dash.sve"},
        {{"game.sve", "--version"}, Action::Print, ""},
        {{"--help", "--bogus"}, Action::Refuse, ""},
        {{"-help"}, Action::Print, ""},
        {{"--reverse=yes"}, Action::Refuse, ""},
        {{"-platform"}, Action::Refuse, ""},
        {{"a.sve", "b.sve"}, Action::Refuse, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // The program's own path goes in front, as in argv, so the reader has to skip the first
        // entry.
        const CommandLine line =
            readCommandLine(QStringList{QStringLiteral("/usr/games/tallyvine")} + c.arguments,
                            QStringLiteral("1.0"));
        EXPECT_EQ(line.action, c.action) << line.text.toStdString();
        EXPECT_EQ(line.savedGame, QLatin1String(c.savedGame));
        // A refusal exits with 2; playing and printing help or the version exit with 0.
        EXPECT_EQ(line.exitStatus, c.action == Action::Refuse ? 2 : 0);
        if (c.action == Action::Refuse) {
            EXPECT_TRUE(line.text.startsWith(QLatin1String("tallyvine: ")))
                << line.text.toStdString();
        }
    }
}

} // namespace
} // namespace tv
