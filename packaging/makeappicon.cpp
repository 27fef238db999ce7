// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's application icon from the heart of the suit pictures, at every size the
// icon theme asks for: makeappicon OUTDIR SIZE... writes OUTDIR/SIZExSIZE/tallyvine.png.
//
// Each size is drawn from the largest heart of the suit pictures (16, 32 or 64 pixels) that it is
// a whole multiple of, enlarged pixel for pixel, so the pixel art stays crisp at every size and the
// large sizes come from the finely drawn 64 pixel heart rather than from the 32 pixel one.
#include "suitartdata.h"

#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstdlib>

namespace {

QImage imageOf(const tv::suitart::Image &image)
{
    return QImage(reinterpret_cast<const uchar *>(image.pixels), image.size, image.size,
                  image.size * 4, QImage::Format_ARGB32)
        .copy();
}

// The largest heart image whose size divides `size`, enlarged to it without smoothing.
QImage heartAt(int size)
{
    const tv::suitart::Image *best = nullptr;
    for (const tv::suitart::Image &image : tv::suitart::pictures[0].images) {
        if (size % image.size == 0 && (!best || image.size > best->size))
            best = &image;
    }
    if (!best)
        return {};
    return imageOf(*best).scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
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
            std::fprintf(stderr, "makeappicon: no heart image divides %s\n", argv[i]);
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
