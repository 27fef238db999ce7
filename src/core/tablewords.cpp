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

QString drawnCardWords(const SlotView &slot, QStringView total)
{
    return slotWords(slot) + QStringLiteral("; total ") + total.toString() + QStringLiteral(".");
}

QString moneyAndPotWords(QStringView money, QStringView pot)
{
    return figureWords(u"Money left", money, FigureUnit::Dollars) + QStringLiteral(". ") +
           figureWords(u"Pot", pot, FigureUnit::Dollars) + QStringLiteral(".");
}

QString defaultBidWords(QStringView bid)
{
    return figureWords(u"Default bid", bid, FigureUnit::Dollars) + QStringLiteral(".");
}

} // namespace tv
