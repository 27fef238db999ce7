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

// The Load dialog: reads a saved-game file onto the table and welcomes the player back. An
// ordinary window; its buttons only hide it, so it keeps its folder, pattern and name for the
// next time, while its close box removes it.
class Loadit : public QWidget
{
    Q_OBJECT

public:
    Loadit(TableWindow &table, Services &services, QWidget *parent = nullptr);

    // Handlers.
    void load();   // Command1, and Enter in loadfile
    void cancel(); // Command2

    // Controls.
    DirectoryList *Dir1 = nullptr;
    FileList *File1 = nullptr;
    QLineEdit *loadfile = nullptr;
    QPushButton *Command1 = nullptr;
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
