// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QLatin1String>
#include <QWidget>

namespace tv::tests {

// The program's top-level window of that object name while it is visible, else nothing.
inline QWidget *visibleWindow(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace tv::tests
