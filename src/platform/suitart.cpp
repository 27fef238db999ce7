// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pictures.h"

#include "suitartdata.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>

namespace tv {

namespace {

QIcon iconOf(const suitart::Picture &picture)
{
    QIcon icon;
    for (const suitart::Image &image : picture.images) {
        // The data is constant and outlives the program, but copy() keeps the icon independent
        // of where the pixels live.
        const QImage pixels(reinterpret_cast<const uchar *>(image.pixels), image.size, image.size,
                            image.size * 4, QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(pixels.copy()));
    }
    return icon;
}

} // namespace

QIcon builtInSuitPicture(Suit suit)
{
    const int index = static_cast<int>(suit);
    if (index < 0 || index >= suitart::pictureCount)
        return {};
    return iconOf(suitart::pictures[index]);
}

QIcon builtInPicture(const QString &fileName)
{
    for (int i = 0; i < suitart::pictureCount; ++i) {
        if (fileName == QLatin1String(suitart::pictures[i].fileName))
            return iconOf(suitart::pictures[i]);
    }
    return {};
}

bool isBuiltInPictureFile(const QString &fileName, const QByteArray &bytes)
{
    for (int i = 0; i < suitart::pictureCount; ++i) {
        const suitart::Picture &picture = suitart::pictures[i];
        if (fileName == QLatin1String(picture.fileName))
            return bytes ==
                   QByteArray::fromRawData(reinterpret_cast<const char *>(picture.fileBytes),
                                           picture.fileSize);
    }
    return false;
}

} // namespace tv
