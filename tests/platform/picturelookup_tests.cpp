// SPDX-License-Identifier: GPL-3.0-or-later
// Where a suit picture is read from: the working directory, else the program's own copy.

#include "platform/pictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

QByteArray builtBytes(const char *fileName)
{
    QFile file(QDir(QStringLiteral(TALLYVINE_RUN_DIR)).filePath(QLatin1String(fileName)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The images of an icon by width, compared by what they show.
std::map<int, QImage> imagesOf(const QIcon &icon)
{
    std::map<int, QImage> images;
    for (const QSize &size : icon.availableSizes()) {
        QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) == 0)
                    image.setPixel(x, y, 0);
            }
        }
        images[size.width()] = image;
    }
    return images;
}

// A working directory of the test's own, empty at the start.
class PictureLookup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_working.isValid());
        ASSERT_TRUE(QDir::setCurrent(m_working.path()));
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    void write(const QByteArray &bytes)
    {
        QFile file(m_working.filePath(QStringLiteral("misc34.ICO")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString m_previous = QDir::currentPath();
    QTemporaryDir m_working;
};

struct LookupCase
{
    const char *name;
    // The built file written there as "misc34.ICO" ("" for a file that is no picture), or none.
    std::optional<const char *> working;
    const char *shown; // the file whose images are expected
    // Whether the program's own copy is shown, which alone carries a 64 pixel image as well.
    bool builtIn = false;
};

TEST_F(PictureLookup, WorkingDirectoryThenBuiltInCopy)
{
    // Another suit's file under the heart's name tells where a picture came from.
    const LookupCase cases[] = {
        {"working directory's file", "misc35.ICO", "misc35.ICO"},
        {"the game's own file there, shown from the built-in copy", "misc34.ICO", "misc34.ICO",
         true},
        {"built-in copy when the working directory lacks it", std::nullopt, "misc34.ICO", true},
        {"built-in copy when the working directory's is unreadable", "", "misc34.ICO", true},
    };
    for (const LookupCase &c : cases) {
        QFile::remove(m_working.filePath(QStringLiteral("misc34.ICO")));
        if (c.working)
            write(**c.working ? builtBytes(*c.working) : QByteArray("not a picture"));
        // The program's copy of a file shows the same 32 and 16 pixel images as the built file,
        // and a 64 pixel one besides.
        std::map<int, QImage> expected = imagesOf(tv::builtInPicture(QLatin1String(c.shown)));
        ASSERT_EQ(expected.size(), 3u) << c.name;
        if (!c.builtIn)
            expected.erase(64);
        EXPECT_EQ(imagesOf(tv::loadSuitPicture(QStringLiteral("misc34.ICO"))), expected) << c.name;
    }
}

TEST_F(PictureLookup, OnlyTheFileOfThatVeryNameIsRead)
{
    // The club's file under names that only begin with the heart's.
    for (const char *name : {"misc34.ICO.ico", "misc34.ICO.png", "misc34.ICO.bmp"}) {
        QFile file(m_working.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(builtBytes("misc35.ICO"));
    }
    EXPECT_EQ(imagesOf(tv::loadSuitPicture(QStringLiteral("misc34.ICO"))),
              imagesOf(tv::builtInPicture(QStringLiteral("misc34.ICO"))));
}

} // namespace
