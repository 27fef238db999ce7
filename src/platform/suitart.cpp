// FIXME: placeholder until the pixel art lands; draws a flat square per suit.
#include "platform/pictures.h"

#include <QPixmap>

namespace tv {

QIcon builtInPicture(const QString &fileName)
{
    static const QColor colours[] = {Qt::red, Qt::black, Qt::black, Qt::red};
    for (int i = 0; i < 4; ++i) {
        if (fileName == QLatin1String(SuitPictureFiles[i])) {
            QPixmap pixmap(32, 32);
            pixmap.fill(colours[i]);
            return QIcon(pixmap);
        }
    }
    return {};
}

} // namespace tv
