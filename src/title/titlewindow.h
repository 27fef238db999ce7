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
    void revealNextLabel(); // the letter timer: the studio line, "Presents", then the title
    void revealCredit();    // the credit timer: the credit, the pictures and the buttons
    void changePictures();  // the picture timer: four suits drawn afresh
    void skip();            // Escape, Space or a click on the window
    void newGame();         // the "New Game" button
    void loadGame();        // the "Load Game" button

    // The label the letter timer shows next, counted from 0 at the load.
    StoredValue nextLabel() const { return m_nextLabel; }

    // Controls: the labels in their order ("Label(0)" to "Label(8)"), the suit pictures
    // ("iconpic(0)" to "iconpic(3)"), the buttons and the timers.
    const std::array<QLabel *, 9> &labels() const { return m_labels; }
    const std::array<QLabel *, 4> &suitPictures() const { return m_suitPictures; }
    QPushButton *newGameButton() const { return m_newGameButton; }
    QPushButton *loadGameButton() const { return m_loadGameButton; }
    PeriodicTimer *pictureTimer() const { return m_pictureTimer; }
    PeriodicTimer *creditTimer() const { return m_creditTimer; }
    PeriodicTimer *letterTimer() const { return m_letterTimer; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createLabels();
    void createPictures();
    void createButtons();
    void createTimers();
    void startReveal();
    void leaveForGood();

    Services &m_services;
    std::function<TableWindow &()> m_table;
    std::function<void()> m_showLoadDialog;
    StoredValue m_nextLabel;
    std::array<QLabel *, 9> m_labels{};
    std::array<QLabel *, 4> m_suitPictures{};
    QPushButton *m_newGameButton = nullptr;
    QPushButton *m_loadGameButton = nullptr;
    PeriodicTimer *m_pictureTimer = nullptr;
    PeriodicTimer *m_creditTimer = nullptr;
    PeriodicTimer *m_letterTimer = nullptr;
};

} // namespace tv
