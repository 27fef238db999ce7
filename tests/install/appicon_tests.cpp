// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon as makeappicon draws it for the icon theme: at the art's own sizes the
// heart's pixel art, between them the finest art scaled down, above 64 pixels the same heart drawn
// smooth at its own size, neither the art made blocky nor blurred up.
#include "suitartdata.h"

#include <QImage>
#include <QString>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QRgb Red = qRgb(255, 0, 0);
const QRgb Grey = qRgb(128, 128, 128);

QImage iconAt(int size)
{
    return QImage(QStringLiteral(TALLYVINE_ICON_DIR "/%1x%1/tallyvine.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

// The heart of the suit pictures at one of the sizes it is drawn in: 16, 32 or 64 pixels.
QImage heartArt(int size)
{
    for (const tv::suitart::Image &image : tv::suitart::pictures[0].images) {
        if (image.size == size)
            return QImage(reinterpret_cast<const uchar *>(image.pixels), size, size, size * 4,
                          QImage::Format_ARGB32)
                .copy();
    }
    return {};
}

using Region = std::function<bool(int x, int y)>;

// How well two regions of a size by size image agree: the pixels in both over those in either.
double overlap(int size, const Region &a, const Region &b)
{
    int both = 0;
    int either = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            both += a(x, y) && b(x, y);
            either += a(x, y) || b(x, y);
        }
    }
    return either ? double(both) / either : 0;
}

TEST(AppIcon, TheArtsOwnSizesAreTheHeartsPixelArt)
{
    for (const int size : {16, 32, 64}) {
        SCOPED_TRACE(size);
        const QImage icon = iconAt(size);
        const QImage art = heartArt(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        int differing = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = icon.pixel(x, y);
                differing += (qAlpha(pixel) ? pixel : 0) != art.pixel(x, y);
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

// 48 pixels is no whole multiple of the 32 or 64 pixel art: it is the 64 pixel drawing scaled
// down, not the 16 pixel one tripled, whose every 3 by 3 block is one colour.
TEST(AppIcon, ASizeBetweenTheArtsIsTheFinestArtScaledDown)
{
    const int size = 48;
    const QImage icon = iconAt(size);
    const QImage art = heartArt(64);
    ASSERT_EQ(icon.size(), QSize(size, size));
    int mixedBlocks = 0;
    for (int y = 0; y < size; y += 3) {
        for (int x = 0; x < size; x += 3) {
            bool uniform = true;
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i)
                    uniform = uniform && icon.pixel(x + i, y + j) == icon.pixel(x, y);
            }
            mixedBlocks += !uniform;
        }
    }
    EXPECT_GT(mixedBlocks, 40);
    // The same heart in the same place as the 64 pixel art's, a pixel showing where it is at
    // least half covered, and red where it is nearer the red than the grey.
    const auto artAt = [&](int x, int y) { return art.pixel(x * 64 / size, y * 64 / size); };
    const Region shown = [&](int x, int y) { return qAlpha(icon.pixel(x, y)) >= 128; };
    const Region red = [&](int x, int y) {
        return shown(x, y) && qRed(icon.pixel(x, y)) - qGreen(icon.pixel(x, y)) > 127;
    };
    EXPECT_GT(overlap(size, shown, [&](int x, int y) { return artAt(x, y) != 0; }), 0.9);
    EXPECT_GT(overlap(size, red, [&](int x, int y) { return artAt(x, y) == Red; }), 0.9);
}

TEST(AppIcon, LargeSizesAreDrawnSmoothAtTheirOwnSize)
{
    const QImage art = heartArt(64);
    for (const int size : {128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = iconAt(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        const int scale = size / 64;

        // The 64 pixel art enlarged pixel for pixel has no partly covered pixels and fills every
        // scale by scale block with one colour. Drawn at its own size, the heart's edge is one
        // antialiased pixel wide along an outline about 3 times the icon's width long; blurred up
        // from the art it would be `scale` pixels wide.
        int partlyCovered = 0;
        int mixedBlocks = 0;
        int otherColours = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = icon.pixel(x, y);
                partlyCovered += qAlpha(pixel) > 0 && qAlpha(pixel) < 255;
                // Red, grey and the blends of the two along the heart's edge over its shadow.
                if (qAlpha(pixel) >= 128) {
                    otherColours += qGreen(pixel) != qBlue(pixel) ||
                                    std::abs(qRed(pixel) + qGreen(pixel) - 255) > 3;
                }
                if (x % scale == 0 && y % scale == 0) {
                    bool uniform = true;
                    for (int j = 0; j < scale; ++j) {
                        for (int i = 0; i < scale; ++i)
                            uniform = uniform && icon.pixel(x + i, y + j) == pixel;
                    }
                    mixedBlocks += !uniform;
                }
            }
        }
        EXPECT_GT(partlyCovered, 2 * size);
        EXPECT_LT(partlyCovered, 5 * size);
        EXPECT_GT(mixedBlocks, 150);
        EXPECT_EQ(otherColours, 0);

        // The same heart and shadow in the same place as in the art, enlarged: a pixel shows
        // when it is at least half covered, and shows red when it is nearer the red than the grey.
        // The shadow, a thin crescent, agrees less closely than the whole.
        const Region shown = [&](int x, int y) { return qAlpha(icon.pixel(x, y)) >= 128; };
        const Region red = [&](int x, int y) {
            return shown(x, y) && qRed(icon.pixel(x, y)) - qGreen(icon.pixel(x, y)) > 127;
        };
        const Region shadow = [&](int x, int y) { return shown(x, y) && !red(x, y); };
        const auto artIs = [&](QRgb colour) -> Region {
            return [&, colour](int x, int y) { return art.pixel(x / scale, y / scale) == colour; };
        };
        const Region artShown = [&](int x, int y) { return art.pixel(x / scale, y / scale) != 0; };
        EXPECT_GT(overlap(size, shown, artShown), 0.95);
        EXPECT_GT(overlap(size, red, artIs(Red)), 0.95);
        EXPECT_GT(overlap(size, shadow, artIs(Grey)), 0.8);
    }
}

} // namespace
