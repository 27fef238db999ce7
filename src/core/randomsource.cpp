// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/randomsource.h"

#include <algorithm>
#include <chrono>

namespace tv {

void RandomSource::reseedFromClock()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count();
    // Nanoseconds since midnight (UTC): the time of day at full resolution. The day itself is
    // mixed in as well, so that two runs at the same time of day on other days differ too.
    constexpr std::int64_t day = 86'400'000'000'000LL;
    const auto ofDay = static_cast<std::uint64_t>(sinceEpoch % day);
    const auto days = static_cast<std::uint64_t>(sinceEpoch / day);
    std::seed_seq seq{static_cast<std::uint32_t>(ofDay), static_cast<std::uint32_t>(ofDay >> 32),
                      static_cast<std::uint32_t>(days)};
    m_engine.seed(seq);
}

double RandomSource::draw()
{
    // 53 random bits: every double in [0, 1) with that spacing, never 1.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

int wholeFromDraw(double draw, int n)
{
    return std::clamp(static_cast<int>(draw * n) + 1, 1, n);
}

} // namespace tv
