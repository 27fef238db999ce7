// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/commandline.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace tv {

namespace {

// The options of QGuiApplication and QApplication that take a value, and those that do not.
// They are accepted here only to be passed on: the application object reads and removes them.
const char *const QtValueOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",   "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "display",       "geometry", "session",
    "style",       "stylesheet",         "qmljsdebugger",
};
const char *const QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString programName(const QStringList &arguments)
{
    const QString name =
        arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).fileName();
    return name.isEmpty() ? QStringLiteral("tallyvine") : name;
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments, const QString &version)
{
    QCommandLineParser parser;
    // Qt's own options are spelled with one dash (-platform); so are ours where they are
    // single letters (-h, -v).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Tallyvine, a card game of twenty-one against the dealer."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and end."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and end."));
    parser.addOption(help);
    parser.addOption(versionOption);
    for (const char *name : QtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : QtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("saved-game"),
                                 QStringLiteral("A saved game (.sve) to open at the table."),
                                 QStringLiteral("[saved-game]"));

    const QString name = programName(arguments);
    const QString tryHelp = QStringLiteral("Try '%1 --help' for more information.\n").arg(name);
    CommandLine line;
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Refuse;
        line.text = name + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') + tryHelp;
        line.exitStatus = 2;
        return line;
    }
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::Print;
        // With no application object yet, Qt's help names the program by a placeholder.
        line.text = parser.helpText().replace(QStringLiteral("<executable_name>"), name);
        return line;
    }
    if (parser.isSet(versionOption)) {
        line.action = CommandLine::Action::Print;
        line.text = QStringLiteral("tallyvine %1\n").arg(version);
        return line;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        line.action = CommandLine::Action::Refuse;
        line.text = name +
                    QStringLiteral(": one saved game at most, but %1 were given.\n")
                        .arg(positional.size()) +
                    tryHelp;
        line.exitStatus = 2;
        return line;
    }
    if (!positional.isEmpty())
        line.savedGame = positional.constFirst();
    return line;
}

} // namespace tv
