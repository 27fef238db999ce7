// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/loadit.h"

#include "platform/appearance.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "savegame/directorylist.h"
#include "savegame/filechoice.h"
#include "savegame/filelist.h"
#include "savegame/opengame.h"
#include "table/tablewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tv {

Loadit::Loadit(TableWindow &table, Services &services, QWidget *parent)
    : QWidget(parent), m_table(table), m_services(services)
{
    setObjectName(QStringLiteral("loadit"));
    setWindowTitle(QStringLiteral("Load"));
    // An ordinary resizable window; resizing leaves the controls where they are.
    setWindowFlags(Qt::Window);
    setGeometry(twipsRect(1500, 1050, 4665, 4125));
    // The close box removes the dialog, so the next opening starts afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    connectControls();
}

void Loadit::createControls()
{
    // Created in the tab order: directory list, file list, name box, Load, Cancel.
    Dir1 = new DirectoryList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(twipsRect(240, 1080, 1935, 2055));

    File1 = new FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(twipsRect(2400, 1080, 1935, 2010));

    loadfile = new QLineEdit(QStringLiteral("*.sve"), this);
    loadfile->setObjectName(QStringLiteral("loadfile"));
    loadfile->setGeometry(twipsRect(240, 480, 4095, 375));
    loadfile->setFont(windowFont(MsSansSerif, 9.75));

    const QFont buttonFont = windowFont(MsSansSerif, 9.75, FontStyle::Bold);
    Command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("Load"),
                          twipsRect(720, 3480, 975, 495));
    Command1->setFont(buttonFont);
    Command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"),
                          twipsRect(2880, 3480, 975, 495));
    Command2->setFont(buttonFont);

    paintDialogBackground(this);
    QPalette white = loadfile->palette();
    white.setColor(QPalette::Base, colours::White);
    loadfile->setPalette(white);
    startInWorkingDirectory(Dir1, File1);
    nameFileChoice(Dir1, File1, loadfile);
}

void Loadit::connectControls()
{
    connectFileChoice(Dir1, File1, loadfile);
    connect(loadfile, &QLineEdit::returnPressed, this, &Loadit::load);
    connect(Command1, &QPushButton::clicked, this, &Loadit::load);
    connect(Command2, &QPushButton::clicked, this, &Loadit::cancel);
}

void Loadit::showEvent(QShowEvent *event)
{
    // A game saved since the last showing is listed.
    Dir1->refresh();
    File1->refresh();
    QWidget::showEvent(event);
}

void Loadit::load()
{
    const std::optional<QString> target = checkNameBox(loadfile, File1, m_services);
    if (!target)
        return;
    if (!openSavedGame(m_table, m_services, *target))
        return;
    // The dialog stays on view behind the welcome and the first bid until the first hand of
    // the loaded game is dealt.
    if (m_services.isEnding())
        return;
    leave();
}

void Loadit::cancel()
{
    leave();
}

void Loadit::leave()
{
    leaveFileChoice(this, &m_table);
}

} // namespace tv
