// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tv {

class TableWindow;

// What a screen reader reads on the table: each card slot one object that says its card, each
// figure said with its caption, and on both buttons a description that sums up the hand. The
// names are kept on the controls themselves and follow every write of the table; Qt tells a
// listening screen reader when one changes, and a name is set only when it does.

// Marks the table's controls once they all exist, and gives every slot its first name.
void prepareTableSpeech(TableWindow &table);

// Brings the names up to date after `control` changed (a rank label, a frame, a picture, a
// figure).
void speakTableChange(TableWindow &table, QWidget *control);

// Brings every slot's name and the hand up to date at once, after a deal has written them all.
void speakWholeTable(TableWindow &table);

} // namespace tv
