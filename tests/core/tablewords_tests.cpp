// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tablewords.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

// Turns the result into UTF-8 so that it compares with plain literals and gtest prints it as text.
std::string str(const QString &text)
{
    return text.toStdString();
}

TEST(TableWords, RanksSuitsAndCards)
{
    // Runs parallel to the words below: the same index gives a rank as written and as spoken, and
    // the card loop further down uses both arrays again.
    const char *ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const char *words[] = {"ace",   "two",  "three", "four", "five",  "six", "seven",
                           "eight", "nine", "ten",   "jack", "queen", "king"};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(str(rankWords(QString::fromLatin1(ranks[i]))), words[i]);
    // Nothing the program writes, but said as it stands rather than lost.
    EXPECT_EQ(str(rankWords(u"11")), "11");

    struct Case
    {
        const char *file;
        const char *name;
    };
    // Pictures 34 to 37 give the four suits, whatever the case of the file name. 33 lies just
    // below that range and, like an empty name, gives no suit at all.
    const Case suits[] = {{"misc34.ICO", "Hearts"},
                          {"misc35.ICO", "Clubs"},
                          {"misc36.ICO", "Spades"},
                          {"misc37.ICO", "Diamonds"},
                          {"MISC36.ico", "Spades"},
                          {"misc33.ICO", ""},
                          {"", ""}};
    for (const Case &c : suits)
        EXPECT_EQ(str(suitPictureName(QString::fromLatin1(c.file))), c.name) << c.file;

    // Each card is a phrase of its own: every rank of every suit finds its own.
    const char *suitWords[] = {"hearts", "clubs", "spades", "diamonds"};
    // The suit's enum value is the index into suitWords, so the order of the words must follow the
    // order of the enum. With i = 0 and Suit::Heart the expected phrase is "ace of hearts".
    for (const Suit suit : AllSuits) {
        for (int i = 0; i < 13; ++i) {
            EXPECT_EQ(str(cardWords(QString::fromLatin1(ranks[i]), suit)),
                      std::string(words[i]) + " of " + suitWords[static_cast<int>(suit)]);
        }
    }
    // The rank alone where the suit is not known or the rank is no rank.
    EXPECT_EQ(str(cardWords(u"10", std::nullopt)), "ten");
    // A text that is no rank is returned alone even when a suit is given: "11", not "11 of
    // hearts".
    EXPECT_EQ(str(cardWords(u"11", Suit::Heart)), "11");
}

// The fields of a slot are its side, its number, whether it shows, whether it lies face down, then
// rank and suit. A slot that does not show gives no words at all. Face down comes before the card:
// the covered king of clubs is not named, and a covered slot without a rank is still "face down",
// not "empty".
TEST(TableWords, SlotSentences)
{
    struct Case
    {
        SlotView slot;
        const char *words;
    };
    const Case cases[] = {
        {{TableSide::Dealer, 2, true, false, "7", Suit::Heart}, "Dealer's card 2: seven of hearts"},
        {{TableSide::Player, 3, true, false, "A", Suit::Spade}, "Your card 3: ace of spades"},
        {{TableSide::Dealer, 1, true, true, "K", Suit::Club}, "Dealer's card 1: face down"},
        {{TableSide::Player, 1, true, false, "", std::nullopt}, "Your card 1: empty"},
        {{TableSide::Dealer, 1, true, true, "", std::nullopt}, "Dealer's card 1: face down"},
        // A hidden slot already holds its card, and must not tell it.
        {{TableSide::Player, 4, false, false, "Q", Suit::Diamond}, ""},
        {{TableSide::Dealer, 5, false, false, "2", Suit::Club}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(str(slotWords(c.slot)), c.words);
}

// Figures arrive as text and are repeated unchanged, so "484.5" keeps its decimal. Only 1 and -1
// take the singular "dollar"; 0 takes the plural. With an empty figure the caption stands alone,
// without colon or unit.
TEST(TableWords, FiguresWithTheirCaptions)
{
    struct Case
    {
        const char *caption;
        const char *figure;
        FigureUnit unit;
        const char *words;
    };
    const Case cases[] = {
        {"Player's total", "18", FigureUnit::None, "Player's total: 18"},
        {"Dealer's total", "0", FigureUnit::None, "Dealer's total: 0"},
        {"Player's total", "", FigureUnit::None, "Player's total"},
        {"Money left", "475", FigureUnit::Dollars, "Money left: 475 dollars"},
        {"Money left", "484.5", FigureUnit::Dollars, "Money left: 484.5 dollars"},
        {"Money left", "1", FigureUnit::Dollars, "Money left: 1 dollar"},
        {"Money left", "0", FigureUnit::Dollars, "Money left: 0 dollars"},
        {"Money left", "-1", FigureUnit::Dollars, "Money left: -1 dollar"},
        {"Pot", "50", FigureUnit::Dollars, "Pot: 50 dollars"},
        {"Pot", "", FigureUnit::Dollars, "Pot"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            str(figureWords(QString::fromLatin1(c.caption), QString::fromLatin1(c.figure), c.unit)),
            c.words);
}

// A hand holds the player's cards and total, a flag, then the dealer's cards and total. While the
// flag is true the sentence says what the dealer shows and leaves out the dealer's total, although
// the 9 is there in the data. When it is false the dealer's cards are listed with their total.
TEST(TableWords, HandSummaries)
{
    struct Case
    {
        HandView hand;
        const char *words;
    };
    const Case cases[] = {
        {{{"ten of spades", "two of clubs"}, "12", true, {"nine of spades"}, "9"},
         "Your cards: ten of spades, two of clubs; total 12. Dealer shows nine of spades."},
        {{{"ten of spades", "two of clubs", "ace of hearts"}, "13", true, {"nine of spades"}, "9"},
         "Your cards: ten of spades, two of clubs, ace of hearts; total 13. Dealer shows nine of "
         "spades."},
        {{{"ten of spades", "king of clubs"},
          "20",
          false,
          {"seven of hearts", "nine of spades", "two of clubs"},
          "18"},
         "Your cards: ten of spades, king of clubs; total 20. Dealer's cards: seven of hearts, "
         "nine of spades, two of clubs; total 18."},
        // Before the first deal the table holds no card to speak of.
        {{{}, "0", true, {}, "0"}, ""},
    };
    // The totals are taken as given and not added up from the cards. In the empty hand both are
    // "0", and the summary must still be empty rather than speak of a total.
    for (const Case &c : cases)
        EXPECT_EQ(str(handSummary(c.hand)), c.words);
}

TEST(TableWords, WhatTheReaderIsToldAsTheGameGoesOn)
{
    // drawnCard joins the sentence from slotWords to a total supplied by the caller: "Your card 3:
    // king of hearts" and "20" become one sentence with a semicolon between them.
    const SlotView third{TableSide::Player, 3, true, false, "K", Suit::Heart};
    EXPECT_EQ(str(TableText::drawnCard(slotWords(third), QStringLiteral("20"))),
              "Your card 3: king of hearts; total 20.");
    // The last slot with a total over 21: the announcement has the same form and adds no word
    // about the result.
    const SlotView fifth{TableSide::Player, 5, true, false, "A", Suit::Spade};
    EXPECT_EQ(str(TableText::drawnCard(slotWords(fifth), QStringLiteral("23"))),
              "Your card 5: ace of spades; total 23.");
    EXPECT_EQ(str(TableText::moneyAndPot(QStringLiteral("510"), QStringLiteral("20"))),
              "Money left: 510 dollars. Pot: 20 dollars.");
    // Each amount chooses its own unit, so one sentence can hold both "1 dollar" and "0 dollars".
    EXPECT_EQ(str(TableText::moneyAndPot(QStringLiteral("1"), QStringLiteral("0"))),
              "Money left: 1 dollar. Pot: 0 dollars.");
    EXPECT_EQ(str(TableText::defaultBid(QStringLiteral("30"))), "Default bid: 30 dollars.");
}

} // namespace
} // namespace tv
