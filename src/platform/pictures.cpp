// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPixmap>

namespace tv {

namespace {

// The bytes of the icon file read last at each path, and the icon they made.
struct ReadIcon
{
    QByteArray bytes;
    QIcon icon;
};

QIcon decodeIcon(const QByteArray &bytes, const QByteArray &format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    QIcon icon;
    const int count = std::max(reader.imageCount(), 1);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// Every image of an icon file; a null icon when the file is missing or holds no readable image.
// The file is read at every use, so a picture put in, replaced or taken away shows with the next
// card; only turning the same bytes into images again is spared, which costs far more than the
// deal the picture is for. The game's own picture file, byte for byte (as the build writes it
// into its run folder), is shown from the built-in copy, which has the same 32 and 16 pixel
// images and a 64 pixel one besides, so it is as sharp on a dense screen.
QIcon readIconFile(const QString &path, const QString &fileName)
{
    // Only the file of that very name counts, never one found by adding a format's suffix.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (isBuiltInPictureFile(fileName, bytes))
        return builtInPicture(fileName);
    static QHash<QString, ReadIcon> lastRead;
    // Given back with the application, while the pixmaps can still be freed.
    if (lastRead.isEmpty())
        qAddPostRoutine([] { lastRead.clear(); });
    ReadIcon &last = lastRead[path];
    if (last.bytes != bytes || bytes.isEmpty())
        last = {bytes, decodeIcon(bytes, QFileInfo(path).suffix().toLower().toLatin1())};
    return last.icon;
}

} // namespace

QIcon loadSuitPicture(const QString &fileName)
{
    const QIcon icon = readIconFile(fileName, fileName);
    return icon.isNull() ? builtInPicture(fileName) : icon;
}

} // namespace tv
