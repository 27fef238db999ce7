#include "platform/services.h"

#include <QWidget>
#include <algorithm>

namespace tv {

int Services::drawWhole(int n)
{
    // A draw is below 1, but a scripted or rounded draw of exactly 1 must not give n + 1.
    return std::clamp(static_cast<int>(draw() * n) + 1, 1, n);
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
    window->activateWindow();
}

} // namespace tv
