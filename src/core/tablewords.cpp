// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tablewords.h"

#include "core/amount.h"
#include "core/handrules.h"
#include "core/suit.h"
#include "core/version.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <algorithm>
#include <optional>

namespace tv {

namespace {

// The suit pictures' names, in the order of tv::Suit.
constexpr const char *SuitNames[] = {
    QT_TRANSLATE_NOOP("TableText", "Hearts"),
    QT_TRANSLATE_NOOP("TableText", "Clubs"),
    QT_TRANSLATE_NOOP("TableText", "Spades"),
    QT_TRANSLATE_NOOP("TableText", "Diamonds"),
};
// Every card by its name, by suit in the order of tv::Suit and by rank from the ace to the king.
// Each is a whole phrase, since some languages make the suit agree with the rank ("srdcová
// sedmička", "pikové eso").
constexpr const char *CardNames[4][13] = {
    {
        //: A card's name as a player says it. Each card has a text of its own, so that the suit
        //: can agree with the rank where the language wants it to ("srdcová sedmička").
        QT_TRANSLATE_NOOP("TableText", "ace of hearts"),
        QT_TRANSLATE_NOOP("TableText", "two of hearts"),
        QT_TRANSLATE_NOOP("TableText", "three of hearts"),
        QT_TRANSLATE_NOOP("TableText", "four of hearts"),
        QT_TRANSLATE_NOOP("TableText", "five of hearts"),
        QT_TRANSLATE_NOOP("TableText", "six of hearts"),
        QT_TRANSLATE_NOOP("TableText", "seven of hearts"),
        QT_TRANSLATE_NOOP("TableText", "eight of hearts"),
        QT_TRANSLATE_NOOP("TableText", "nine of hearts"),
        QT_TRANSLATE_NOOP("TableText", "ten of hearts"),
        QT_TRANSLATE_NOOP("TableText", "jack of hearts"),
        QT_TRANSLATE_NOOP("TableText", "queen of hearts"),
        QT_TRANSLATE_NOOP("TableText", "king of hearts"),
    },
    {
        QT_TRANSLATE_NOOP("TableText", "ace of clubs"),
        QT_TRANSLATE_NOOP("TableText", "two of clubs"),
        QT_TRANSLATE_NOOP("TableText", "three of clubs"),
        QT_TRANSLATE_NOOP("TableText", "four of clubs"),
        QT_TRANSLATE_NOOP("TableText", "five of clubs"),
        QT_TRANSLATE_NOOP("TableText", "six of clubs"),
        QT_TRANSLATE_NOOP("TableText", "seven of clubs"),
        QT_TRANSLATE_NOOP("TableText", "eight of clubs"),
        QT_TRANSLATE_NOOP("TableText", "nine of clubs"),
        QT_TRANSLATE_NOOP("TableText", "ten of clubs"),
        QT_TRANSLATE_NOOP("TableText", "jack of clubs"),
        QT_TRANSLATE_NOOP("TableText", "queen of clubs"),
        QT_TRANSLATE_NOOP("TableText", "king of clubs"),
    },
    {
        QT_TRANSLATE_NOOP("TableText", "ace of spades"),
        QT_TRANSLATE_NOOP("TableText", "two of spades"),
        QT_TRANSLATE_NOOP("TableText", "three of spades"),
        QT_TRANSLATE_NOOP("TableText", "four of spades"),
        QT_TRANSLATE_NOOP("TableText", "five of spades"),
        QT_TRANSLATE_NOOP("TableText", "six of spades"),
        QT_TRANSLATE_NOOP("TableText", "seven of spades"),
        QT_TRANSLATE_NOOP("TableText", "eight of spades"),
        QT_TRANSLATE_NOOP("TableText", "nine of spades"),
        QT_TRANSLATE_NOOP("TableText", "ten of spades"),
        QT_TRANSLATE_NOOP("TableText", "jack of spades"),
        QT_TRANSLATE_NOOP("TableText", "queen of spades"),
        QT_TRANSLATE_NOOP("TableText", "king of spades"),
    },
    {
        QT_TRANSLATE_NOOP("TableText", "ace of diamonds"),
        QT_TRANSLATE_NOOP("TableText", "two of diamonds"),
        QT_TRANSLATE_NOOP("TableText", "three of diamonds"),
        QT_TRANSLATE_NOOP("TableText", "four of diamonds"),
        QT_TRANSLATE_NOOP("TableText", "five of diamonds"),
        QT_TRANSLATE_NOOP("TableText", "six of diamonds"),
        QT_TRANSLATE_NOOP("TableText", "seven of diamonds"),
        QT_TRANSLATE_NOOP("TableText", "eight of diamonds"),
        QT_TRANSLATE_NOOP("TableText", "nine of diamonds"),
        QT_TRANSLATE_NOOP("TableText", "ten of diamonds"),
        QT_TRANSLATE_NOOP("TableText", "jack of diamonds"),
        QT_TRANSLATE_NOOP("TableText", "queen of diamonds"),
        QT_TRANSLATE_NOOP("TableText", "king of diamonds"),
    },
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
        QT_TRANSLATE_NOOP("TableText", "ace"),   QT_TRANSLATE_NOOP("TableText", "two"),
        QT_TRANSLATE_NOOP("TableText", "three"), QT_TRANSLATE_NOOP("TableText", "four"),
        QT_TRANSLATE_NOOP("TableText", "five"),  QT_TRANSLATE_NOOP("TableText", "six"),
        QT_TRANSLATE_NOOP("TableText", "seven"), QT_TRANSLATE_NOOP("TableText", "eight"),
        QT_TRANSLATE_NOOP("TableText", "nine"),  QT_TRANSLATE_NOOP("TableText", "ten"),
        QT_TRANSLATE_NOOP("TableText", "jack"),  QT_TRANSLATE_NOOP("TableText", "queen"),
        QT_TRANSLATE_NOOP("TableText", "king")};
    for (int i = 0; i < 13; ++i) {
        if (rank == rankText(i + 1))
            return QCoreApplication::translate("TableText", Words[i]);
    }
    return rank.toString();
}

QString suitPictureName(QStringView fileName)
{
    const std::optional<Suit> suit = suitOfFile(fileName);
    return suit ? QCoreApplication::translate("TableText", SuitNames[static_cast<int>(*suit)])
                : QString();
}

QString cardWords(QStringView rank, std::optional<Suit> suit)
{
    if (suit) {
        for (int value = 1; value <= 13; ++value) {
            if (rank == rankText(value)) {
                return QCoreApplication::translate("TableText",
                                                   CardNames[static_cast<int>(*suit)][value - 1]);
            }
        }
    }
    return rankWords(rank);
}

QString slotWords(const SlotView &slot)
{
    if (!slot.onView)
        return {};
    QString card;
    if (slot.faceDown)
        card = QCoreApplication::translate("TableText", "face down");
    else if (slot.rank.isEmpty())
        card = QCoreApplication::translate("TableText", "empty");
    else
        card = cardWords(slot.rank, slot.suit);
    const QString place = QString::number(slot.slot);
    //: %1 the slot from 1 to 5, %2 the card, "face down" or "empty".
    return slot.side == TableSide::Dealer
               ? QCoreApplication::translate("TableText", "Dealer's card %1: %2").arg(place, card)
               : QCoreApplication::translate("TableText", "Your card %1: %2").arg(place, card);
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
        return QCoreApplication::translate("TableText", "%1 dollar").arg(written);
    }
    if (count) {
        //: A whole amount, negative or beyond any count too ("-5", "12345678901234"); %1 the
        //: amount as the game writes it. The form follows the amount as a count would.
        return QCoreApplication::translate("TableText", "%1 dollars", "whole", *count).arg(written);
    }
    //: An amount with a fraction of a dollar ("484.5", "1.0").
    return QCoreApplication::translate("TableText", "%1 dollars").arg(written);
}

} // namespace

QString figureWords(QStringView caption, QStringView figure, FigureUnit unit)
{
    if (figure.isEmpty())
        return caption.toString();
    const QString said = unit == FigureUnit::Dollars ? dollarWords(figure) : figure.toString();
    //: A caption and its figure: "Pot: 20 dollars", "Player's total: 18".
    return QCoreApplication::translate("TableText", "%1: %2").arg(caption.toString(), said);
}

QString handSummary(const HandView &hand)
{
    if (hand.playerCards.isEmpty() && hand.dealerCards.isEmpty())
        return {};
    const QString separator = QStringLiteral(", ");
    QString summary = QCoreApplication::translate("TableText", "Your cards: %1; total %2.")
                          .arg(hand.playerCards.join(separator), hand.playerTotal);
    summary += QLatin1Char(' ');
    if (hand.holeCardDown) {
        summary += QCoreApplication::translate("TableText", "Dealer shows %1.")
                       .arg(hand.dealerCards.join(separator));
    } else {
        summary += QCoreApplication::translate("TableText", "Dealer's cards: %1; total %2.")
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

namespace {

// The letters each once, listed as the language lists things ("Ł, ż and ć", "山、田"): at most a
// few, then how many more, so that a message never grows past the screen.
QString listedLetters(const QList<uint> &letters, const QLocale &language)
{
    constexpr qsizetype MostListed = 8;
    constexpr qsizetype ListedBeforeMore = 6;
    QStringList each;
    for (const char32_t letter : letters)
        each.append(QStringView(QChar::fromUcs4(letter)).toString());
    if (each.size() > MostListed) {
        const int more = int(each.size() - ListedBeforeMore);
        each.resize(ListedBeforeMore);
        //: The last item of a list of letters, for those left out of it: "Ж, Щ, Ю, Я, Ь, Ы and
        //: 12 more".
        each.append(QCoreApplication::translate("TableText", "%n more", "letters", more));
    }
    // English is installed as the C locale, whose lists have no "and".
    return (language.language() == QLocale::C ? QLocale(QLocale::English) : language)
        .createSeparatedList(each);
}

} // namespace

QString TableText::nameLettersRefused(const QString &letters, NameOffer offer,
                                      const QLocale &language)
{
    const QList<uint> each = letters.toUcs4();
    const QString listed = listedLetters(each, language);
    if (offer == NameOffer::Nearest) {
        if (each.size() == 1) {
            //: %1 the one letter of the name a saved game cannot keep, such as "Ł".
            return QCoreApplication::translate(
                       "TableText",
                       "A saved game cannot keep the letter %1: it writes names in the Western "
                       "European letters of Windows. The nearest name it can keep is offered "
                       "instead.")
                .arg(listed);
        }
        //: %1 the letters of the name a saved game cannot keep, listed as the language lists
        //: things: "Ł, ż and ć".
        return QCoreApplication::translate(
                   "TableText",
                   "A saved game cannot keep the letters %1: it writes names in the Western "
                   "European letters of Windows. The nearest name it can keep is offered instead.")
            .arg(listed);
    }
    if (each.size() == 1) {
        //: %1 the one letter of the name a saved game cannot keep, which has no spelling in
        //: Latin letters the game could offer, such as "山".
        return QCoreApplication::translate(
                   "TableText", "A saved game cannot keep the letter %1: it writes names in the "
                                "Western European letters of Windows. Please enter the name in "
                                "Latin letters.")
            .arg(listed);
    }
    //: %1 the letters of the name a saved game cannot keep, listed as the language lists things
    //: ("山, 田, 太 and 郎"); the game has no spelling of them in Latin letters to offer.
    return QCoreApplication::translate(
               "TableText", "A saved game cannot keep the letters %1: it writes names in the "
                            "Western European letters of Windows. Please enter the name in Latin "
                            "letters.")
        .arg(listed);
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

namespace {

// The letter a name starts with and the one it ends with, in small letters and without their
// accents: "e" and "e" for "Élodie"; nothing for an empty name.
QChar firstLetter(const QString &name)
{
    const QString letters = name.normalized(QString::NormalizationForm_D);
    return letters.isEmpty() ? QChar() : letters.front().toLower();
}

QChar lastLetter(const QString &name)
{
    QString letters = name.normalized(QString::NormalizationForm_D);
    while (!letters.isEmpty() && letters.back().isMark())
        letters.chop(1);
    return letters.isEmpty() ? QChar() : letters.back().toLower();
}

} // namespace

QString TableText::handCaption(const QString &playerName)
{
    // Some languages join a word to a name by the letter it starts or ends with: French says
    // "Main d'Ana" but "Main de Paul", Swedish "Eriks hand" but "Lars hand". Their catalogues
    // say each in a text of its own; a name such as "Anders" is both.
    const QChar first = firstLetter(playerName);
    const QChar last = lastLetter(playerName);
    const bool vowelFirst = !first.isNull() && QStringLiteral("aeiouy").contains(first);
    const bool sibilantLast = !last.isNull() && QStringLiteral("sxz").contains(last);
    if (vowelFirst && sibilantLast) {
        //: The caption over the player's cards when the name starts with a vowel and ends in s,
        //: x or z ("Anders", "Inez"); %1 the player's name. Where the language says it as for
        //: any other name, the same.
        return QCoreApplication::translate("TableText", "%1's Hand",
                                           "before a vowel, after s, x or z")
            .arg(playerName);
    }
    if (vowelFirst) {
        //: The caption over the player's cards when the name starts with a vowel ("Ana"); %1
        //: the player's name. Where the language says it as before any other name, the same.
        return QCoreApplication::translate("TableText", "%1's Hand", "before a vowel")
            .arg(playerName);
    }
    if (sibilantLast) {
        //: The caption over the player's cards when the name ends in s, x or z ("Lars",
        //: "Max"); %1 the player's name. Where the language says it as after any other name,
        //: the same.
        return QCoreApplication::translate("TableText", "%1's Hand", "after s, x or z")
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
    if (const std::optional<int> form = pluralCount(moneyText)) {
        //: %1 a whole amount too large to count ("12345678901"), %2 the minimum bid. The form
        //: follows the amount as a count would.
        return QCoreApplication::translate(
                   "TableText", "You have %1 dollars left. Minimum Bid $%2. Place your Bid",
                   "whole", *form)
            .arg(moneyText, QString::number(MinimumBid));
    }
    //: %1 an amount with a fraction of a dollar ("484.5"); %2 the minimum bid.
    return QCoreApplication::translate("TableText",
                                       "You have %1 dollars left. Minimum Bid $%2. Place your Bid")
        .arg(moneyText, QString::number(MinimumBid));
}

QString TableText::welcomeBack(const QString &playerName)
{
    // The file keeps "Player" for a player who gave no name; the welcome says it in the player's
    // language.
    const QString name = playerName == unnamedPlayer()
                             //: The name of a player who gave none, as the welcome back says it:
                             //: "Welcome back Player".
                             ? QCoreApplication::translate("TableText", "Player", "unnamed")
                             : playerName;
    return QCoreApplication::translate("TableText", "Welcome back %1").arg(name);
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
