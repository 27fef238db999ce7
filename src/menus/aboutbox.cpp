// SPDX-License-Identifier: GPL-3.0-or-later
#include "menus/aboutbox.h"

#include "core/version.h"
#include "platform/appearance.h"
#include "platform/controls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace tv {

namespace {

// Every word the About box shows, in one place.
namespace words {
constexpr const char *Caption = QT_TRANSLATE_NOOP("AboutBox", "About...");
constexpr const char *Title = "Tallyvine";
//: %1 the game's version ("1.0"), after an abbreviation of "version".
constexpr const char *Version = QT_TRANSLATE_NOOP("AboutBox", "Ver %1");
constexpr const char *Close = QT_TRANSLATE_NOOP("AboutBox", "Close");
// The version as the box shows it: "Ver 1.0".
QString version()
{
    return QCoreApplication::translate("AboutBox", Version).arg(QLatin1String(TALLYVINE_VERSION));
}
// What a screen reader says as the box opens, for the reader alone: its title and version.
QString spoken()
{
    //: %1 the game's name, %2 its version as the box shows it ("Ver 1.0").
    return QCoreApplication::translate("AboutBox", "%1, %2.").arg(QLatin1String(Title), version());
}
} // namespace words

} // namespace

// A dialog of its window's to the window manager (on X11 only a dialog's or a tool window's
// parent is told to it), with the buttons of an ordinary window.
AboutBox::AboutBox(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Readme"));
    setWindowTitle(QCoreApplication::translate("AboutBox", words::Caption));
    setGeometry(twipsRect(1515, 660, 5100, 4935));
    // A tiling compositor would otherwise stretch the box over half the screen.
    setFixedSize(size());
    setOwnGround(this, colours::AboutPurple);
    setFont(windowFont(TimesNewRoman, 14.25));

    m_titleLabel = makeLabel(this, QStringLiteral("Label1"), QLatin1String(words::Title),
                             twipsRect(1440, 120, 2175, 1095), windowFont(Playbill, 48),
                             Qt::AlignLeft | Qt::AlignTop);
    m_versionLabel =
        makeLabel(this, QStringLiteral("Label2"), words::version(), twipsRect(2160, 1080, 735, 255),
                  windowFont(MsSansSerif, 9.75), Qt::AlignLeft | Qt::AlignTop);
    setTextColour(m_versionLabel, colours::White);

    m_closeButton = makeButton(this, QStringLiteral("Command1"),
                               QCoreApplication::translate("AboutBox", words::Close),
                               twipsRect(1920, 3960, 1335, 615));
    m_closeButton->setFont(windowFont(TimesNewRoman, 12, FontStyle::Bold));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
    // A screen reader says a window's description as the window opens.
    setAccessibleDescription(words::spoken());
}

} // namespace tv
