// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace tv {

// Amounts (the money, the pot, a bid) and totals live as text in the table's labels.

// Plain decimal text with at most 15 significant digits: never an exponent, no trailing zeros
// after the point, no point when whole, "-" for a negative number, "0" for zero (and for -0).
// An infinity is written as the largest amount that reads back, of its sign, and a NaN as "0".
QString writeAmount(double value);

// An empty text reads as 0. A plain decimal (optional spaces around, an optional leading "-",
// digits with at most one "." and at least one digit) reads as its value. Any other text, and a
// plain decimal too large for a double, reads as 0.
double readAmount(QStringView text);

// The value of a plain decimal as readAmount() takes it; nothing for the empty text, any other
// text and a plain decimal too large for a double. A saved game's money must be one.
std::optional<double> amountValue(QStringView text);

// The sum and the difference of two amounts as they are written, rounded to the decimals the two
// carry ("484.5" carries one, "500" and any text that is no plain decimal none), so that no error
// of binary fractions shows: "500" less "490.01" is 9.99, not 9.99000000000001.
double addAmounts(QStringView first, QStringView second);
double subtractAmounts(QStringView first, QStringView second);

} // namespace tv
