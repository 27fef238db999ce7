// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tv {

// The title screen numbers the four suit picture files its own way, unlike the table:
// 1 "misc35.ICO", 2 "misc36.ICO", 3 "misc37.ICO" and 4 "misc34.ICO". Any other number names no
// file and gives the empty text.
QString titleSuitFile(int suitNumber);

} // namespace tv
