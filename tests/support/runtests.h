// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "program.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace tv::tests {

// Runs every test of the program on an application prepared as the game prepares its own (its
// fonts, and the accessibility layer its windows are read through), offscreen unless a platform
// is chosen.
inline int runAllTests(int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Program::prepareDesktop();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace tv::tests
