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

// A bid is read as the player's language writes numbers: the decimal comma and the group
// separator of a language that writes them, as Qt's locale reads them, and the decimal digits of
// any script in every language. English keeps its rule, where a comma makes no number and so the
// minimum bid.
TEST(BidRule, ReadsTheNumbersOfTheLanguage)
{
    struct Case
    {
        const char *language;
        QString answer;
        std::optional<StoredValue> bid; // on 500 dollars; nothing: the prompt asks again
    };
    const StoredValue minimum = StoredValue::whole(10);
    const auto typed = [](const char *text) { return StoredValue::text(QString::fromUtf8(text)); };
    const auto answer = [](const char *text) { return QString::fromUtf8(text); };
    // As each language writes a hundred thousand and a thousand and a half, whatever its Qt.
    const auto written = [](const char *language, double number) {
        return QLocale(QLatin1String(language)).toString(number, 'f', number == 1000.5 ? 1 : 0);
    };
    const Case cases[] = {
        {"de", answer("12,5"), typed("12.5")},
        {"de", answer("12.5"), typed("12.5")},
        {"de", answer(" 20,25 "), typed(" 20.25 ")},
        {"de", answer("9,99"), minimum},
        {"de", answer("100.000"), std::nullopt},
        {"de", answer("1.000"), std::nullopt},
        {"de", answer("10.000"), std::nullopt},
        {"de", answer("1.000,5"), std::nullopt},
        {"de", answer("1.00.000"), minimum}, // groups Qt does not take: no number
        {"de", answer("1,000.5"), minimum},  // a comma and a point: no number
        {"de", answer("1,2,3"), minimum},
        {"de", answer("500,5"), std::nullopt},
        {"de", answer("1e3"), minimum},
        {"de", answer("+50"), minimum},
        {"fr", answer("12,5"), typed("12.5")},
        {"fr", written("fr", 100000), std::nullopt},
        {"fr", written("fr", 1000.5), std::nullopt},
        {"pl", written("pl", 100000), std::nullopt},
        {"pt_BR", answer("12,5"), typed("12.5")},
        {"pt_BR", written("pt_BR", 100000), std::nullopt},
        {"ru", answer("12,5"), typed("12.5")},
        {"sv", written("sv", 100000), std::nullopt},
        {"ja", answer("１２．５"), typed("12.5")},
        {"ja", answer("５０"), typed("50")},
        {"ja", answer("１００００"), std::nullopt},
        {"ja", answer("　２５　"), typed(" 25 ")},
        {"en", answer("٥٠"), typed("50")},
        {"en", answer("१२"), typed("12")},
        {"en", answer("100.000"), typed("100.000")},
        {"en", answer("12,5"), minimum},
        {"en", answer("12.5"), typed("12.5")},
        {"en", answer("1,000"), minimum},
        {"C", answer("12,5"), minimum},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.answer.toStdString());
        EXPECT_EQ(bidFromAnswer(c.answer, 500, QLocale(QLatin1String(c.language))), c.bid);
    }
}

// A grouped answer within the money is the bid as the game writes it.
TEST(BidRule, AGroupedBidIsWrittenAsTheGameWritesAmounts)
{
    const QLocale german(QStringLiteral("de"));
    EXPECT_EQ(bidFromAnswer(QStringLiteral("1.000,5"), 5000, german),
              StoredValue::text(QStringLiteral("1000.5")));
    EXPECT_EQ(bidFromAnswer(QStringLiteral("100.000"), 200000, german),
              StoredValue::text(QStringLiteral("100000")));
}

} // namespace
} // namespace tv
