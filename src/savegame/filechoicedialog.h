// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QLineEdit;
class QPushButton;

namespace tv {

class DirectoryList;
class FileList;
class TableWindow;
class Services;

// The Save and Load dialogs: a folder list, a file list, a name box and two buttons on dark
// green. Save writes the player's name and the money into a saved-game file from a small tool
// window that stays beside the table; Load reads a saved-game file onto the table from a window
// with an ordinary frame. The buttons only hide the dialog, so it keeps its folder, pattern and
// name for the next time; its close box removes it (MenuWindow, which shows both).
class FileChoiceDialog : public QWidget
{
    Q_OBJECT

public:
    enum class Mode { Save, Load };

    FileChoiceDialog(Mode mode, TableWindow &table, Services &services, QWidget *parent = nullptr);

    // Saves or loads the file named in the name box: the action button, and Enter in the box.
    void act();
    // Hides the dialog: the Cancel button.
    void cancel();

    DirectoryList *directoryList() const { return m_directoryList; }
    FileList *fileList() const { return m_fileList; }
    QLineEdit *nameBox() const { return m_nameBox; }
    QPushButton *actionButton() const { return m_actionButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void connectControls();
    // Runs the name check on the name box. A pattern goes to the file list and an invalid name is
    // told to the player; both give nothing. Otherwise the box shows the completed name and the
    // full path of the file to write or read comes back.
    std::optional<QString> checkedTarget();
    bool save(const QString &target);
    bool load(const QString &target);

    const Mode m_mode;
    TableWindow &m_table;
    Services &m_services;
    DirectoryList *m_directoryList = nullptr;
    FileList *m_fileList = nullptr;
    QLineEdit *m_nameBox = nullptr;
    QPushButton *m_actionButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

} // namespace tv
