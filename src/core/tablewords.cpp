// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tablewords.h"

#include "core/amount.h"
#include "core/catalogue.h"
#include "core/handrules.h"
#include "core/suit.h"
#include "core/version.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

namespace tv {

namespace {

// The words a screen reader hears, translated from the game's catalogue.
constexpr Catalogue words{"TableWords"};

// In the order of tv::Suit: the suit pictures' names, and the suits as a card's name says them.
constexpr const char *SuitNames[] = {
    QT_TRANSLATE_NOOP("TableWords", "Hearts"),
    QT_TRANSLATE_NOOP("TableWords", "Clubs"),
    QT_TRANSLATE_NOOP("TableWords", "Spades"),
    QT_TRANSLATE_NOOP("TableWords", "Diamonds"),
};
constexpr const char *SuitsInACard[] = {
    //: The suit as a card's name says it, "seven of hearts"; see "%1 of %2".
    QT_TRANSLATE_NOOP("TableWords", "hearts"),
    //: The suit as a card's name says it.
    QT_TRANSLATE_NOOP("TableWords", "clubs"),
    //: The suit as a card's name says it.
    QT_TRANSLATE_NOOP("TableWords", "spades"),
    //: The suit as a card's name says it.
    QT_TRANSLATE_NOOP("TableWords", "diamonds"),
};

// The count a whole amount, written as the game writes it ("-5", "12345678901234"), chooses its
// language's plural form by: its size without the sign, and for an amount beyond an int a count
// that ends in the same six digits, since no language's rule looks further; nothing for a
// fraction ("484.5", "1.0") or any other way of writing it.
std::optional<int> pluralCount(QStringView figure)
{
    const QStringView digits = figure.startsWith(u'-') ? figure.mid(1) : figure;
    if (digits.isEmpty() || (digits.size() > 1 && digits.front() == u'0') ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    if (digits.size() <= 9)
        return digits.toInt();
    return 1000000000 + digits.right(6).toInt();
}

} // namespace

QString rankWords(QStringView rank)
{
    static constexpr const char *Words[] = {
        QT_TRANSLATE_NOOP("TableWords", "ace"),   QT_TRANSLATE_NOOP("TableWords", "two"),
        QT_TRANSLATE_NOOP("TableWords", "three"), QT_TRANSLATE_NOOP("TableWords", "four"),
        QT_TRANSLATE_NOOP("TableWords", "five"),  QT_TRANSLATE_NOOP("TableWords", "six"),
        QT_TRANSLATE_NOOP("TableWords", "seven"), QT_TRANSLATE_NOOP("TableWords", "eight"),
        QT_TRANSLATE_NOOP("TableWords", "nine"),  QT_TRANSLATE_NOOP("TableWords", "ten"),
        QT_TRANSLATE_NOOP("TableWords", "jack"),  QT_TRANSLATE_NOOP("TableWords", "queen"),
        QT_TRANSLATE_NOOP("TableWords", "king")};
    for (int i = 0; i < 13; ++i) {
        if (rank == rankText(i + 1))
            return words(Words[i]);
    }
    return rank.toString();
}

QString suitPictureName(QStringView fileName)
{
    for (const Suit suit : AllSuits) {
        if (fileName.compare(suitFile(suit), Qt::CaseInsensitive) == 0)
            return words(SuitNames[static_cast<int>(suit)]);
    }
    return {};
}

QString cardWords(QStringView rank, QStringView suit)
{
    const QString rankSaid = rankWords(rank);
    if (suit.isEmpty())
        return rankSaid;
    // The picture's name, as suitPictureName gave it in the same language, tells the suit; a
    // card's name says the suit in a form of its own ("seven of hearts", "Herz-Sieben").
    QString suitSaid = suit.toString().toLower();
    for (const Suit known : AllSuits) {
        const int i = static_cast<int>(known);
        if (suit == words(SuitNames[i]))
            suitSaid = words(SuitsInACard[i]);
    }
    //: A card: %1 the rank ("seven"), %2 the suit ("hearts").
    return QCoreApplication::translate("TableWords", "%1 of %2").arg(rankSaid, suitSaid);
}

QString slotWords(const SlotView &slot)
{
    if (!slot.onView)
        return {};
    QString card;
    if (slot.faceDown)
        card = words(QT_TRANSLATE_NOOP("TableWords", "face down"));
    else if (slot.rank.isEmpty())
        card = words(QT_TRANSLATE_NOOP("TableWords", "empty"));
    else
        card = cardWords(slot.rank, slot.suit);
    const QString place = QString::number(slot.slot);
    //: %1 the slot from 1 to 5, %2 the card, "face down" or "empty".
    return slot.side == TableSide::Dealer
               ? QCoreApplication::translate("TableWords", "Dealer's card %1: %2").arg(place, card)
               : QCoreApplication::translate("TableWords", "Your card %1: %2").arg(place, card);
}

namespace {

QString dollarWords(QStringView figure)
{
    // "1 dollar", but "0 dollars", "-5 dollars" and "1.5 dollars", as the figure is said. A
    // whole amount takes its language's plural form, whatever its sign and size; the figure
    // stays as the game writes it.
    const QString written = figure.toString();
    const std::optional<int> count = pluralCount(figure);
    if (count == 1) {
        //: One dollar, or minus one; %1 the amount as the game writes it.
        return QCoreApplication::translate("TableWords", "%1 dollar").arg(written);
    }
    if (count) {
        //: A whole amount, negative or beyond any count too ("-5", "12345678901234"); %1 the
        //: amount as the game writes it. The form follows the amount as a count would.
        return QCoreApplication::translate("TableWords", "%1 dollars", "whole", *count)
            .arg(written);
    }
    //: An amount with a fraction of a dollar ("484.5", "1.0").
    return QCoreApplication::translate("TableWords", "%1 dollars").arg(written);
}

} // namespace

QString figureWords(QStringView caption, QStringView figure, FigureUnit unit)
{
    if (figure.isEmpty())
        return caption.toString();
    const QString said = unit == FigureUnit::Dollars ? dollarWords(figure) : figure.toString();
    //: A caption and its figure: "Pot: 20 dollars", "Player's total: 18".
    return QCoreApplication::translate("TableWords", "%1: %2").arg(caption.toString(), said);
}

QString handSummary(const HandView &hand)
{
    if (hand.playerCards.isEmpty() && hand.dealerCards.isEmpty())
        return {};
    const QString separator = QStringLiteral(", ");
    QString summary = QCoreApplication::translate("TableWords", "Your cards: %1; total %2.")
                          .arg(hand.playerCards.join(separator), hand.playerTotal);
    summary += QLatin1Char(' ');
    if (hand.holeCardDown) {
        summary += QCoreApplication::translate("TableWords", "Dealer shows %1.")
                       .arg(hand.dealerCards.join(separator));
    } else {
        summary += QCoreApplication::translate("TableWords", "Dealer's cards: %1; total %2.")
                       .arg(hand.dealerCards.join(separator), hand.dealerTotal);
    }
    return summary;
}

// The table's words --------------------------------------------------------------------------

QString TableText::windowTitle()
{
    return QStringLiteral("Tallyvine " TALLYVINE_VERSION);
}

QString TableText::dealerHandCaption()
{
    return QCoreApplication::translate("TableText", "Dealer's Hand");
}

QString TableText::playerHandCaption()
{
    return QCoreApplication::translate("TableText", "Player's Hand");
}

QString TableText::dealerTotalCaption()
{
    return QCoreApplication::translate("TableText", " Dealer's Total  ");
}

QString TableText::playerTotalCaption()
{
    return QCoreApplication::translate("TableText", "Player's Total ");
}

QString TableText::potCaption()
{
    return QCoreApplication::translate("TableText", "POT");
}

QString TableText::moneyCaption()
{
    return QCoreApplication::translate("TableText", "Money Left  $");
}

QString TableText::naturalBanner()
{
    return QStringLiteral("Tally               vine");
}

QString TableText::holdButton()
{
    return QCoreApplication::translate("TableText", "Hold");
}

QString TableText::hitButton()
{
    return QCoreApplication::translate("TableText", "Hit Me");
}

QString TableText::unnamedPlayer()
{
    return QStringLiteral("Player");
}

QString TableText::bidPromptTitle()
{
    return QCoreApplication::translate("TableText", "BID");
}

QString TableText::namePrompt()
{
    return QCoreApplication::translate("TableText", "Enter Your Name");
}

QString TableText::nameLettersRefused(const QString &letters)
{
    QStringList each;
    for (const char32_t letter : letters.toUcs4())
        each.append(QStringView(QChar::fromUcs4(letter)).toString());
    //: %1 the letters of the name a saved game cannot keep, such as "Ł ż ć".
    return QCoreApplication::translate(
               "TableText",
               "A saved game cannot keep the letters %1: it writes names in the Western European "
               "letters of Windows. The nearest name it can keep is offered instead.")
        .arg(each.join(QLatin1Char(' ')));
}

QString TableText::naturalMessage()
{
    return QCoreApplication::translate("TableText", "Tallyvine You Win");
}

QString TableText::bustMessage()
{
    return QCoreApplication::translate("TableText", "You Bust. Dealer Wins");
}

QString TableText::loseMessage()
{
    return QCoreApplication::translate("TableText", "You Lose");
}

QString TableText::dealerBustMessage()
{
    return QCoreApplication::translate("TableText", "Dealer Bust. You Win");
}

QString TableText::winMessage()
{
    return QCoreApplication::translate("TableText", "You Win");
}

QString TableText::pushMessage()
{
    return QCoreApplication::translate("TableText", "PUSH");
}

QString TableText::dealerTotalSpoken()
{
    return QCoreApplication::translate("TableText", "Dealer's total");
}

QString TableText::playerTotalSpoken()
{
    return QCoreApplication::translate("TableText", "Player's total");
}

QString TableText::potSpoken()
{
    return QCoreApplication::translate("TableText", "Pot");
}

QString TableText::moneySpoken()
{
    return QCoreApplication::translate("TableText", "Money left");
}

QString TableText::naturalBannerSpoken()
{
    return QStringLiteral("Tallyvine");
}

QString TableText::handCaption(const QString &playerName)
{
    // Some languages join a word to a name that starts with a vowel ("Main d'Ana" in French,
    // "Main de Paul"): their catalogue says it in a text of its own.
    const QString base = playerName.left(1).normalized(QString::NormalizationForm_D).left(1);
    if (!base.isEmpty() && QStringLiteral("aeiouyAEIOUY").contains(base)) {
        //: The caption over the player's cards when the name starts with a vowel ("Ana"); %1
        //: the player's name. Where the language says it as before any other name, the same.
        return QCoreApplication::translate("TableText", "%1's Hand", "before a vowel")
            .arg(playerName);
    }
    //: The caption over the player's cards; %1 the player's name.
    return QCoreApplication::translate("TableText", "%1's Hand").arg(playerName);
}

QString TableText::bidPrompt(const QString &moneyText)
{
    // A whole amount takes its language's plural form; the amount stays as the game writes it.
    bool whole = false;
    const int count = moneyText.toInt(&whole);
    if (whole && QString::number(count) == moneyText) {
        //: %1 the minimum bid.
        return QCoreApplication::translate(
                   "TableText", "You have %n dollars left. Minimum Bid $%1. Place your Bid",
                   nullptr, count)
            .arg(MinimumBid);
    }
    //: %1 an amount with a fraction of a dollar ("484.5"), or one too large to count; %2 the
    //: minimum bid.
    return QCoreApplication::translate("TableText",
                                       "You have %1 dollars left. Minimum Bid $%2. Place your Bid")
        .arg(moneyText, QString::number(MinimumBid));
}

QString TableText::welcomeBack(const QString &playerName)
{
    return QCoreApplication::translate("TableText", "Welcome back %1").arg(playerName);
}

QString TableText::savedGameNotUpdated(const QString &error)
{
    //: %1 the reason, on lines of its own.
    return QCoreApplication::translate("TableText", "The saved game could not be updated.\n%1")
        .arg(error);
}

QString TableText::outOfMoneyQuestion()
{
    return QCoreApplication::translate("TableText",
                                       "You do not have enouph money to continue playing.  Do you "
                                       "wish to start a new game???");
}

QString TableText::drawnCard(const QString &slotWords, const QString &total)
{
    //: %1 the card as its slot says it ("Your card 3: king of hearts"), %2 the new total.
    return QCoreApplication::translate("TableText", "%1; total %2.").arg(slotWords, total);
}

QString TableText::moneyAndPot(const QString &money, const QString &pot)
{
    //: Two figures as the table says them: "Money left: 510 dollars", "Pot: 20 dollars".
    return QCoreApplication::translate("TableText", "%1. %2.")
        .arg(figureWords(moneySpoken(), money, FigureUnit::Dollars),
             figureWords(potSpoken(), pot, FigureUnit::Dollars));
}

QString TableText::defaultBid(const QString &bid)
{
    return figureWords(QCoreApplication::translate("TableText", "Default bid"), bid,
                       FigureUnit::Dollars) +
           QLatin1Char('.');
}

} // namespace tv
