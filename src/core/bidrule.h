// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/storedvalue.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace tv {

// What an answer to the bid prompt becomes, given the money the player has left: the bid, or
// nothing when the money does not cover it and the prompt asks again. An empty answer, one that
// is no number (it reads as 0) and one below the minimum bid are all the minimum bid, a whole
// 10; any other answer is kept as the text it was typed as, spaces and all, and read by the
// amount rule wherever it is counted.
//
// The answer is read as the player's language writes numbers. In every language a decimal digit
// of any script, the full-width ones an input method types among them, is its digit ("１２．５" is
// "12.5"). In a language that writes a decimal comma, an answer with one comma and no point is
// read with the comma as its point ("12,5" is 12.50, kept as "12.5"); an answer with the
// language's group separator is read as Qt's locale for the language reads it ("100.000" in
// German is "100000", "1.000,5" is "1000.5"), and a point that cannot be a group separator
// there stays the decimal point ("12.5" is 12.5). English, and any language that writes a
// decimal point, keeps the amount rule alone.
std::optional<StoredValue> bidFromAnswer(const QString &answer, double money,
                                         const QLocale &language = QLocale::c());

} // namespace tv
