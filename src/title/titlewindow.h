// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/storedvalue.h"

#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace tv {

class TableWindow;
class PeriodicTimer;
class Services;

// The title window, the first window of the program. It reveals the studio line, the title and
// the credit on two timers, then shows four changing suit pictures and the buttons that lead to
// the table. Escape, Space or a click on the window's own surface skips the reveal. Either button
// hides the window for good; nothing shows it again.
//
// The window owns neither the table nor the Load dialog: it reaches them through the callbacks
// it is given, so the table is loaded by its first use, which is the button's.
class TitleWindow : public QWidget
{
    Q_OBJECT

public:
    // `table` returns the table window, loading it on its first use; `showLoadDialog` shows the
    // Load dialog without blocking.
    //
    // The window is loaded here, so its letter and credit timers start counting at once: the
    // program constructs the title and shows it in the same moment, at start.
    TitleWindow(Services &services, std::function<TableWindow &()> table,
                std::function<void()> showLoadDialog, QWidget *parent = nullptr);
    ~TitleWindow() override;

    // Shows the title maximized, as the program does at start.
    void showTitle();

    // Handlers.
    void letterTimer();  // Timer3
    void creditTimer();  // Timer2
    void pictureTimer(); // Timer1
    void skip();         // Escape, Space or a click on the window
    void newGame();      // Command1, "New Game"
    void loadGame();     // Command2, "Load Game"

    // Members.
    StoredValue onnum;

    // Controls.
    std::array<QLabel *, 9> Label{};
    std::array<QLabel *, 4> iconpic{};
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    PeriodicTimer *Timer1 = nullptr;
    PeriodicTimer *Timer2 = nullptr;
    PeriodicTimer *Timer3 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createLabels();
    void createPictures();
    void createButtons();
    void createTimers();
    void load();
    void leaveForGood();

    Services &m_services;
    std::function<TableWindow &()> m_table;
    std::function<void()> m_showLoadDialog;
};

} // namespace tv
