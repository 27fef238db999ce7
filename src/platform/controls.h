// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QMenuBar;
class QPushButton;
class QWidget;

namespace tv {

// Layouts are given in twips; 15 twips make one logical pixel (1440 twips an inch at 96 logical
// pixels an inch). Qt's high-DPI scaling enlarges the whole layout on dense screens.
constexpr int twips(int value)
{
    return value / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

// The object name of an element of a control array: its slot in parentheses, "dealer1(3)".
QString indexed(const char *name, int index);

// A plain-text label at a place in twips; transparent unless given a background.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                  const QFont &font, Qt::Alignment alignment);

// A push button at a place in twips. It is neither a default nor an autodefault button, so
// Enter in its window does not press it; Return or Enter on the button itself, while it has the
// focus, presses it as Space does.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &place);

// F10 in the menu bar's window opens the bar's first menu, as on other desktops' programs;
// the arrows then move through the menus.
void openMenusWithF10(QMenuBar *bar);

} // namespace tv
