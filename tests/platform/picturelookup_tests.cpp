// SPDX-License-Identifier: GPL-3.0-or-later
// Where a suit picture is read from: the working directory, then the installed shared folder,
// then the program's own copy.

#include "platform/pictures.h"

#include <QCoreApplication>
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

// A working directory and a shared folder of the test's own, both empty at the start.
class PictureLookup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_working.isValid());
        ASSERT_TRUE(m_shared.isValid());
        ASSERT_TRUE(QDir::setCurrent(m_working.path()));
        tv::setSharedPictureFolder(m_shared.path());
    }
    void TearDown() override
    {
        tv::setSharedPictureFolder({});
        QDir::setCurrent(m_previous);
    }

    static void write(const QTemporaryDir &folder, const QByteArray &bytes)
    {
        QFile file(folder.filePath(QStringLiteral("misc34.ICO")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString m_previous = QDir::currentPath();
    QTemporaryDir m_working;
    QTemporaryDir m_shared;
};

struct LookupCase
{
    const char *name;
    // The built file written there as "misc34.ICO" ("" for a file that is no picture), or none.
    std::optional<const char *> working;
    std::optional<const char *> shared;
    const char *shown; // the file whose images are expected
    // Whether the program's own copy is shown, which alone carries a 64 pixel image as well.
    bool builtIn = false;
};

TEST_F(PictureLookup, WorkingDirectoryThenSharedFolderThenBuiltInCopy)
{
    // Other suits' files under the heart's name tell where a picture came from.
    const LookupCase cases[] = {
        {"working directory wins", "misc35.ICO", "misc37.ICO", "misc35.ICO"},
        {"shared folder when the working directory lacks it", std::nullopt, "misc37.ICO",
         "misc37.ICO"},
        {"shared folder when the working directory's copy is unreadable", "", "misc37.ICO",
         "misc37.ICO"},
        {"built-in copy when neither has it", std::nullopt, std::nullopt, "misc34.ICO", true},
        {"built-in copy when both are unreadable", "", "", "misc34.ICO", true},
    };
    for (const LookupCase &c : cases) {
        QFile::remove(m_working.filePath(QStringLiteral("misc34.ICO")));
        QFile::remove(m_shared.filePath(QStringLiteral("misc34.ICO")));
        if (c.working)
            write(m_working, **c.working ? builtBytes(*c.working) : QByteArray("not a picture"));
        if (c.shared)
            write(m_shared, **c.shared ? builtBytes(*c.shared) : QByteArray("not a picture"));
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

TEST_F(PictureLookup, SharedFolderIsShareTallyvineBesideTheProgramsFolder)
{
    tv::setSharedPictureFolder({});
    const QString expected = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                             QStringLiteral("/../share/tallyvine"));
    EXPECT_EQ(tv::sharedPictureFolder().toStdString(), expected.toStdString());
    EXPECT_FALSE(tv::sharedPictureFolder().contains(QLatin1String("..")))
        << tv::sharedPictureFolder().toStdString();
}

} // namespace
