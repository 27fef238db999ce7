// FIXME: placeholder until the pixel art lands; draws a flat square per suit.
#include "platform/pictures.h"

#include <QPixmap>

namespace tv {

QIcon builtInSuitPicture(Suit suit)
{
    static const QColor colours[] = {Qt::red, Qt::black, Qt::black, Qt::red};
    QPixmap pixmap(32, 32);
    pixmap.fill(colours[static_cast<int>(suit)]);
    return QIcon(pixmap);
}

QIcon builtInPicture(const QString &fileName)
{
    for (int i = 0; i < 4; ++i) {
        if (fileName == QLatin1String(SuitPictureFiles[i]))
            return builtInSuitPicture(static_cast<Suit>(i));
    }
    return {};
}

} // namespace tv
