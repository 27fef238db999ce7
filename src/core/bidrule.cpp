// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bidrule.h"

#include "core/handrules.h"

namespace tv {

namespace {

// The answer with its decimal comma written as the game's point, where the language writes one.
QString withGamesPoint(const QString &answer, const QLocale &language)
{
    if (language.decimalPoint() != QLatin1String(",") || answer.count(QLatin1Char(',')) != 1 ||
        answer.contains(QLatin1Char('.')))
        return answer;
    QString read = answer;
    read.replace(QLatin1Char(','), QLatin1Char('.'));
    return read;
}

} // namespace

std::optional<StoredValue> bidFromAnswer(const QString &answer, double money,
                                         const QLocale &language)
{
    StoredValue bid = StoredValue::text(withGamesPoint(answer, language));
    if (answer.isEmpty() || bid.toNumber() < MinimumBid)
        bid = StoredValue::whole(MinimumBid);
    if (bid.toNumber() > money)
        return std::nullopt;
    return bid;
}

} // namespace tv
