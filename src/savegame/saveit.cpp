// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/saveit.h"

#include "core/savedgame.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "savegame/directorylist.h"
#include "savegame/filechoice.h"
#include "savegame/filelist.h"
#include "table/tablewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tv {

Saveit::Saveit(TableWindow &table, Services &services, QWidget *parent)
    : QWidget(parent), m_table(table), m_services(services)
{
    setObjectName(QStringLiteral("saveit"));
    setWindowTitle(QStringLiteral("Save"));
    // A fixed tool window: small caption with a close box, no task-bar entry, no resizing.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setGeometry(twipsRect(1440, 750, 4620, 4050));
    setFixedSize(size());
    // The close box removes the dialog, so the next opening starts afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    connectControls();
}

void Saveit::createControls()
{
    // Created in the tab order: directory list, file list, name box, Save, Cancel.
    Dir1 = new DirectoryList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(twipsRect(240, 1080, 1935, 1830));

    File1 = new FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(twipsRect(2400, 1080, 1935, 1815));

    savefile = new QLineEdit(QStringLiteral("*.sve"), this);
    savefile->setObjectName(QStringLiteral("savefile"));
    savefile->setGeometry(twipsRect(240, 360, 4095, 375));

    command = makeButton(this, QStringLiteral("command"), QStringLiteral("Save"),
                         twipsRect(600, 3240, 1215, 495));
    Command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"),
                          twipsRect(2760, 3240, 1215, 495));

    paintDialogBackground(this);
    startInWorkingDirectory(Dir1, File1);
    nameFileChoice(Dir1, File1, savefile);
}

void Saveit::connectControls()
{
    connectFileChoice(Dir1, File1, savefile);
    connect(savefile, &QLineEdit::returnPressed, this, &Saveit::save);
    connect(command, &QPushButton::clicked, this, &Saveit::save);
    connect(Command2, &QPushButton::clicked, this, &Saveit::cancel);
}

void Saveit::showEvent(QShowEvent *event)
{
    // A game saved by the other dialog or another program since the last showing is listed.
    Dir1->refresh();
    File1->refresh();
    QWidget::showEvent(event);
}

void Saveit::save()
{
    const std::optional<QString> target = checkNameBox(savefile, File1, m_services);
    if (!target)
        return;
    const QString error = writeSavedGameFile(*target, m_table.playerName(), m_table.moneyText());
    if (!error.isEmpty()) {
        // The dialog stays open, so the player can pick another name or folder.
        m_services.message(QStringLiteral("The game was not saved.\n") + error);
        return;
    }
    leave();
}

void Saveit::cancel()
{
    leave();
}

void Saveit::leave()
{
    leaveFileChoice(this, &m_table);
}

} // namespace tv
