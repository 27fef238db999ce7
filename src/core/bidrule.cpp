// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bidrule.h"

#include "core/handrules.h"

namespace tv {

std::optional<StoredValue> bidFromAnswer(const QString &answer, double money)
{
    StoredValue bid = StoredValue::text(answer);
    if (answer.isEmpty() || bid.toNumber() < MinimumBid)
        bid = StoredValue::whole(MinimumBid);
    if (bid.toNumber() > money)
        return std::nullopt;
    return bid;
}

} // namespace tv
