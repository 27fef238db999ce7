// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services.h"

#include "core/randomsource.h"

#include <QGuiApplication>
#include <QWidget>

namespace tv {

int Services::drawWhole(int n)
{
    return wholeFromDraw(draw(), n);
}

void showWindow(QWidget *window)
{
    // A window the player minimized is brought back as it was before, maximized or not: showing,
    // raising and activating it leave it minimized, and on a desktop without a task bar the
    // player has no other way to get it back.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    activate(window);
}

void activate(QWidget *window)
{
    static const bool compositorMovesTheKeys =
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (!compositorMovesTheKeys)
        window->activateWindow();
}

} // namespace tv
