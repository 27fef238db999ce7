#include "platform/pictures.h"

#include <QImageReader>
#include <QPixmap>

namespace tv {

QIcon loadSuitPicture(const QString &fileName)
{
    QImageReader reader(fileName);
    QIcon icon;
    const int count = std::max(reader.imageCount(), 1);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    if (icon.isNull())
        return builtInPicture(fileName);
    return icon;
}

} // namespace tv
