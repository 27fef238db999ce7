// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tv::Program program;
    program.start();
    return app.exec();
}
