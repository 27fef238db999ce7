// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/menuwindow.h"

#include "platform/services.h"

#include <QEvent>

namespace tv {

MenuWindow::MenuWindow(std::function<QWidget *()> make, std::function<QWidget *()> home)
    : m_make(std::move(make)), m_home(std::move(home))
{
}

MenuWindow::~MenuWindow()
{
    if (m_window) {
        m_window->removeEventFilter(this);
        delete m_window.data();
    }
}

void MenuWindow::show()
{
    if (!m_window) {
        m_window = m_make();
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->installEventFilter(this);
    }
    showWindow(m_window);
}

bool MenuWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A hide the desktop makes on its own, when the player minimizes the window, leaves the keys
    // where the player put them.
    if (watched == m_window && event->type() == QEvent::Hide && !event->spontaneous()) {
        QWidget *home = m_home ? m_home() : nullptr;
        if (home && home->isVisible())
            activate(home);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tv
