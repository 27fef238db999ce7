// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace tv {

class Services;
class TableWindow;

// Opens the saved game at `path` at the table, as the Load dialog does: the whole file is read
// and checked first, and a file that cannot be loaded is told to the player, naming the file and
// the fault, and changes nothing on the table. A game that loads takes the table's name and money
// and remembers the file, and the table welcomes the player back and deals; that returns once the
// first hand is dealt, or the program is ending. `beforeWelcome` runs once the file has been read
// and checked, before the table takes the game (the command line shows the table then). Returns
// whether the game was loaded.
bool openSavedGame(TableWindow &table, Services &services, const QString &path,
                   const std::function<void()> &beforeWelcome = {});

} // namespace tv
