// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/handrules.h"
#include "core/storedvalue.h"

#include <QColor>
#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;

namespace tv {

class PeriodicTimer;
class Services;

// The card table, the program's main window. Its controls are the game's state: which cards are
// in play is which frames are shown, ranks are label texts and amounts are label texts. Every
// operation reads the state from the controls and writes it back; nothing is cached.
//
// Whatever changes a control of the table goes through writeText(), setShown() or
// setBackColour(), which tell the table's timers that there is something new to look at.
class TableWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit TableWindow(Services &services, QWidget *parent = nullptr);
    ~TableWindow() override;

    // Public operations of the table.
    void firstcards();
    void win();
    void lose();
    void restart();
    // A game read from the saved game at `path`: the table takes its name and money, then
    // welcomes the player back.
    void loadGame(const QString &path, const StoredValue &name, const QString &moneyText);
    // New Game, from the menu or from the title. The title's runs `beforeFirstHand` once the
    // player is named and before the first hand is dealt: it shows the table and leaves then.
    void newGame(const std::function<void()> &beforeFirstHand = {});
    // The Options menu's default bid, offered as the bid prompt's answer.
    void setDefaultBid(qint16 amount);

    // Handlers.
    void hit();       // Command2, "Hit Me"
    void hold();      // Command1, "Hold"
    void refresh();   // Timer2
    void bustWatch(); // Timer1

    // Writes to the table's controls. Each changes the control only when the value differs, and
    // then wakes the table's timers.
    void writeText(QLabel *label, const QString &text);
    void setShown(QWidget *control, bool shown);
    void setBackColour(QWidget *control, const QColor &colour);

    // Whether a control is shown on the table (its own visibility, whether or not the table
    // window itself is on the screen yet).
    static bool isShown(const QWidget *control);
    static QColor backColour(const QWidget *control);

    // What a saved game keeps of the table: the player's name, and the money as its label shows
    // it (the amount text a saved game stores).
    const StoredValue &playerName() const { return playername; }
    QString moneyText() const;

    // Members.
    StoredValue playername;
    StoredValue bid;
    StoredValue thefile;
    StoredValue bidd;

    // Called by lose() to put 500 back into the saved game named by thefile; returns an error
    // text, empty on success. Unset, nothing is written.
    std::function<QString(const QString &path)> rewriteBankroll;

    // Controls, indexed by slot number 1 to 5 (element 0 is unused).
    QLabel *Label1 = nullptr;
    QLabel *label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *dtotal = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *ptotal = nullptr;
    QLabel *Label24 = nullptr;
    QLabel *pot = nullptr;
    QLabel *Label23 = nullptr;
    QLabel *money = nullptr;
    QLabel *tvlabel = nullptr;
    std::array<QFrame *, 6> playercard{};
    std::array<QFrame *, 6> dealercard{};
    std::array<QLabel *, 6> player1{};
    std::array<QLabel *, 6> player2{};
    std::array<QLabel *, 6> dealer1{};
    std::array<QLabel *, 6> dealer2{};
    std::array<QLabel *, 6> playpic{};
    std::array<QLabel *, 6> dealpic{};
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    PeriodicTimer *Timer1 = nullptr;
    PeriodicTimer *Timer2 = nullptr;

    // Shows the table maximized, then holds it at that size: the table cannot be resized.
    void showTable();

    // Each side's cards as the hand-total rule reads them from the controls.
    Side playerSide() const;
    Side dealerSide() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void createCardSlots();
    void createTimers();
    void load();

    void turnHoleCardDown();
    void turnHoleCardUp();
    // Asks until the bid is one the money covers; false once the program is ending.
    bool askForBid();
    void deal();
    void writeCard(int slot, const Card &dealerCard, const Card &playerCard,
                   const std::array<QIcon, 5> &pictures);
    // Whether an empty name is taken (and read as "Player") or asked for again.
    enum class NameAnswer { MayBeEmpty, Required };
    std::optional<QString> askForName(NameAnswer rule);
    // The start every new game shares: the starting bankroll, the player's name and the hand's
    // caption; false once the program is ending.
    bool startGame(NameAnswer rule);
    void speakChange(QWidget *control);
    void captionHand();
    // Hold's two steps: the dealer shows cards until it stands (or has shown all five), giving
    // its total; then the hand is settled, announced and the next one dealt.
    int playDealer();
    void settle(int playerTotal, int dealerTotal);
    bool isEnding() const;

    // Hands back what a message or prompt answered, or nothing once the program is ending: the
    // player may end it while the dialog is open, and then no hand may go on.
    template <typename Answer> std::optional<Answer> unlessEnding(Answer answer) const
    {
        if (isEnding())
            return std::nullopt;
        return answer;
    }
    // Shows a message; true when the game goes on after it.
    bool tell(const QString &text);

    Services &m_services;
    bool m_sizeHeld = false;
    // While a deal writes the ten slots, what a screen reader hears of them is brought up to
    // date once, at its end, rather than after each of its forty writes.
    bool m_dealing = false;
};

} // namespace tv
