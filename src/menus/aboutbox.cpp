// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/aboutbox.h"

#include "platform/appearance.h"
#include "platform/controls.h"

#include <QLabel>
#include <QPushButton>

namespace tv {

AboutBox::AboutBox(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Readme"));
    setWindowTitle(QStringLiteral("About..."));
    setGeometry(twipsRect(1515, 660, 5100, 4935));
    setOpaqueBackground(this, colours::AboutPurple);
    setFont(windowFont(TimesNewRoman, 14.25));

    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Tallyvine"),
                       twipsRect(1440, 120, 2175, 1095), windowFont(Playbill, 48),
                       Qt::AlignLeft | Qt::AlignTop);
    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Ver 1.0"),
                       twipsRect(2160, 1080, 735, 255), windowFont(MsSansSerif, 9.75),
                       Qt::AlignLeft | Qt::AlignTop);
    setTextColour(Label2, colours::White);

    Command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("Close"),
                          twipsRect(1920, 3960, 1335, 615));
    Command1->setFont(windowFont(TimesNewRoman, 12, FontStyle::Bold));
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

} // namespace tv
