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
// amount rule wherever it is counted. In a language that writes a decimal comma, an answer with
// one comma and no point is read with the comma as its point ("12,5" is 12.50, kept as "12.5");
// the point works there too.
std::optional<StoredValue> bidFromAnswer(const QString &answer, double money,
                                         const QLocale &language = QLocale::c());

} // namespace tv
