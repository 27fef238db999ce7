// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/amount.h"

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

double readAmount(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;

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
            // A later "-", a second point, an exponent or an inner space rejects the whole text;
            // no leading number is kept.
            return 0;
        }
    }
    if (!sawDigit)
        return 0;

    double value = 0;
    const char *first = plain.data();
    const char *last = plain.data() + plain.size();
    // from_chars takes no leading "+" but does take "-"; a lone "." or "-." was refused above.
    const auto result = std::from_chars(first, last, value, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return 0;
    return value;
}

} // namespace tv
