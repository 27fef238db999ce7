// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/titlesuits.h"

namespace tv {

QString titleSuitFile(int suitNumber)
{
    static constexpr const char *Files[] = {"misc35.ICO", "misc36.ICO", "misc37.ICO", "misc34.ICO"};
    // Checked before the lookup: 0 would read index -1 and 5 would read index 4, past the end.
    if (suitNumber < 1 || suitNumber > 4)
        return {};
    return QLatin1String(Files[suitNumber - 1]);
}

} // namespace tv
