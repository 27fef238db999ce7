// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace tv {

class DirectoryList;
class FileList;
class TableWindow;
class Services;

// The Save dialog: writes the player's name and the money into a saved-game file. A small tool
// window that stays open beside the table; its buttons only hide it, so it keeps its folder,
// pattern and name for the next time, while its close box removes it.
class Saveit : public QWidget
{
    Q_OBJECT

public:
    Saveit(TableWindow &table, Services &services, QWidget *parent = nullptr);

    // Handlers.
    void save();   // command, and Enter in savefile
    void cancel(); // Command2

    // Controls.
    DirectoryList *Dir1 = nullptr;
    FileList *File1 = nullptr;
    QLineEdit *savefile = nullptr;
    QPushButton *command = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Hides the dialog and gives the activation back to the table.
    void leave();
    void createControls();
    void connectControls();

    TableWindow &m_table;
    Services &m_services;
};

} // namespace tv
