// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/amount.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace tv {

// Converts amounts between double and plain decimal text. Writing goes through scientific
// notation, which yields 15 significant digits and an exponent, then places the point by hand;
// reading checks each character itself before std::from_chars sees the text. Neither function
// reports an error: a text that cannot be read becomes 0, and an oversized value is cut to the
// largest amount.
QString writeAmount(double value)
{
    if (std::isnan(value))
        return QStringLiteral("0");
    // The largest amount whose 15-digit rounding still reads back as a finite number.
    constexpr double Largest = 1.79769313486231e308;
    // Rounded to 15 digits, the largest double, 1.7976931348623157e308, would become
    // 1.79769313486232e308, which readAmount turns into 0. Infinities are caught here too.
    if (std::fabs(value) > Largest)
        value = std::copysign(Largest, value);

    // Round to 15 significant digits, then spell the digits out in positional notation.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    const auto ePos = text.find('e');
    std::string mantissa = text.substr(0, ePos);
    const int exponent = std::stoi(text.substr(ePos + 1));

    const bool negative = mantissa.front() == '-';
    if (negative)
        mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa) {
        if (c != '.')
            digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // Negative zero also ends here, before its sign could be put back.
    if (digits == "0")
        return QStringLiteral("0");

    // The value is 0.d1d2d3... times 10^(exponent + 1).
    const int pointAt = exponent + 1;
    std::string out;
    // For 0.05, pointAt is -1 and one zero goes between "0." and "5"; for 500 it is 3 and "5"
    // gains two zeros; for 1234.5 it is 4 and "12345" is split after the fourth digit.
    if (pointAt <= 0) {
        out = "0." + std::string(static_cast<size_t>(-pointAt), '0') + digits;
    } else if (static_cast<size_t>(pointAt) >= digits.size()) {
        out = digits + std::string(static_cast<size_t>(pointAt) - digits.size(), '0');
    } else {
        out = digits.substr(0, static_cast<size_t>(pointAt)) + "." +
              digits.substr(static_cast<size_t>(pointAt));
    }
    if (negative)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

std::optional<double> amountValue(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    std::string plain;
    plain.reserve(static_cast<size_t>(trimmed.size()));
    bool sawDigit = false;
    bool sawPoint = false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (c == u'-' && i == 0) {
            plain += '-';
        } else if (c == u'.' && !sawPoint) {
            sawPoint = true;
            plain += '.';
        } else if (c >= u'0' && c <= u'9') {
            sawDigit = true;
            plain += static_cast<char>(c.unicode());
        } else {
            return std::nullopt;
        }
    }
    if (!sawDigit)
        return std::nullopt;

    double value = 0;
    const char *first = plain.data();
    const char *last = plain.data() + plain.size();
    // from_chars takes no leading "+" but does take "-"; a lone "." or "-." was refused above.
    const auto result = std::from_chars(first, last, value, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double readAmount(QStringView text)
{
    return amountValue(text).value_or(0);
}

namespace {

// The digits after the point of a plain decimal; none for any other text.
int decimalsOf(QStringView text)
{
    if (!amountValue(text))
        return 0;
    const QStringView trimmed = text.trimmed();
    const qsizetype point = trimmed.indexOf(u'.');
    return point < 0 ? 0 : int(trimmed.size() - point - 1);
}

// The value rounded to `decimals` places, through its exact decimal digits: a sum of two amounts
// is as far from the true sum as its last binary digit, far below the amounts' last decimal.
double roundedTo(double value, int decimals)
{
    // No double has a digit of its own beyond the 330th place; the value itself stands there.
    if (!std::isfinite(value) || decimals > 330)
        return value;
    std::string digits(400 + static_cast<size_t>(decimals), '\0');
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, decimals);
    double rounded = value;
    if (written.ec != std::errc() ||
        std::from_chars(digits.data(), written.ptr, rounded, std::chars_format::fixed).ec !=
            std::errc())
        return value;
    return rounded;
}

} // namespace

double addAmounts(QStringView first, QStringView second)
{
    return roundedTo(readAmount(first) + readAmount(second),
                     std::max(decimalsOf(first), decimalsOf(second)));
}

double subtractAmounts(QStringView first, QStringView second)
{
    return roundedTo(readAmount(first) - readAmount(second),
                     std::max(decimalsOf(first), decimalsOf(second)));
}

} // namespace tv
