// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace tv {

// The four suits, in the order of their picture files: misc34 the heart, misc35 the club, misc36
// the spade and misc37 the diamond.
enum class Suit { Heart, Club, Spade, Diamond };

inline constexpr std::array<Suit, 4> AllSuits = {Suit::Heart, Suit::Club, Suit::Spade,
                                                 Suit::Diamond};

// The name of the picture file of a suit: "misc34.ICO" for the heart. The names come from the one
// list in assets/suits.cmake.
QString suitFile(Suit suit);

// The suit whose picture file a name is, in any case, as the desktops the files come from do not
// tell case apart: the heart for "misc34.ICO" or "MISC34.ico"; none for any other name.
std::optional<Suit> suitOfFile(QStringView fileName);

// The table's deal draws a suit as a whole number from 1 to 4, in the order of the files: 1 the
// heart, 2 the club, 3 the spade, 4 the diamond. The number also counts in the redeal rule.
Suit suitFromDraw(int number);
int suitDrawNumber(Suit suit);

// The title screen numbers the suits its own way: 1 the club ("misc35.ICO"), 2 the spade, 3 the
// diamond and 4 the heart ("misc34.ICO"). Any other number is no suit.
std::optional<Suit> titleSuit(int number);
// The picture file of a title number; the empty text for a number that is no suit.
QString titleSuitFile(int number);

} // namespace tv
