// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace tv {

// The life of a window the table's menu shows (the Save and Load dialogs, the About box). It is
// made on first use; its close box removes it, and the next use makes it afresh. Each use shows
// it again, raised and active, even when the player had minimized it. Whenever it hides, by its
// own buttons or its close box, the keys go back to the home window: a desktop left to itself may
// activate no window at all when a window hides right after a message closed over it.
class MenuWindow : public QObject
{
public:
    // `make` makes the window; `home` gives the window the keys go back to, or null while there
    // is none.
    MenuWindow(std::function<QWidget *()> make, std::function<QWidget *()> home);
    // Removes the window, handing no keys back: whoever removes the helper is closing down.
    ~MenuWindow() override;
    MenuWindow(const MenuWindow &) = delete;
    MenuWindow &operator=(const MenuWindow &) = delete;

    // Shows the window, making it first when there is none.
    void show();
    // The window, or null before the first use and after its close box removed it.
    QWidget *window() const { return m_window; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<QWidget *()> m_make;
    std::function<QWidget *()> m_home;
    QPointer<QWidget> m_window;
};

} // namespace tv
