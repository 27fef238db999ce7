// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as an amount, and any number written as one: reading gives a finite number, and
// what is written reads back as that number to 15 significant digits, then writes the same.
#include "core/amount.h"
#include "fuzzcheck.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstring>

using namespace tv;

namespace {

bool isPlainAmountText(const QString &text)
{
    if (text.isEmpty())
        return false;
    qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!(c.isDigit() && c.unicode() < 128) && i != point)
            return false;
    }
    if (text.size() == start)
        return false;
    if (point >= 0 &&
        (text.endsWith(QLatin1Char('0')) || point == start || point == text.size() - 1))
        return false;
    return text != QLatin1String("-0");
}

void checkWritten(double value)
{
    const QString written = writeAmount(value);
    FUZZ_REQUIRE(isPlainAmountText(written));
    const double back = readAmount(written);
    FUZZ_REQUIRE(std::isfinite(back));
    FUZZ_REQUIRE(writeAmount(back) == written);
    if (std::isfinite(value))
        FUZZ_REQUIRE(std::fabs(back - value) <= std::fabs(value) * 1e-14);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const double value = readAmount(text);
    FUZZ_REQUIRE(std::isfinite(value));
    checkWritten(value);

    // The same bytes as a number of any kind, NaN and infinities included.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkWritten(raw);
    }
    return 0;
}
