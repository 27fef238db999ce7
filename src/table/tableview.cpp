// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/tableview.h"

#include <QFrame>
#include <QLabel>

namespace tv {

bool isShown(const QWidget *control)
{
    // isVisible() would be false for every control until the window itself is shown.
    return !control->isHidden();
}

QColor backColour(const QWidget *control)
{
    return control->palette().color(QPalette::Window);
}

bool isFaceDown(const QLabel *rank)
{
    return !isShown(rank);
}

std::optional<int> nextHiddenSlot(const TableView::Slots &frames)
{
    // Slots 1 and 2 stay on view through every hand, so the search skips them.
    for (int i = 3; i <= SlotCount; ++i) {
        if (!isShown(frames[i]))
            return i;
    }
    return std::nullopt;
}

Side playerSide(const TableView &table)
{
    Side side;
    for (int i = 1; i <= SlotCount; ++i) {
        // The deal writes ranks into hidden slots too, so counted must keep those out of the
        // total.
        side.ranks[i - 1] = table.playerRank[i]->text();
        side.counted[i - 1] = i <= 2 || isShown(table.playerSlot[i]);
    }
    return side;
}

Side dealerSide(const TableView &table)
{
    Side side;
    for (int i = 1; i <= SlotCount; ++i) {
        side.ranks[i - 1] = table.dealerRank[i]->text();
        // The hole card's frame stays shown while face down, so its rank label decides.
        if (i == 1)
            side.counted[0] = !isFaceDown(table.dealerRank[1]);
        else
            side.counted[i - 1] = i == 2 || isShown(table.dealerSlot[i]);
    }
    return side;
}

} // namespace tv
