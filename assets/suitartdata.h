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

// The images of one picture, the 32 by 32 one first, then the 16 by 16 one, both as the picture
// file holds them, and the 64 by 64 one that only the compiled copy carries, for dense screens;
// the name of that file, and the file's bytes as the build writes it, by which the program knows
// its own file from a picture of the player's under the same name.
struct Picture
{
    const char *fileName;
    Image images[3];
    const unsigned char *fileBytes;
    int fileSize;
};

// Heart, club, spade and diamond, in this order.
extern const Picture pictures[];
extern const int pictureCount;

} // namespace tv::suitart
