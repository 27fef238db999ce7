// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tablewords.h"

#include <QString>

class QLabel;
class QWidget;

namespace tv {

// How the windows' controls are read by a screen reader, through Qt's accessibility layer. A
// window marks its controls once, when it makes them; the marks change nothing on the screen.
// Names that change with the game are kept current by the window that writes the controls.

// The control is read as one object, by its accessible name: a screen reader meets none of the
// controls inside it (a card slot, whose rank labels and picture its name already says).
void readAsOneObject(QWidget *control);

// The control is read as part of another control's name (a caption said with its figure, a
// letter of a word said whole), so it is left out of the accessible tree.
void readWithin(QWidget *control);

// The label is read as a figure with its caption, "Money left: 475 dollars", and carries the
// figure's number as its accessible value. Its name follows its text without further work.
void readAsFigure(QLabel *label, const QString &caption, FigureUnit unit);

// Set a control's accessible name or description only when it differs: Qt tells a listening
// screen reader of every call, changed or not.
void updateAccessibleName(QWidget *control, const QString &name);
void updateAccessibleDescription(QWidget *control, const QString &description);

// Names a suit picture box after the file its picture was read from: "Hearts" for
// "misc34.ICO".
void nameSuitPicture(QLabel *box, const QString &fileName);
// The suit of the picture a box was last named after; none before it was, or for a file that is
// no suit's.
std::optional<Suit> suitOfPicture(const QLabel *box);

// Tells a listening screen reader that a figure's value changed.
void announceValueChange(QLabel *figure);

// From now on, a screen reader hears nothing of a control while it is not visible, and hears of
// it afresh when it shows; a control that shows or hides says so, so that a reader that read it
// while hidden reads it again; a line edit's text is read as one run of text. Call once, before
// the first window is made.
void holdBackEventsOfHiddenControls();

// Has a listening screen reader say the words at once, for the reader alone: nothing on the
// screen changes. They are said as the object under the focus in the window (`window` or the
// window it is in) tells of a new description; where-am-I still reads its own. Orca stops what
// it is saying to say them, so they follow what the player hears of a focus change, never come
// just before it. Costs nothing while no screen reader listens.
void announce(QWidget *window, const QString &words);

// The window's description is said as the window first becomes active: a screen reader reads
// it there while no control of the window has the focus. Orca 48 no longer does, so from Qt 6.8
// on the description is also announced then, once. Call once, as the window is made.
void sayDescriptionAsItOpens(QWidget *window);

} // namespace tv
