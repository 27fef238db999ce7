// SPDX-License-Identifier: GPL-3.0-or-later
// Starts as the game starts, in the environment it was given, and prints the language it chose
// ("de", or "en" for English) and the table's "Hold" in it: Qt reads the desktop's language
// once, from the environment a program starts with, so only a program of its own can show what a
// given environment brings.

#include "platform/translations.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString chosen = tv::installTranslations();
    QTextStream out(stdout);
    out << (chosen.isEmpty() ? QStringLiteral("en") : chosen) << ' '
        << QCoreApplication::translate("TableText", "Hold") << '\n';
    return 0;
}
