// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/opengame.h"

#include "core/savedgame.h"
#include "platform/services.h"
#include "table/tablewindow.h"

#include <QCoreApplication>

namespace tv {

bool openSavedGame(TableWindow &table, Services &services, const QString &path,
                   const std::function<void()> &beforeWelcome)
{
    // Nothing on the table changes, the remembered file included, before the whole file has
    // been read and checked.
    SavedGame game;
    if (const SavedGameResult error = readSavedGameFile(path, &game)) {
        services.message(
            QCoreApplication::translate("FileChoiceDialog", "The game was not loaded.\n%1")
                .arg(error->message));
        return false;
    }
    if (beforeWelcome)
        beforeWelcome();
    table.loadGame(path, game.name, game.money.toText());
    return true;
}

} // namespace tv
