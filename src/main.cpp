// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translations.h"
#include "program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Before any window, so that every window, message and prompt is made in the player's
    // language.
    tv::installTranslations();
    tv::Program program;
    program.start();
    return app.exec();
}
