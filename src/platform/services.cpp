// SPDX-License-Identifier: GPL-3.0-or-later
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
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace tv
