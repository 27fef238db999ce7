// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bidrule.h"

#include "support/helpers.h"

#include <gtest/gtest.h>
#include <optional>

namespace tv {
namespace {

struct BidAnswer
{
    const char *what;
    QString answer;
    double money;
    std::optional<StoredValue> bid; // nothing: refused, the prompt asks again
};

TEST(BidRule, WhatAnAnswerBecomes)
{
    const StoredValue minimum = StoredValue::whole(10);
    const BidAnswer cases[] = {
        {"empty", QString(), 500, minimum},
        {"no number", QStringLiteral("abc"), 500, minimum},
        {"zero", QStringLiteral("0"), 500, minimum},
        {"just below the minimum", QStringLiteral("9.99"), 500, minimum},
        {"negative", QStringLiteral("-20"), 500, minimum},
        {"the minimum", QStringLiteral("10"), 500, StoredValue::text(QStringLiteral("10"))},
        {"a fraction", QStringLiteral("12.5"), 500, StoredValue::text(QStringLiteral("12.5"))},
        {"spaces kept as typed", QStringLiteral("  25  "), 500,
         StoredValue::text(QStringLiteral("  25  "))},
        {"the whole bankroll", QStringLiteral("500"), 500,
         StoredValue::text(QStringLiteral("500"))},
        {"more than the bankroll", QStringLiteral("500.5"), 500, std::nullopt},
        {"the minimum with less money", QString(), 9.5, std::nullopt},
        // Too large a number for the program reads as 0, so it is the minimum bid.
        {"very long text", QString(10000, u'9'), 500, minimum},
        {"eleven digits", QStringLiteral("99999999999"), 500, std::nullopt},
    };
    for (const BidAnswer &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(bidFromAnswer(c.answer, c.money), c.bid);
    }
}

// A language that writes a decimal comma reads one at the prompt as well as the point; English
// keeps its rule, where a comma makes no number and so the minimum bid.
TEST(BidRule, ReadsTheDecimalCommaOfTheLanguage)
{
    struct Case
    {
        const char *language;
        const char *answer;
        std::optional<StoredValue> bid;
    };
    const StoredValue minimum = StoredValue::whole(10);
    const auto typed = [](const char *text) { return StoredValue::text(QString::fromUtf8(text)); };
    const Case cases[] = {
        {"de", "12,5", typed("12.5")},
        {"de", "12.5", typed("12.5")},
        {"de", " 20,25 ", typed(" 20.25 ")},
        {"de", "9,99", minimum},
        {"de", "1,000.5", minimum}, // a comma and a point: no number
        {"de", "1,2,3", minimum},
        {"de", "500,5", std::nullopt},
        {"fr", "12,5", typed("12.5")},
        {"pt_BR", "12,5", typed("12.5")},
        {"ru", "12,5", typed("12.5")},
        {"en", "12,5", minimum},
        {"en", "12.5", typed("12.5")},
        {"C", "12,5", minimum},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.answer);
        EXPECT_EQ(
            bidFromAnswer(QString::fromUtf8(c.answer), 500, QLocale(QLatin1String(c.language))),
            c.bid);
    }
}

} // namespace
} // namespace tv
