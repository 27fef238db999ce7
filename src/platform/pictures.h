// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suit.h"

#include <QIcon>
#include <QString>

namespace tv {

// Reads a suit picture file by name from the working directory. When it is missing or cannot be
// read there, the installed copy in the shared picture folder is read instead, and failing that
// the built-in copy of the same picture is returned, so a card never loses its suit. A file that
// is the game's own picture is shown from the built-in copy, which carries a finer image for
// dense screens.
QIcon loadSuitPicture(const QString &fileName);

// The folder an installed program keeps its suit picture files in: share/tallyvine beside the
// program's own folder, games/ when installed. A program started from the desktop's menu runs in
// the home folder, where the files do not lie.
QString sharedPictureFolder();
// Points the lookup at another shared folder; an empty path restores the installed one.
void setSharedPictureFolder(const QString &folder);

// The program's own picture of a suit, compiled in: a 32 by 32 and a 16 by 16 image.
QIcon builtInSuitPicture(Suit suit);

// The program's own copy of a suit picture file ("misc34.ICO" to "misc37.ICO"); a null icon for
// any other name.
QIcon builtInPicture(const QString &fileName);

// Whether `bytes` are the very file the build writes under `fileName`: the game's own picture,
// not one the player put in its place.
bool isBuiltInPictureFile(const QString &fileName, const QByteArray &bytes);

} // namespace tv
