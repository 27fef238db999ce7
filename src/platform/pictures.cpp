// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace tv {

namespace {

QString g_sharedFolder;

// Every image of an icon file; a null icon when the file is missing or holds no readable image.
// The game's own picture file, byte for byte, is shown from the built-in copy, which has the same
// 32 and 16 pixel images and a 64 pixel one besides: an installed game, which finds its files in
// the shared folder, is then as sharp on a dense screen as a build that finds none.
QIcon readIconFile(const QString &path, const QString &fileName)
{
    // QImageReader given a missing file goes on to try the name with each format's suffix added
    // ("misc34.ICO.png", ...); only the file of that very name counts.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (isBuiltInPictureFile(fileName, bytes))
        return builtInPicture(fileName);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLower().toLatin1());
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

} // namespace

QString sharedPictureFolder()
{
    if (!g_sharedFolder.isEmpty())
        return g_sharedFolder;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/tallyvine"));
}

void setSharedPictureFolder(const QString &folder)
{
    g_sharedFolder = folder;
}

QIcon loadSuitPicture(const QString &fileName)
{
    QIcon icon = readIconFile(fileName, fileName);
    if (icon.isNull())
        icon = readIconFile(QDir(sharedPictureFolder()).filePath(fileName), fileName);
    if (icon.isNull())
        return builtInPicture(fileName);
    return icon;
}

} // namespace tv
