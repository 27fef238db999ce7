// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/handrules.h"
#include "core/savedgame.h"
#include "core/storedvalue.h"
#include "core/tablewords.h"
#include "platform/services.h"
#include "table/tableview.h"

#include <QColor>
#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>

class QIcon;

namespace tv {

// The card table, the program's main window. Its controls are the game's state: which cards are
// in play is which frames are shown, ranks are label texts and amounts are label texts. Every
// operation reads the state from the controls and writes it back; nothing is cached.
//
// The controls are read through view(); whatever changes one goes through writeText(),
// setShown(), setBackColour() or the deal's writing of a suit picture, which tell the table's
// timers that there is something new to look at and keep what a screen reader hears current.
class TableWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Puts the starting bankroll back into the saved game at `path` when its player runs out of
    // money; nothing on success, otherwise why it failed.
    using RewriteBankroll = std::function<SavedGameResult(const QString &path)>;

    // Unless `rewriteBankroll` is given, running out of money writes no saved game.
    explicit TableWindow(Services &services, RewriteBankroll rewriteBankroll = {},
                         QWidget *parent = nullptr);
    ~TableWindow() override;

    // Steps of the game.
    // A new hand: the bid prompt, then the deal; or, with too little money left, lose().
    void startHand();
    void win();
    // Out of money: the saved game gets its bankroll back, and the player is asked whether to
    // start a new game.
    void lose();
    // A game read from the saved game at `path`: the table takes its name and money (its text
    // shown as it stands), then welcomes the player back and deals.
    void loadGame(const QString &path, const StoredValue &name, const QString &moneyText);
    // New Game, from the menu or from the title. The title's runs `beforeFirstHand` once the
    // player is named and before the first hand is dealt: it shows the table and leaves then.
    void newGame(const std::function<void()> &beforeFirstHand = {});

    // Handlers.
    void hit();       // hitButton
    void hold();      // holdButton
    void refresh();   // refreshTimer: writes the totals, and pays a natural
    void bustWatch(); // bustWatchTimer: ends the hand once the player is over 21

    // Writes to the table's controls. Each changes the control only when the value differs, and
    // then wakes the table's timers.
    void writeText(const TableControl<QLabel> &label, const QString &text);
    template <typename Control> void setShown(const TableControl<Control> &control, bool shown)
    {
        setShown(control.edit(), shown);
    }
    void setBackColour(const TableControl<QFrame> &control, const QColor &colour);

    // The table's controls, read-only.
    const TableView &view() const { return m_view; }
    static bool isShown(const QWidget *control) { return tv::isShown(control); }
    static QColor backColour(const QWidget *control) { return tv::backColour(control); }

    // The money left and the pot, as their labels show them; an amount text that is no number
    // reads as 0.
    double money() const;
    void setMoney(double amount);
    double pot() const;
    void setPot(double amount);
    // What a saved game keeps of the table: the player's name, and the money as its label shows
    // it (the amount text a saved game stores).
    const StoredValue &playerName() const { return m_playerName; }
    QString moneyText() const;
    // The player's name and their hand's caption.
    void setPlayerName(const StoredValue &name);
    // The saved game the table's game was loaded from, if any.
    const StoredValue &savedGameFile() const { return m_savedGameFile; }

    // The bid of the hand in play, as the bid prompt's answer gave it.
    const StoredValue &bid() const { return m_bid; }
    // The Options menu's default bid, offered as the bid prompt's answer.
    const StoredValue &defaultBid() const { return m_defaultBid; }
    void setDefaultBid(qint16 amount);

    // Shows the table maximized, then holds it at that size: the table cannot be resized.
    void showTable();

    // Each side's cards as the hand-total rule reads them from the controls.
    Side playerSide() const { return tv::playerSide(m_view); }
    Side dealerSide() const { return tv::dealerSide(m_view); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void createCardSlots();
    void createTimers();
    void prepareSpeech();

    void setShown(QWidget *control, bool shown);
    // What every writer does after changing a control.
    void changed(QWidget *control);
    void fitFigure(QLabel *figure);
    void setPicture(const TableControl<QLabel> &box, const QIcon &picture, Suit suit);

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
    // A loaded game's start: the welcome, then the first hand.
    void welcomeBack();
    void captionHand();
    // Hold's two steps: the dealer shows cards until it stands (or has shown all five), giving
    // its total; then the hand is settled, announced and the next one dealt.
    int playDealer();
    void settle(int playerTotal, int dealerTotal);
    // Both totals as the hand-total rule gives them, written to their labels; the player's back.
    HandTotal writeTotals();
    void payNatural();
    void tellBust();
    // Whether the cards on the table have ended the hand already: a natural, or a player's total
    // over 21.
    bool isDecided() const;

    // What a screen reader hears, brought up to date.
    void speakChange(QWidget *control);
    void speakSlot(TableSide side, int slot);
    void speakHand();
    void speakWholeTable();

    // Hands back what a message or prompt answered, or nothing once the program is ending: the
    // player may end it while the dialog is open, and then no hand may go on.
    template <typename Answer> std::optional<Answer> unlessEnding(Answer answer) const
    {
        if (m_services.isEnding())
            return std::nullopt;
        return answer;
    }
    // Shows a message; true when the game goes on after it.
    bool tell(const QString &text);
    // Shows a hand's result, with both hands said to a screen reader.
    bool tellResult(const QString &text);

    Services &m_services;
    const RewriteBankroll m_rewriteBankroll;
    TableView m_view;
    PeriodicTimer *m_bustWatchTimer = nullptr;
    PeriodicTimer *m_refreshTimer = nullptr;

    StoredValue m_playerName;
    StoredValue m_bid;
    StoredValue m_defaultBid = StoredValue::whole(MinimumBid);
    StoredValue m_savedGameFile;

    bool m_sizeHeld = false;
    // While a deal writes the ten slots, or a new hand clears them, what a screen reader hears
    // of them is brought up to date once, at its end, rather than after each write: a reader
    // works through every event it is sent before it speaks the next prompt.
    bool m_writingSlots = false;
};

} // namespace tv
