// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/amount.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace tv {
namespace {

// A value and its expected text. The test turns the result into a std::string, so EXPECT_EQ
// compares the characters and not the pointers.
struct WriteCase
{
    double value;
    const char *text;
};

TEST(AmountText, WritesPlainDecimalWithFifteenSignificantDigits)
{
    // Rounding to fifteen digits hides binary error: 0.1 + 0.2 is held as 0.30000000000000004 and
    // comes out as 0.3. Whole numbers lose digits too: 123456789012345678 keeps 123456789012346
    // and is filled up with zeros. Negative zero has no sign, and NaN is written as 0.
    const WriteCase cases[] = {
        {500, "500"},
        {0, "0"},
        {-0.0, "0"},
        {500 - 15.5, "484.5"},
        {489.9 + 20.2, "510.1"},
        {0.1 + 0.2, "0.3"},
        {31, "31"},
        {-20, "-20"},
        {1e20, "100000000000000000000"},
        {1.5e-7, "0.00000015"},
        {123456789012345678.0, "123456789012346000"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(writeAmount(c.value).toStdString(), c.text) << "value " << c.value;
}

TEST(AmountText, NeverWritesAnExponentOrInfinity)
{
    // Infinity must come out as a finite number in plain digits, close to the largest double. An
    // exponent would not survive the way back, since readAmount takes "1e3" as 0.
    const QString huge = writeAmount(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(huge.contains(u'e'));
    EXPECT_FALSE(huge.contains(QLatin1String("inf")));
    EXPECT_GT(readAmount(huge), 1.7e308);
    EXPECT_TRUE(writeAmount(-std::numeric_limits<double>::infinity()).startsWith(u'-'));
}

struct ReadCase
{
    const char *text;
    double value;
};

TEST(AmountText, ReadsPlainDecimalsAndAnythingElseAsZero)
{
    // Outer white space, a leading minus and a point with digits on just one side are accepted.
    // Anything else makes the whole text 0, not its leading part: "12abc" gives 0, not 12.
    const ReadCase cases[] = {
        {"", 0},        {"500", 500}, {"484.5", 484.5}, {"  25  ", 25}, {"-20", -20},
        {"15.5", 15.5}, {"5.", 5},    {".5", 0.5},      {"-0", 0},      {"007", 7},
        {"abc", 0},     {"1,000", 0}, {"1e3", 0},       {"nan", 0},     {"inf", 0},
        {"12abc", 0},   {"   ", 0},   {"+5", 0},        {"1.2.3", 0},   {".", 0},
        {"-", 0},       {"--5", 0},   {"5-", 0},        {"1 000", 0},   {"\t7\n", 7},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readAmount(QString::fromLatin1(c.text)), c.value) << "text '" << c.text << "'";
}

TEST(AmountText, ReadsTooLargeANumberAsZeroAndNeverNaN)
{
    // Four hundred nines exceed the largest double, about 1.8e308, and must give 0 instead of
    // infinity. NaN would fail as well, because it equals nothing.
    const QString tooLarge = QString(400, u'9');
    EXPECT_EQ(readAmount(tooLarge), 0);
    EXPECT_EQ(readAmount(QString(10000, u'x')), 0);
}

// A sum or a difference carries the decimals of its two amounts as written, so that what is
// written shows no error of binary fractions.
TEST(AmountText, SumsAndDifferencesKeepTheDecimalsOfTheirAmounts)
{
    struct Case
    {
        const char *first;
        char sign;
        const char *second;
        const char *written;
    };
    // In plain doubles 500 - 490.01 leaves a tail after 9.99. The result 1000000000000.09 uses all
    // fifteen digits that writeAmount keeps.
    const Case cases[] = {
        {"500", '-', "490.01", "9.99"},
        {"762", '-', "761.99", "0.01"},
        {"489.9", '+', "20.2", "510.1"},
        {"0.1", '+', "0.2", "0.3"},
        {"500", '-', "15.5", "484.5"},
        {"9.99", '+', "0.01", "10"},
        {"  25.50 ", '-', "25.5", "0"},
        {"100", '-', "  12.125  ", "87.875"},
        {"1000000000000.1", '-', "0.01", "1000000000000.09"},
        {"500", '+', "abc", "500"},
        {"", '-', "10", "-10"},
        {"1.7e308", '+', "1", "1"}, // no amount, read as 0
    };
    for (const Case &c : cases) {
        const QString first = QString::fromLatin1(c.first);
        const QString second = QString::fromLatin1(c.second);
        // Both functions take the texts, because a double no longer tells how many decimals were
        // written.
        const double result =
            c.sign == '+' ? addAmounts(first, second) : subtractAmounts(first, second);
        EXPECT_EQ(writeAmount(result).toStdString(), c.written)
            << c.first << ' ' << c.sign << ' ' << c.second;
    }
}

TEST(AmountText, WhatIsWrittenReadsBack)
{
    // Exact equality is right here: each value has at most fifteen significant digits, and so many
    // survive the way through text.
    for (double value : {0.0, 10.0, 484.5, 510.1, 1e15, 0.000001, -7.25, 123456.789})
        EXPECT_EQ(readAmount(writeAmount(value)), value) << value;
}

} // namespace
} // namespace tv
