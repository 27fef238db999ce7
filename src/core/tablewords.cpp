// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tablewords.h"

#include "core/amount.h"
#include "core/handrules.h"
#include "core/suit.h"

#include <cmath>

namespace tv {

QString rankWords(QStringView rank)
{
    static constexpr const char *Words[] = {"ace",  "two",   "three", "four", "five",
                                            "six",  "seven", "eight", "nine", "ten",
                                            "jack", "queen", "king"};
    for (int i = 0; i < 13; ++i) {
        if (rank == rankText(i + 1))
            return QLatin1String(Words[i]);
    }
    return rank.toString();
}

QString suitPictureName(QStringView fileName)
{
    // In the order of tv::Suit.
    static constexpr const char *Names[] = {"Hearts", "Clubs", "Spades", "Diamonds"};
    for (const Suit suit : AllSuits) {
        if (fileName.compare(suitFile(suit), Qt::CaseInsensitive) == 0)
            return QLatin1String(Names[static_cast<int>(suit)]);
    }
    return {};
}

QString cardWords(QStringView rank, QStringView suit)
{
    const QString words = rankWords(rank);
    if (suit.isEmpty())
        return words;
    return words + QStringLiteral(" of ") + suit.toString().toLower();
}

QString slotWords(const SlotView &slot)
{
    if (!slot.onView)
        return {};
    QString words = slot.side == TableSide::Dealer ? QStringLiteral("Dealer's card ")
                                                   : QStringLiteral("Your card ");
    words += QString::number(slot.slot) + QStringLiteral(": ");
    if (slot.faceDown)
        return words + QStringLiteral("face down");
    if (slot.rank.isEmpty())
        return words + QStringLiteral("empty");
    return words + cardWords(slot.rank, slot.suit);
}

QString figureWords(QStringView caption, QStringView figure, FigureUnit unit)
{
    QString words = caption.toString();
    if (figure.isEmpty())
        return words;
    words += QStringLiteral(": ") + figure.toString();
    if (unit == FigureUnit::Dollars) {
        // "1 dollar", but "0 dollars" and "1.5 dollars", as the figure is said.
        const bool one = std::fabs(readAmount(figure)) == 1.0;
        words += one ? QStringLiteral(" dollar") : QStringLiteral(" dollars");
    }
    return words;
}

QString handSummary(const HandView &hand)
{
    if (hand.playerCards.isEmpty() && hand.dealerCards.isEmpty())
        return {};
    QString summary = QStringLiteral("Your cards: ") + hand.playerCards.join(QStringLiteral(", ")) +
                      QStringLiteral("; total ") + hand.playerTotal + QStringLiteral(".");
    if (hand.holeCardDown) {
        summary += QStringLiteral(" Dealer shows ") + hand.dealerCards.join(QStringLiteral(", ")) +
                   QStringLiteral(".");
    } else {
        summary += QStringLiteral(" Dealer's cards: ") +
                   hand.dealerCards.join(QStringLiteral(", ")) + QStringLiteral("; total ") +
                   hand.dealerTotal + QStringLiteral(".");
    }
    return summary;
}

// The table's words --------------------------------------------------------------------------

QString TableText::windowTitle()
{
    return QStringLiteral("Tallyvine 1.0");
}

QString TableText::dealerHandCaption()
{
    return QStringLiteral("Dealer's Hand");
}

QString TableText::playerHandCaption()
{
    return QStringLiteral("Player's Hand");
}

QString TableText::dealerTotalCaption()
{
    return QStringLiteral(" Dealer's Total  ");
}

QString TableText::playerTotalCaption()
{
    return QStringLiteral("Player's Total ");
}

QString TableText::potCaption()
{
    return QStringLiteral("POT");
}

QString TableText::moneyCaption()
{
    return QStringLiteral("Money Left  $");
}

QString TableText::naturalBanner()
{
    return QStringLiteral("Tally               vine");
}

QString TableText::holdButton()
{
    return QStringLiteral("Hold");
}

QString TableText::hitButton()
{
    return QStringLiteral("Hit Me");
}

QString TableText::unnamedPlayer()
{
    return QStringLiteral("Player");
}

QString TableText::bidPromptTitle()
{
    return QStringLiteral("BID");
}

QString TableText::namePrompt()
{
    return QStringLiteral("Enter Your Name");
}

QString TableText::naturalMessage()
{
    return QStringLiteral("Tallyvine You Win");
}

QString TableText::bustMessage()
{
    return QStringLiteral("You Bust. Dealer Wins");
}

QString TableText::loseMessage()
{
    return QStringLiteral("You Lose");
}

QString TableText::dealerBustMessage()
{
    return QStringLiteral("Dealer Bust. You Win");
}

QString TableText::winMessage()
{
    return QStringLiteral("You Win");
}

QString TableText::pushMessage()
{
    return QStringLiteral("PUSH");
}

QString TableText::dealerTotalSpoken()
{
    return QStringLiteral("Dealer's total");
}

QString TableText::playerTotalSpoken()
{
    return QStringLiteral("Player's total");
}

QString TableText::potSpoken()
{
    return QStringLiteral("Pot");
}

QString TableText::moneySpoken()
{
    return QStringLiteral("Money left");
}

QString TableText::naturalBannerSpoken()
{
    return QStringLiteral("Tallyvine");
}

QString TableText::handCaption(const QString &playerName)
{
    return playerName + QStringLiteral("'s Hand");
}

QString TableText::bidPrompt(const QString &moneyText)
{
    return QStringLiteral("You have ") + moneyText +
           QStringLiteral(" dollars left. Minimum Bid $10. Place your Bid");
}

QString TableText::welcomeBack(const QString &playerName)
{
    return QStringLiteral("Welcome back ") + playerName;
}

QString TableText::savedGameNotUpdated(const QString &error)
{
    return QStringLiteral("The saved game could not be updated.\n") + error;
}

QString TableText::outOfMoneyQuestion()
{
    return QStringLiteral("You do not have enouph money to continue playing.  Do you wish to start "
                          "a new game???");
}

} // namespace tv
