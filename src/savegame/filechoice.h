// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class QLineEdit;
class QWidget;

namespace tv {

class DirectoryList;
class FileList;
class Services;

// The steps the Save and Load dialogs share: their lists, their name box and the name check.

// Both dialogs stand on dark green, while their lists, name box and buttons keep the
// platform's own colours. Call once the controls exist.
void paintDialogBackground(QWidget *dialog);

// Both lists start at the program's working directory.
void startInWorkingDirectory(DirectoryList *directories, FileList *files);

// The name box and both lists are named for a screen reader, which has no caption to read
// beside them.
void nameFileChoice(DirectoryList *directories, FileList *files, QLineEdit *nameBox);

// Hides the dialog and gives the keys back to the table: a desktop left to itself may activate
// no window at all when the dialog hides right after a message closed over it.
void leaveFileChoice(QWidget *dialog, QWidget *table);

// The file list follows the directory list, and a file clicked in it is named in the name box.
void connectFileChoice(DirectoryList *directories, FileList *files, QLineEdit *nameBox);

// Runs the name check on the name box. A pattern goes to the file list and an invalid name is
// told to the player; both give nothing. Otherwise the box shows the completed name and the full
// path of the file to write or read comes back.
std::optional<QString> checkNameBox(QLineEdit *nameBox, FileList *files, Services &services);

} // namespace tv
