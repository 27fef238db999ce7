// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace tv {

class TableWindow;

// What the table's menu commands open; the table itself handles New Game and the default bid.
struct MenuCommands
{
    std::function<void()> showSaveDialog;
    std::function<void()> showLoadDialog;
    std::function<void()> showAbout;
    std::function<void()> exitProgram;
};

// Builds the table's menu bar: File (New Game, Save Game, Load Game, Exit), Options with the
// Default Bid submenu of 10 to 90, and About... as a command on the bar itself.
void createMenus(TableWindow &table, const MenuCommands &commands);

} // namespace tv
