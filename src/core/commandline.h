// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tv {

// What the command line asks for. It is read before any window system is reached, so that
// --help, --version and a mistyped option work where there is no display at all.
struct CommandLine
{
    enum class Action { Play, Print, Refuse };

    Action action = Action::Play;
    // For Play: the saved game to open at the table, as given (empty for the title screen).
    QString savedGame;
    // For Print, the text for standard output; for Refuse, the text for standard error.
    QString text;
    // The status the program ends with when it does not play.
    int exitStatus = 0;
};

// Reads the program's arguments, the program's own name first. Besides --help and --version it
// lets through the options Qt's application object takes for itself (-platform, -style, ...),
// which that object consumes afterwards.
CommandLine readCommandLine(const QStringList &arguments, const QString &version);

} // namespace tv
