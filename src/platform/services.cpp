// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services.h"

#include "platform/randomsource.h"

#include <QWidget>

namespace tv {

int Services::drawWhole(int n)
{
    return wholeFromDraw(draw(), n);
}

void showWindow(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace tv
