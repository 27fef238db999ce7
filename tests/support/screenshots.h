// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace tv::tests {

// Grabs a window as Qt draws it, in device pixels, in one pixel format so that two grabs compare
// pixel for pixel.
inline QImage grabWindow(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// How two images differ: the count of differing pixels, and a picture of them (the expected image
// faded, every differing pixel in red).
struct ImageDifference
{
    qsizetype pixels = 0;
    QImage picture;
};

// Pixels in `left` are not compared: they are drawn blue in the picture.
inline ImageDifference differenceOf(const QImage &expected, const QImage &actual,
                                    const std::vector<QRect> &left = {})
{
    ImageDifference difference;
    const QSize size = expected.size().expandedTo(actual.size());
    difference.picture = QImage(size, QImage::Format_ARGB32);
    difference.picture.fill(Qt::black);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool inExpected = expected.valid(x, y);
            const bool inActual = actual.valid(x, y);
            const QRgb want = inExpected ? expected.pixel(x, y) : 0;
            if (inExpected && inActual &&
                std::any_of(left.begin(), left.end(),
                            [x, y](const QRect &rect) { return rect.contains(x, y); })) {
                difference.picture.setPixel(x, y, qRgb(96, 96, 255));
            } else if (inExpected && inActual && want == actual.pixel(x, y)) {
                const int grey = qGray(want);
                difference.picture.setPixel(x, y,
                                            qRgb(128 + grey / 2, 128 + grey / 2, 128 + grey / 2));
            } else {
                difference.picture.setPixel(x, y, qRgb(255, 0, 0));
                ++difference.pixels;
            }
        }
    }
    return difference;
}

// Compares a grab with the reference picture of the same name in `referenceFolder`, pixel for
// pixel outside the rectangles `left` (in the grab's pixels), which are not compared. With
// TALLYVINE_WRITE_SCREENSHOTS set to a folder, the grab is written there as the new reference
// instead. On a mismatch the grab and a picture of the difference are written beside the test
// program (in its build folder) as NAME-actual.png and NAME-diff.png.
inline void expectMatchesReference(const QImage &actual, const QString &referenceFolder,
                                   const QString &name, const std::vector<QRect> &left = {})
{
    ASSERT_FALSE(actual.isNull()) << name.toStdString();
    const QString file = name + QStringLiteral(".png");
    const QString writeFolder = qEnvironmentVariable("TALLYVINE_WRITE_SCREENSHOTS");
    if (!writeFolder.isEmpty()) {
        QDir().mkpath(writeFolder);
        const QString path = QDir(writeFolder).filePath(file);
        EXPECT_TRUE(actual.save(path)) << path.toStdString();
        return;
    }
    const QString referencePath = QDir(referenceFolder).filePath(file);
    const QImage expected(referencePath);
    ASSERT_FALSE(expected.isNull()) << "no reference picture " << referencePath.toStdString();
    const QImage want = expected.convertToFormat(QImage::Format_ARGB32);
    if (want == actual)
        return;
    const ImageDifference difference = differenceOf(want, actual, left);
    if (difference.pixels == 0)
        return;
    const QDir out(QCoreApplication::applicationDirPath());
    const QString actualPath = out.filePath(name + QStringLiteral("-actual.png"));
    const QString diffPath = out.filePath(name + QStringLiteral("-diff.png"));
    actual.save(actualPath);
    difference.picture.save(diffPath);
    ADD_FAILURE() << name.toStdString() << ": " << difference.pixels << " pixels differ (reference "
                  << want.width() << "x" << want.height() << ", grab " << actual.width() << "x"
                  << actual.height() << "); see " << actualPath.toStdString() << " and "
                  << diffPath.toStdString();
}

} // namespace tv::tests
