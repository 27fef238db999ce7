// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suit.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace tv {

// The words a screen reader speaks for the table. The table shows its cards as rank letters and
// suit pictures and its figures beside captions written for the eye; these say the same in
// sentences. Pure text: the table's accessibility layer fills them from the controls. They come
// from the game's catalogue (context "TableText") in the player's language; the examples here
// are the English. Figures are said as the game writes them, in every language.

// "ace", "two" to "ten", "jack", "queen", "king" for the rank texts "A", "2" to "10", "J", "Q",
// "K"; any other text as it stands.
QString rankWords(QStringView rank);

// The name of the suit a picture file shows: "Hearts" for "misc34.ICO", "Clubs" for
// "misc35.ICO", "Spades" for "misc36.ICO", "Diamonds" for "misc37.ICO" (in any case, as the
// desktops the files come from do not tell case apart); the empty text for any other file.
QString suitPictureName(QStringView fileName);

// "seven of hearts" for the rank "7" of the heart, each card a phrase of the catalogue's own; the
// rank alone, as rankWords says it, when the suit is not known or the rank is no rank.
QString cardWords(QStringView rank, std::optional<Suit> suit);

enum class TableSide { Dealer, Player };

// A card slot as the table shows it.
struct SlotView
{
    TableSide side = TableSide::Player;
    int slot = 1;             // 1 to 5
    bool onView = true;       // false while the slot is hidden
    bool faceDown = false;    // the hole card, while its face is hidden
    QString rank;             // the rank label's text, empty before the first deal
    std::optional<Suit> suit; // the suit its picture shows, none before the first deal
};

// "Dealer's card 2: seven of hearts", "Your card 3: ace of spades", "Dealer's card 1: face down",
// "Your card 1: empty" before the first deal. A hidden slot says nothing: the card it already
// holds is not on view, and is not told before it is.
QString slotWords(const SlotView &slot);

enum class FigureUnit { None, Dollars };

// A caption and its figure in one: "Player's total: 18", "Money left: 475 dollars",
// "Pot: 1 dollar". A figure not yet written leaves the caption alone.
QString figureWords(QStringView caption, QStringView figure, FigureUnit unit);

// The hand as it stands, from the cards on view.
struct HandView
{
    QStringList playerCards; // card words of the player's cards on view, in slot order
    QString playerTotal;     // the total of the player's cards on view
    bool holeCardDown = true;
    QStringList dealerCards; // card words of the dealer's face-up cards on view
    QString dealerTotal;     // the total of the dealer's face-up cards on view
};

// "Your cards: ten of spades, two of clubs; total 12. Dealer shows nine of spades." While the
// hole card lies face up: "... Dealer's cards: seven of hearts, nine of spades; total 16." The
// empty text while no card has been dealt.
QString handSummary(const HandView &hand);

// Every other word the table shows or says: its captions, its messages and prompts, and the
// captions its figures are read with, each behind a function and translated there from the game's
// catalogue (context "TableText"). The game's name in the caption and on the banner, and the name
// "Player" a saved game stores for a player who gave none, stay as they are in every language;
// only the welcome back says that name in the player's language.
struct TableText
{
    static QString windowTitle();        // "Tallyvine 1.0"
    static QString dealerHandCaption();  // "Dealer's Hand"
    static QString playerHandCaption();  // "Player's Hand", before a player is named
    static QString dealerTotalCaption(); // " Dealer's Total  ", spaces and all
    static QString playerTotalCaption(); // "Player's Total "
    static QString potCaption();         // "POT"
    static QString moneyCaption();       // "Money Left  $"
    static QString naturalBanner();      // "Tally               vine", its gap drawn
    static QString holdButton();         // "Hold"
    static QString hitButton();          // "Hit Me"
    static QString handCaption(const QString &playerName); // "Ann's Hand"
    static QString unnamedPlayer();                        // "Player", for a name left empty

    static QString bidPrompt(const QString &moneyText); // "You have 500 dollars left. ..."
    static QString bidPromptTitle();                    // "BID"
    static QString namePrompt();                        // "Enter Your Name"
    // A name with letters a saved game cannot keep: `letters` are those letters, each once, listed
    // as `language` lists things (at most a few, then how many more). With NameOffer::Nearest the
    // nearest name it can keep is offered; otherwise the player is asked for Latin letters.
    enum class NameOffer { Nearest, None };
    static QString nameLettersRefused(const QString &letters, NameOffer offer,
                                      const QLocale &language);
    static QString naturalMessage();                       // "Tallyvine You Win"
    static QString bustMessage();                          // "You Bust. Dealer Wins"
    static QString loseMessage();                          // "You Lose"
    static QString dealerBustMessage();                    // "Dealer Bust. You Win"
    static QString winMessage();                           // "You Win"
    static QString pushMessage();                          // "PUSH"
    static QString welcomeBack(const QString &playerName); // "Welcome back Ann"
    static QString savedGameNotUpdated(const QString &error);
    static QString outOfMoneyQuestion(); // "You do not have enouph money ..."

    // What a screen reader hears.
    static QString dealerTotalSpoken();   // "Dealer's total"
    static QString playerTotalSpoken();   // "Player's total"
    static QString potSpoken();           // "Pot"
    static QString moneySpoken();         // "Money left"
    static QString naturalBannerSpoken(); // "Tallyvine": the banner's gap is drawn, not said

    // What a screen reader is told as the game goes on, beyond the controls' own names: each
    // says in a sentence a change a player sees.
    // The card Hit Me turned up, as its slot says it, with the new total: "Your card 3: king of
    // hearts; total 20."
    static QString drawnCard(const QString &slotWords, const QString &total);
    // "Money left: 510 dollars. Pot: 20 dollars." as the table shows them.
    static QString moneyAndPot(const QString &money, const QString &pot);
    // "Default bid: 30 dollars." when a key sets the bid the prompt offers.
    static QString defaultBid(const QString &bid);
};

} // namespace tv
