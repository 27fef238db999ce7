// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the built suit pictures, as Qt reads them from their files, onto one sheet 8 times
// enlarged: each suit on white (the card) and on dark red (the title screen), large and small.

#include "core/suitfiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Needs no screen: the sheet is only written to a file.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: previewicons SHEET.png\n");
        return 2;
    }
    const auto &files = tv::generated::SuitFiles;
    const int scale = 8;
    const int cell = 32 * scale + 16;
    QImage sheet(16 + 4 * cell, 16 + 2 * cell + 16 * scale + 16, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter painter(&sheet);
    for (int i = 0; i < 4; ++i) {
        QImageReader reader(QDir(QStringLiteral(SUIT_PICTURE_DIR)).filePath(files[i]));
        for (int n = 0; n < reader.imageCount(); ++n) {
            reader.jumpToImage(n);
            const QImage image = reader.read();
            if (image.isNull()) {
                std::fprintf(stderr, "%s: %s\n", files[i], qPrintable(reader.errorString()));
                return 1;
            }
            const QImage big = image.scaled(image.size() * scale);
            const int x = 16 + i * cell;
            if (image.width() == 32) {
                painter.fillRect(QRect(QPoint(x, 16), big.size()), Qt::white);
                painter.drawImage(x, 16, big);
                painter.fillRect(QRect(QPoint(x, 16 + cell), big.size()), QColor(64, 0, 0));
                painter.drawImage(x, 16 + cell, big);
            } else {
                const int y = 16 + 2 * cell;
                painter.fillRect(QRect(QPoint(x, y), big.size()), Qt::white);
                painter.drawImage(x, y, big);
                painter.fillRect(QRect(QPoint(x + big.width() + 8, y), big.size()),
                                 QColor(64, 0, 0));
                painter.drawImage(x + big.width() + 8, y, big);
            }
        }
    }
    painter.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
