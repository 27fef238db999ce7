// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/menuwindow.h"
#include "platform/qtservices.h"

#include <memory>

namespace tv {

class TableWindow;
class TitleWindow;

// The program's windows, one instance of each, each loaded when first used. A window that its
// close box removes is made anew, as when first loaded, the next time it is shown.
class Program
{
public:
    // The program on the given services; the desktop's own when none are given.
    explicit Program(std::unique_ptr<Services> services = std::make_unique<QtServices>());
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // What the program sets up on the application before its first window: the font
    // substitutions and the accessibility layer its windows are read through. The tests' main
    // programs call it too, so that the tests run on what the program runs on.
    static void prepareDesktop();

    // Prepares the desktop and shows the first window: the title screen, or with a saved game
    // the table with that game loaded, as the Load dialog opens it. A saved game that does not
    // load is told to the player, and the title screen follows.
    void start(const QString &savedGame = {});

    Services &services() { return *m_services; }
    // The table window; the first use loads it.
    TableWindow &table();
    bool isTableLoaded() const { return m_table != nullptr; }

    void showTable();
    void showSaveDialog();
    void showLoadDialog();
    void showAbout();

private:
    // The window the keys go back to when a window of the menu hides: the table, once loaded.
    QWidget *home() const;
    bool openAtStart(const QString &savedGame);

    std::unique_ptr<Services> m_services;
    std::unique_ptr<TitleWindow> m_title;
    std::unique_ptr<TableWindow> m_table;
    // Declared after the table: the dialogs hold it, so they go first.
    MenuWindow m_saveDialog;
    MenuWindow m_loadDialog;
    MenuWindow m_aboutBox;
};

} // namespace tv
