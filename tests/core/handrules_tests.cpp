// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handrules.h"

#include <gtest/gtest.h>
#include <set>

namespace tv {

void PrintTo(Outcome outcome, std::ostream *out)
{
    static constexpr const char *Names[] = {"DealerShort", "DealerBust", "PlayerHigher", "Push",
                                            "DealerHigher"};
    *out << Names[static_cast<int>(outcome)];
}

void PrintTo(HandStanding standing, std::ostream *out)
{
    static constexpr const char *Names[] = {"Open", "Natural", "Bust"};
    *out << Names[static_cast<int>(standing)];
}

namespace {

Side sideOf(std::initializer_list<const char *> shown,
            std::initializer_list<const char *> hidden = {})
{
    Side side;
    int i = 0;
    for (const char *rank : shown) {
        side.ranks[i] = QString::fromLatin1(rank);
        side.counted[i++] = true;
    }
    for (const char *rank : hidden)
        side.ranks[i++] = QString::fromLatin1(rank);
    return side;
}

TEST(HandRules, RankTextsAndCardValues)
{
    const char *texts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const int values[] = {11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10};
    for (int rank = 1; rank <= 13; ++rank) {
        EXPECT_EQ(rankText(rank), QLatin1String(texts[rank - 1]));
        EXPECT_EQ(cardValue(rankText(rank)), values[rank - 1]);
    }
    EXPECT_EQ(cardValue(u""), 0);
    EXPECT_EQ(cardValue(u"1"), 0);
    EXPECT_EQ(cardValue(u"11"), 0);
}

struct TotalCase
{
    Side side;
    int total;
};

TEST(HandRules, HandTotalLowersAcesOneByOneInSlotOrder)
{
    const TotalCase cases[] = {
        {sideOf({"A", "A"}), 12},       {sideOf({"A", "A", "9"}), 21},
        {sideOf({"A", "5", "K"}), 16},  {sideOf({"9", "A", "A", "5"}), 16},
        {sideOf({"K", "Q", "5"}), 25},  {sideOf({"K", "9"}, {"A"}), 19},
        {sideOf({"", ""}), 0},          {sideOf({"A", "A", "A", "A", "A"}), 15},
        {sideOf({"10", "6", "A"}), 17},
    };
    for (const auto &c : cases)
        EXPECT_EQ(handTotal(c.side).total, c.total) << c.side.ranks[0].toStdString() << "...";
}

TEST(HandRules, SofteningStopsAtTwentyOneAndLeavesLaterAcesHigh)
{
    const HandTotal aa9 = handTotal(sideOf({"A", "A", "9"}));
    EXPECT_EQ(aa9.values[0], 1);
    EXPECT_EQ(aa9.values[1], 11);
    // An uncounted ace is never lowered.
    Side hidden = sideOf({"K", "Q"}, {"A"});
    EXPECT_EQ(handTotal(hidden).values[2], 11);
}

TEST(HandRules, HandStandsByItsCards)
{
    const struct
    {
        Side side;
        HandStanding standing;
    } cases[] = {
        {sideOf({"A", "K"}), HandStanding::Natural},
        {sideOf({"10", "A"}), HandStanding::Natural},
        {sideOf({"A", "A"}), HandStanding::Open},
        // 21 in three cards is no natural.
        {sideOf({"5", "6", "K"}), HandStanding::Open},
        // The third card lowers nothing here, but a softened first ace spoils the natural.
        {sideOf({"A", "K", "5"}), HandStanding::Open},
        {sideOf({"K", "Q", "2"}), HandStanding::Bust},
        // A card not yet counted cannot bust the hand.
        {sideOf({"K", "Q"}, {"5"}), HandStanding::Open},
        {sideOf({"2", "3", "4", "5", "6"}), HandStanding::Open},
        {sideOf({"2", "3", "4", "5", "K"}), HandStanding::Bust},
    };
    for (const auto &c : cases)
        EXPECT_EQ(handStanding(handTotal(c.side)), c.standing)
            << c.side.ranks[0].toStdString() << " " << c.side.ranks[1].toStdString() << "...";
}

TEST(HandRules, SettlementOfAHeldHand)
{
    const struct
    {
        int player;
        int dealer;
        Outcome outcome;
    } cases[] = {
        // A dealer still under 17 after five cards wins whatever the player holds.
        {20, 16, Outcome::DealerShort},
        {10, 16, Outcome::DealerShort},
        {12, 2, Outcome::DealerShort},
        // Standing on 17 to 21, the higher total wins and equal totals push.
        {18, 17, Outcome::PlayerHigher},
        {17, 17, Outcome::Push},
        {16, 17, Outcome::DealerHigher},
        {21, 21, Outcome::Push},
        {20, 21, Outcome::DealerHigher},
        // Over 21 the dealer is bust, even against a lower total.
        {4, 22, Outcome::DealerBust},
        {21, 26, Outcome::DealerBust},
    };
    for (const auto &c : cases)
        EXPECT_EQ(settlement(c.player, c.dealer), c.outcome)
            << "player " << c.player << ", dealer " << c.dealer;
}

TEST(HandRules, TableSuitFiles)
{
    EXPECT_EQ(suitFile(suitFromDraw(1)), QLatin1String("misc34.ICO"));
    EXPECT_EQ(suitFile(suitFromDraw(4)), QLatin1String("misc37.ICO"));
}

// Every pair of slots: player p with player q, player p with dealer d; which of them the redeal
// rule compares.
TEST(HandRules, RedealComparesExactlyTheTwentyOnePairs)
{
    std::set<std::pair<int, int>> playerPairs;
    std::set<std::pair<int, int>> playerDealerPairs;
    for (int p = 1; p <= 5; ++p) {
        for (int q = p + 1; q <= 5; ++q)
            playerPairs.insert({p, q});
    }
    const int firstDealer[] = {0, 1, 3, 4, 5, 6};
    for (int p = 1; p <= 5; ++p) {
        for (int d = firstDealer[p]; d <= 5; ++d)
            playerDealerPairs.insert({p, d});
    }
    ASSERT_EQ(playerPairs.size() + playerDealerPairs.size(), 21u);

    // Give every card its own key, then make two of them equal.
    const auto distinct = [] {
        Deal deal;
        for (int i = 0; i < 5; ++i) {
            deal.player[i] = {i + 1, Suit::Heart}; // keys 2..6
            deal.dealer[i] = {i + 6, Suit::Heart}; // keys 7..11
        }
        return deal;
    };
    EXPECT_FALSE(needsRedeal(distinct()));
    for (int p = 1; p <= 5; ++p) {
        for (int q = 1; q <= 5; ++q) {
            if (p == q)
                continue;
            Deal deal = distinct();
            deal.player[q - 1] = deal.player[p - 1];
            EXPECT_TRUE(needsRedeal(deal)) << "player " << p << " and player " << q;
        }
        for (int d = 1; d <= 5; ++d) {
            Deal deal = distinct();
            deal.dealer[d - 1] = deal.player[p - 1];
            EXPECT_EQ(needsRedeal(deal), playerDealerPairs.count({p, d}) == 1)
                << "player " << p << " and dealer " << d;
        }
    }
    // The dealer's cards are never compared with each other.
    Deal twins = distinct();
    twins.dealer[0] = twins.dealer[1];
    EXPECT_FALSE(needsRedeal(twins));
    // Different cards with equal keys redeal all the same: an ace of clubs (draw number 2) and a 2
    // of hearts (draw number 1).
    Deal sameKey = distinct();
    sameKey.player[0] = {1, Suit::Club};
    sameKey.dealer[4] = {2, Suit::Heart};
    EXPECT_TRUE(needsRedeal(sameKey));
}

TEST(HandRules, DealDrawsInSlotOrderUntilTheRuleIsMet)
{
    // First deal: all cards alike, so it is redealt; the second deal draws from a counter.
    int drawn = 0;
    std::vector<int> order;
    const Deal deal = dealHand([&](int n) {
        ++drawn;
        order.push_back(n);
        if (drawn <= 20)
            return 1;
        // Second deal: player ranks 1..5 with suit 1, dealer ranks 9..13 with suit 4.
        const int index = (drawn - 21) % 4;
        const int slot = (drawn - 21) / 4;
        switch (index) {
        case 0:
            return 4; // dealer's suit
        case 1:
            return 1; // player's suit
        case 2:
            return 9 + slot; // dealer's rank
        default:
            return 1 + slot; // player's rank
        }
    });
    EXPECT_EQ(deal.draws, 2);
    ASSERT_EQ(order.size(), 40u);
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], i % 4 < 2 ? 4 : 13) << "draw " << i;
    EXPECT_EQ(deal.player[4].rank, 5);
    EXPECT_EQ(deal.dealer[0].rank, 9);
    EXPECT_EQ(deal.dealer[0].suit, Suit::Diamond);
}

} // namespace
} // namespace tv
