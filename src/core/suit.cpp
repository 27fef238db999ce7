// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/suit.h"

#include "core/suitfiles.h"

namespace tv {

// Maps suits to picture files, the deal's numbers and the title screen's. A suit's enum value
// indexes the generated list, so both must keep one order; this check compares only their lengths.
static_assert(std::size(generated::SuitFiles) == AllSuits.size(),
              "assets/suits.cmake lists one picture file for each suit");

QString suitFile(Suit suit)
{
    const auto index = static_cast<std::size_t>(suit);
    // A negative value wraps to a huge index, so one test covers both ends.
    if (index >= std::size(generated::SuitFiles))
        return {};
    return QLatin1String(generated::SuitFiles[index]);
}

Suit suitFromDraw(int number)
{
    // Checked in debug builds only, so callers must keep the range.
    Q_ASSERT(number >= 1 && number <= 4);
    return static_cast<Suit>(number - 1);
}

int suitDrawNumber(Suit suit)
{
    return static_cast<int>(suit) + 1;
}

std::optional<Suit> suitOfFile(QStringView fileName)
{
    for (const Suit suit : AllSuits) {
        if (fileName.compare(suitFile(suit), Qt::CaseInsensitive) == 0)
            return suit;
    }
    return std::nullopt;
}

std::optional<Suit> titleSuit(int number)
{
    // Not the enum's order: 4 is the heart here but the diamond in the deal.
    static constexpr Suit TitleOrder[] = {Suit::Club, Suit::Spade, Suit::Diamond, Suit::Heart};
    if (number < 1 || number > 4)
        return std::nullopt;
    return TitleOrder[number - 1];
}

QString titleSuitFile(int number)
{
    const std::optional<Suit> suit = titleSuit(number);
    return suit ? suitFile(*suit) : QString();
}

} // namespace tv
