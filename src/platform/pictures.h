// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suit.h"

#include <QIcon>
#include <QString>

namespace tv {

// Reads a suit picture file by name from the working directory, where a player may put
// pictures of their own. When it is missing or cannot be read there, the built-in copy of the same
// picture is returned, so a card never loses its suit. A file that is the game's own picture is
// shown from the built-in copy, which carries a finer image for dense screens.
QIcon loadSuitPicture(const QString &fileName);

// The program's own picture of a suit, compiled in: a 32 by 32 and a 16 by 16 image.
QIcon builtInSuitPicture(Suit suit);

// The program's own copy of a suit picture file ("misc34.ICO" to "misc37.ICO"); a null icon for
// any other name.
QIcon builtInPicture(const QString &fileName);

// Whether `bytes` are the very file the build writes under `fileName`: the game's own picture,
// not one the player put in its place.
bool isBuiltInPictureFile(const QString &fileName, const QByteArray &bytes);

} // namespace tv
