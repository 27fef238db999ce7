// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handrules.h"

namespace tv {

// Values the cards, totals a side, judges the hand, settles it against the dealer and draws new
// deals. handTotal() gets each slot's value from cardValue() and lowers aces where needed;
// handStanding() reads both the total and the lowered values it returns. dealHand() redraws until
// needsRedeal() accepts. Nothing is kept between calls.
QString rankText(int rank)
{
    switch (rank) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(rank);
    }
}

int cardValue(QStringView rank)
{
    if (rank == u"A")
        return 11;
    if (rank == u"J" || rank == u"Q" || rank == u"K")
        return 10;
    bool ok = false;
    const int number = rank.toInt(&ok);
    return ok && number >= 2 && number <= 10 ? number : 0;
}

HandTotal handTotal(const Side &side)
{
    HandTotal result;
    const auto sum = [&] {
        int total = 0;
        for (int i = 0; i < SlotCount; ++i) {
            if (side.counted[i])
                total += result.values[i];
        }
        return total;
    };
    // Uncounted slots get a value too, though sum() skips them.
    for (int i = 0; i < SlotCount; ++i)
        result.values[i] = cardValue(side.ranks[i]);
    result.total = sum();
    // Stops as soon as the total fits: A, A, 9 is 31, the first ace makes it 21 and the second
    // stays 11.
    for (int i = 0; i < SlotCount && result.total > TwentyOne; ++i) {
        if (side.counted[i] && side.ranks[i] == u"A") {
            result.values[i] = 1;
            result.total = sum();
        }
    }
    return result;
}

HandStanding handStanding(const HandTotal &player)
{
    // A, K, 5 softens to 1 + 10 + 5, so its first two make 11 and it is no natural.
    if (player.values[0] + player.values[1] == TwentyOne)
        return HandStanding::Natural;
    if (player.total > TwentyOne)
        return HandStanding::Bust;
    return HandStanding::Open;
}

Outcome settlement(int playerTotal, int dealerTotal)
{
    // Must come before the comparison, or 18 against 16 would count as PlayerHigher.
    if (dealerTotal < DealerStandsOn)
        return Outcome::DealerShort;
    if (dealerTotal > TwentyOne)
        return Outcome::DealerBust;
    // The player's total is not checked for a bust here; handStanding() does that.
    if (playerTotal > dealerTotal)
        return Outcome::PlayerHigher;
    if (playerTotal == dealerTotal)
        return Outcome::Push;
    return Outcome::DealerHigher;
}

bool needsRedeal(const Deal &deal)
{
    for (int p = 0; p < SlotCount; ++p) {
        const int key = deal.player[p].key();
        for (int q = p + 1; q < SlotCount; ++q) {
            if (key == deal.player[q].key())
                return true;
        }
        // Player slot 1 meets every dealer slot; player slot i (i > 1) dealer slots i+1 to 5.
        for (int d = p == 0 ? 0 : p + 1; d < SlotCount; ++d) {
            if (key == deal.dealer[d].key())
                return true;
        }
    }
    return false;
}

Deal dealHand(const std::function<int(int)> &drawWhole)
{
    Deal deal;
    do {
        // Each pass overwrites all ten cards and takes twenty numbers, in this fixed order.
        for (int i = 0; i < SlotCount; ++i) {
            deal.dealer[i].suit = suitFromDraw(drawWhole(4));
            deal.player[i].suit = suitFromDraw(drawWhole(4));
            deal.dealer[i].rank = drawWhole(13);
            deal.player[i].rank = drawWhole(13);
        }
        ++deal.draws;
    } while (needsRedeal(deal));
    return deal;
}

} // namespace tv
