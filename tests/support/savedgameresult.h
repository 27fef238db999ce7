// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/savedgame.h"

#include <QString>

namespace tv {

// What the player is told of an operation on a saved game: the empty text for a success.
inline QString told(const SavedGameResult &result)
{
    return result ? result->message : QString();
}

} // namespace tv
