// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pictures.h"

#include "suitartdata.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <vector>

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

// The built-in pictures never change: each is made once while the application lives, and
// given back with it, while the pixmaps can still be freed.
std::vector<QIcon> &builtInIcons()
{
    static std::vector<QIcon> icons;
    if (icons.empty()) {
        for (int i = 0; i < suitart::pictureCount; ++i)
            icons.push_back(iconOf(suitart::pictures[i]));
        qAddPostRoutine([] { builtInIcons().clear(); });
    }
    return icons;
}

const QIcon &builtInIcon(int index)
{
    return builtInIcons()[static_cast<std::size_t>(index)];
}

} // namespace

QIcon builtInSuitPicture(Suit suit)
{
    const int index = static_cast<int>(suit);
    if (index < 0 || index >= suitart::pictureCount)
        return {};
    return builtInIcon(index);
}

QIcon builtInPicture(const QString &fileName)
{
    for (int i = 0; i < suitart::pictureCount; ++i) {
        if (fileName == QLatin1String(suitart::pictures[i].fileName))
            return builtInIcon(i);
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
