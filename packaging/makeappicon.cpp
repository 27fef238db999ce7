// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's application icon from the heart of the suit pictures, at every size the
// icon theme asks for: makeappicon OUTDIR SIZE... writes OUTDIR/SIZExSIZE/tallyvine.png.
//
// The sizes of the suit pictures' heart (16, 32 and 64 pixels) are that pixel art itself, crisp.
// A size between them is the 64 pixel art scaled down, smoothly, so it keeps the finest drawing
// (the 16 pixel art tripled would be a 48 pixel icon of 16 pixel steps). Larger sizes would come
// out blocky from the art, so they are drawn from an outline of the same heart, smooth at their
// own resolution.
#include "suitartdata.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

// Above this size the icon is drawn from the outline rather than from the pixel art.
constexpr int LargestPixelArt = 64;

QImage imageOf(const tv::suitart::Image &image)
{
    return QImage(reinterpret_cast<const uchar *>(image.pixels), image.size, image.size,
                  image.size * 4, QImage::Format_ARGB32)
        .copy();
}

// The heart at `size` pixels from the pixel art: the art of that size, or the 64 pixel art
// scaled down to it.
QImage pixelArtHeartAt(int size)
{
    const tv::suitart::Image *largest = nullptr;
    for (const tv::suitart::Image &image : tv::suitart::pictures[0].images) {
        if (image.size == size)
            return imageOf(image);
        if (!largest || image.size > largest->size)
            largest = &image;
    }
    if (!largest || size < 1)
        return {};
    return imageOf(*largest).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The heart of the 64 pixel art (assets/heart.txt) as an outline in that picture's coordinates,
// mirror symmetric about its middle line x = 31: two round lobes whose arcs meet in the notch on
// the middle line, and from each lobe's widest point a curve down to the tip. The figures were
// fitted so that the outline runs through the steps of the art's edge.
QPainterPath heartOutline()
{
    const double middle = 31;
    const QPointF lobeCentre(19.6, 18.2); // of the left lobe
    const double radius = 13.7;
    const QPointF tip(middle, 57.4);
    // The left side's curve: it leaves the tip at about 45 degrees and meets the lobe going
    // straight up, along the circle, so that the edge has no corner there.
    const QPointF tipControl(28.1, 54.1);
    const QPointF sideControl(lobeCentre.x() - radius, 36.4);

    const QRectF leftLobe(lobeCentre.x() - radius, lobeCentre.y() - radius, 2 * radius, 2 * radius);
    const QRectF rightLobe = leftLobe.translated(2 * (middle - lobeCentre.x()), 0);
    const auto mirrored = [&](QPointF p) { return QPointF(2 * middle - p.x(), p.y()); };
    // Where the left lobe's circle crosses the middle line, in Qt's degrees (counter-clockwise
    // from the right); the arcs run clockwise, over the tops of the lobes.
    const double notch = std::acos((middle - lobeCentre.x()) / radius) * 180 / std::numbers::pi;

    QPainterPath path(tip);
    path.cubicTo(tipControl, sideControl, QPointF(leftLobe.left(), lobeCentre.y()));
    path.arcTo(leftLobe, 180, notch - 180);
    path.arcTo(rightLobe, 180 - notch, notch - 180);
    path.cubicTo(mirrored(sideControl), mirrored(tipControl), tip);
    path.closeSubpath();
    return path;
}

// The heart drawn from its outline at `size` pixels, in the art's colours: red, over a grey
// shadow that is the same heart moved 3 art pixels right and down, on a transparent ground.
QImage outlinedHeartAt(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    const QPainterPath heart = heartOutline();
    painter.fillPath(heart.translated(3, 3), QColor(128, 128, 128));
    painter.fillPath(heart, QColor(255, 0, 0));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage heartAt(int size)
{
    return size > LargestPixelArt ? outlinedHeartAt(size) : pixelArtHeartAt(size);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: makeappicon OUTDIR SIZE...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QImage icon = heartAt(size);
        if (icon.isNull()) {
            std::fprintf(stderr, "makeappicon: no icon of size %s\n", argv[i]);
            return 1;
        }
        const QString folder = QStringLiteral("%1/%2x%2").arg(out).arg(size);
        const QString path = folder + QStringLiteral("/tallyvine.png");
        if (!QDir().mkpath(folder) || !icon.save(path, "PNG")) {
            std::fprintf(stderr, "makeappicon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
