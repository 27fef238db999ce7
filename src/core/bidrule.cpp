// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bidrule.h"

#include "core/amount.h"
#include "core/handrules.h"

#include <cmath>

namespace tv {

namespace {

// The answer with every decimal digit the Unicode standard knows as its ASCII digit ("٥٠", and
// the full-width "５０" an input method types, are 50), and the full-width forms of the other
// ASCII characters, the point, the comma and the minus among them, as those characters.
QString withAsciiDigits(const QString &answer)
{
    QString read;
    read.reserve(answer.size());
    for (const char32_t character : answer.toUcs4()) {
        if (QChar::category(character) == QChar::Number_DecimalDigit)
            read += QLatin1Char(char('0' + QChar::digitValue(character)));
        else if (character >= 0xFF01 && character <= 0xFF5E)
            read += QLatin1Char(char(character - 0xFEE0));
        else if (character == 0x3000)
            read += QLatin1Char(' '); // the ideographic space
        else
            read.append(QStringView(QChar::fromUcs4(character)));
    }
    return read;
}

bool writesDecimalComma(const QLocale &language)
{
    return language.decimalPoint() == QLatin1String(",");
}

// The answer as the language writes a number with its group separator ("100.000" in German),
// read as Qt's locale reads it; nothing for an answer without one, for one whose groups Qt does
// not take, and for anything but digits, the language's separators and a leading minus (Qt
// would read an exponent or "inf" too).
std::optional<double> groupedNumber(const QString &answer, const QLocale &language)
{
    const QString text = answer.trimmed();
    const QString group = language.groupSeparator();
    // A language that groups with a space of some width also reads the plain space its
    // players type.
    const bool spaceGroups = group.size() == 1 && group.front().isSpace();
    bool grouped = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView rest = QStringView(text).mid(i);
        if (rest.front().isDigit() && rest.front().unicode() < 0x80)
            continue;
        if (i == 0 && (rest.startsWith(u'-') || rest.startsWith(language.negativeSign())))
            continue;
        if (rest.startsWith(language.decimalPoint()))
            continue;
        if (rest.startsWith(group) || (spaceGroups && rest.front().isSpace())) {
            grouped = true;
            continue;
        }
        return std::nullopt;
    }
    bool read = false;
    const double value = grouped ? language.toDouble(text, &read) : 0;
    if (!read || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The answer with its decimal comma written as the game's point ("12,5" is "12.5"), where the
// language writes one, and its groups read away ("1.000,5" is "1000.5"); a point that cannot
// group digits there stays the point it was ("12.5"). Any other language keeps the English
// rule.
QString withGamesPoint(const QString &answer, const QLocale &language)
{
    if (!writesDecimalComma(language))
        return answer;
    if (const std::optional<double> number = groupedNumber(answer, language))
        return writeAmount(*number);
    if (answer.count(QLatin1Char(',')) != 1 || answer.contains(QLatin1Char('.')))
        return answer;
    QString read = answer;
    read.replace(QLatin1Char(','), QLatin1Char('.'));
    return read;
}

} // namespace

std::optional<StoredValue> bidFromAnswer(const QString &answer, double money,
                                         const QLocale &language)
{
    StoredValue bid = StoredValue::text(withGamesPoint(withAsciiDigits(answer), language));
    if (answer.isEmpty() || bid.toNumber() < MinimumBid)
        bid = StoredValue::whole(MinimumBid);
    if (bid.toNumber() > money)
        return std::nullopt;
    return bid;
}

} // namespace tv
