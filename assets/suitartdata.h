// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The suit pictures as compiled into the program. makeicons writes the data from the same
// descriptions it draws the picture files from, so the two cannot drift apart.
namespace tv::suitart {

// One image of a picture: size by size pixels, row by row from the top, each 0xAARRGGBB and
// either fully transparent (0) or fully opaque.
struct Image
{
    int size;
    const std::uint32_t *pixels;
};

// The images of one picture file, the 32 by 32 one first, and the name of that file.
struct Picture
{
    const char *fileName;
    Image images[2];
};

// Heart, club, spade and diamond, in this order.
extern const Picture pictures[];
extern const int pictureCount;

} // namespace tv::suitart
