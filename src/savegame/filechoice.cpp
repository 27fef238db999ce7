// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/filechoice.h"

#include "core/namecheck.h"
#include "platform/appearance.h"
#include "platform/services.h"
#include "savegame/directorylist.h"
#include "savegame/filelist.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

namespace tv {

void paintDialogBackground(QWidget *dialog)
{
    // Pins each direct child to the application's palette for its class, because a child otherwise
    // inherits the green set below; a control added later would get it.
    for (QWidget *control : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->setPalette(QApplication::palette(control));
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, colours::DialogGreen);
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
}

void startInWorkingDirectory(DirectoryList *directories, FileList *files)
{
    // Set directly, since setPath() emits no pathChanged() when the directory list already stands
    // on that folder.
    files->setDirectory(QDir::currentPath());
    directories->setPath(QDir::currentPath());
}

void nameFileChoice(DirectoryList *directories, FileList *files, QLineEdit *nameBox)
{
    nameBox->setAccessibleName(QStringLiteral("File name"));
    directories->setAccessibleName(QStringLiteral("Folders"));
    files->setAccessibleName(QStringLiteral("Files"));
}

void leaveFileChoice(QWidget *dialog, QWidget *table)
{
    // Hiding is not closing, so a dialog with WA_DeleteOnClose survives with its folder and name.
    dialog->hide();
    if (table->isVisible())
        table->activateWindow();
}

void connectFileChoice(DirectoryList *directories, FileList *files, QLineEdit *nameBox)
{
    // Call once for each dialog: a second call would double both connections.
    QObject::connect(directories, &DirectoryList::pathChanged, files, &FileList::setDirectory);
    QObject::connect(files, &FileList::fileClicked, nameBox, &QLineEdit::setText);
}

std::optional<QString> checkNameBox(QLineEdit *nameBox, FileList *files, Services &services)
{
    // The name is checked against the file list's folder, not the directory list's.
    const NameCheck check = checkName(nameBox->text(), files->directory());
    switch (check.outcome) {
    case NameCheck::Outcome::Pattern:
        files->setPattern(check.boxText);
        return std::nullopt;
    case NameCheck::Outcome::Invalid:
        services.message(QStringLiteral("Invalid File Name"));
        return std::nullopt;
    case NameCheck::Outcome::Target:
        // setText() moves the cursor and clears the undo history, so an unchanged name is left
        // alone.
        if (nameBox->text() != check.boxText)
            nameBox->setText(check.boxText);
        return check.target;
    }
    // Reached only by an outcome outside the three cases, which counts as no target.
    return std::nullopt;
}

} // namespace tv
