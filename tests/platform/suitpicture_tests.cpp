// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pictures.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <vector>

namespace {

using tv::Suit;

// Checks the four suit icon files and the icons that the program builds in or loads. The helpers
// turn a file or an icon into the same form, a map from width to cleaned-up image, so a test can
// compare the two with a plain equality. The parameterised tests run once for each row of the suit
// table and look at file layout, colours, shape and the 64 pixel drawing. The tests of loading by
// name work in a temporary folder that becomes the process's working directory and is left again
// after each test.
const QRgb Red = qRgb(255, 0, 0);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Grey = qRgb(128, 128, 128);

struct SuitCase
{
    Suit suit;
    const char *fileName;
    QRgb colour;
};

const SuitCase Suits[] = {{Suit::Heart, "misc34.ICO", Red},
                          {Suit::Club, "misc35.ICO", Black},
                          {Suit::Spade, "misc36.ICO", Black},
                          {Suit::Diamond, "misc37.ICO", Red}};

// The run directory has to be an absolute path: the loading tests change the working directory
// first, and a relative one would then be looked up inside their temporary folder.
QString builtFile(const char *fileName)
{
    return QDir(QStringLiteral(TALLYVINE_RUN_DIR)).filePath(QLatin1String(fileName));
}

// ARGB32 with every transparent pixel reduced to 0, so images compare by what they show.
QImage normalised(const QImage &image)
{
    // QImage equality also takes the pixel format into account, so both sides need the same one.
    // Clearing matters because 0x00ffffff and 0 are both invisible yet unequal.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            if (qAlpha(out.pixel(x, y)) == 0)
                out.setPixel(x, y, 0);
        }
    }
    return out;
}

// The images of a picture file by their width, as Qt's icon reader gives them.
std::map<int, QImage> imagesOfFile(const QString &path)
{
    // Keyed by width, so two images of equal width would count as one. A file that cannot be read
    // gives an empty map, on which at() throws and fails the test.
    std::map<int, QImage> images;
    QImageReader reader(path);
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (!image.isNull())
            images[image.width()] = normalised(image);
    }
    return images;
}

std::map<int, QImage> imagesOfIcon(const QIcon &icon)
{
    std::map<int, QImage> images;
    for (const QSize &size : icon.availableSizes())
        images[size.width()] = normalised(icon.pixmap(size).toImage());
    return images;
}

// Only fully opaque pixels count; a half transparent red one is not red here. The colour must come
// from qRgb, which sets alpha to 255, as the comparison includes it.
std::vector<QPoint> pixelsOf(const QImage &image, QRgb colour)
{
    std::vector<QPoint> points;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255 && qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) == colour)
                points.push_back({x, y});
        }
    }
    return points;
}

// Low byte first, as icon files store numbers: 0x20 0x01 gives 0x0120, or 288. The casts to quint8
// keep a byte such as 0x80 from being sign-extended over the high byte. The caller must make sure
// that at + 1 lies inside the array.
quint16 u16(const QByteArray &bytes, int at)
{
    return static_cast<quint16>(static_cast<quint8>(bytes[at]) | static_cast<quint8>(bytes[at + 1])
                                                                     << 8);
}

quint32 u32(const QByteArray &bytes, int at)
{
    // The upper half is widened before the shift so that it cannot run into the sign bit of an
    // int. The bytes 16 00 01 00 (hex) give 0x00010016.
    return u16(bytes, at) | static_cast<quint32>(u16(bytes, at + 2)) << 16;
}

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// SuitCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SuitCase &c, std::ostream *out)
{
    *out << c.fileName;
}

class SuitPictureFile : public ::testing::TestWithParam<SuitCase>
{
};

TEST_P(SuitPictureFile, HoldsA32AndA16ImageIn16Colours)
{
    const QString path = builtFile(GetParam().fileName);
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "ico");
    EXPECT_EQ(reader.imageCount(), 2);
    const std::map<int, QImage> images = imagesOfFile(path);
    ASSERT_EQ(images.size(), 2u) << qPrintable(path);
    EXPECT_EQ(images.at(32).size(), QSize(32, 32));
    EXPECT_EQ(images.at(16).size(), QSize(16, 16));

    // A decoded image no longer tells its depth, so the file's own entries are read: each image
    // a 16-colour palette bitmap of 4 bits a pixel.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A 6 byte header and two directory entries of 16 bytes make 38 bytes; u16 and u32 check no
    // bounds, so the test has to stop here if the file is shorter.
    ASSERT_GE(bytes.size(), 6 + 2 * 16);
    EXPECT_EQ(u16(bytes, 0), 0);
    EXPECT_EQ(u16(bytes, 2), 1);
    ASSERT_EQ(u16(bytes, 4), 2);
    for (int entry = 0; entry < 2; ++entry) {
        // Entry 0 starts at byte 6 and entry 1 at byte 22. Within an entry, the length of the
        // image data is at 8 and its position in the file at 12.
        const int at = 6 + entry * 16;
        SCOPED_TRACE(entry);
        EXPECT_EQ(static_cast<quint8>(bytes[at + 2]), 16); // colours
        EXPECT_EQ(u16(bytes, at + 6), 4);                  // bits per pixel
        const quint32 offset = u32(bytes, at + 12);
        ASSERT_LE(offset + u32(bytes, at + 8), static_cast<quint32>(bytes.size()));
        EXPECT_EQ(u16(bytes, static_cast<int>(offset) + 14), 4); // the bitmap's own depth
    }
}

// The images a suit is drawn in: those of its picture file, and the 64 pixel one that only the
// built-in copy carries.
std::map<int, QImage> imagesOfSuit(const SuitCase &c)
{
    std::map<int, QImage> images = imagesOfFile(builtFile(c.fileName));
    // The file's own images have widths 32 and 16, so this adds a third entry and replaces none.
    images[64] = imagesOfIcon(tv::builtInSuitPicture(c.suit)).at(64);
    return images;
}

TEST_P(SuitPictureFile, ShowsOnlyTheSuitColourAndGreyOnATransparentGround)
{
    for (const auto &[size, image] : imagesOfSuit(GetParam())) {
        SCOPED_TRACE(size);
        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                colours.insert(image.pixel(x, y));
        }
        // Equality of sets works both ways: a blended edge shade or a half transparent pixel
        // fails, and so does a picture that lacks the shadow. The 0 stands for every transparent
        // pixel after normalising.
        EXPECT_EQ(colours, (QSet<QRgb>{0, 0xff000000 | GetParam().colour, 0xff000000 | Grey}));
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    }
}

TEST_P(SuitPictureFile, SuitIsMirrorSymmetricAndShadowLiesAtItsLowerRight)
{
    for (const auto &[size, image] : imagesOfSuit(GetParam())) {
        SCOPED_TRACE(size);
        const std::vector<QPoint> suit = pixelsOf(image, GetParam().colour);
        const std::vector<QPoint> shadow = pixelsOf(image, Grey);
        // The least count is 64 pixels at size 16, 256 at 32 and 1024 at 64. Stopping here also
        // keeps the averages below from dividing by zero.
        ASSERT_GT(suit.size(), static_cast<size_t>(size * size / 4)) << "the suit fills the image";
        ASSERT_FALSE(shadow.empty());

        int left = size, right = 0;
        QPointF suitCentre, shadowCentre;
        for (const QPoint p : suit) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            suitCentre += QPointF(p) / static_cast<double>(suit.size());
        }
        for (const QPoint p : suit) {
            // Mirrors about the middle of the suit, not of the image, since the shadow takes room
            // at one side. With left 2 and right 12, x = 3 maps to 11; the result stays between
            // left and right, so it is inside the image.
            const QRgb mirrored = image.pixel(left + right - p.x(), p.y());
            EXPECT_EQ(mirrored, 0xff000000 | GetParam().colour) << p.x() << "," << p.y();
        }

        // Every shadow pixel is cast by the suit: a suit pixel lies diagonally up and left of it,
        // at most as far as the shadow is deep.
        const int depth = std::max(1, size / 16);
        for (const QPoint p : shadow) {
            bool cast = false;
            for (int d = 1; d <= depth && !cast; ++d) {
                const QPoint from = p - QPoint(d, d);
                // The bounds test has to come first, as pixel() must not be asked for a point
                // outside the image: from (0, 5) one step leads to (-1, 4).
                cast = image.rect().contains(from) &&
                       image.pixel(from) == (0xff000000 | GetParam().colour);
            }
            EXPECT_TRUE(cast) << p.x() << "," << p.y();
            shadowCentre += QPointF(p) / static_cast<double>(shadow.size());
        }
        EXPECT_GT(shadowCentre.x(), suitCentre.x());
        // y grows downwards, so the larger value is the lower one.
        EXPECT_GT(shadowCentre.y(), suitCentre.y());
    }
}

TEST_P(SuitPictureFile, BuiltInCopyShowsTheSameImagesAndA64PixelOne)
{
    const std::map<int, QImage> fromFile = imagesOfFile(builtFile(GetParam().fileName));
    ASSERT_EQ(fromFile.size(), 2u);
    const QIcon byName = tv::builtInPicture(QLatin1String(GetParam().fileName));
    const QIcon bySuit = tv::builtInSuitPicture(GetParam().suit);
    ASSERT_FALSE(byName.isNull());
    for (const QIcon &icon : {byName, bySuit}) {
        std::map<int, QImage> images = imagesOfIcon(icon);
        ASSERT_EQ(images.count(64), 1u);
        EXPECT_EQ(images.at(64).size(), QSize(64, 64));
        // Once the extra size is gone, the maps must agree in both their widths and their pixels.
        images.erase(64);
        EXPECT_EQ(images, fromFile);
    }
}

// The 64 pixel picture is drawn for its size: neither the 32 pixel one with each pixel doubled
// nor a smoothed enlargement of it, yet the same suit in the same place.
TEST_P(SuitPictureFile, The64PixelPictureIsDrawnNotEnlarged)
{
    const std::map<int, QImage> images = imagesOfIcon(tv::builtInSuitPicture(GetParam().suit));
    const QImage &dense = images.at(64);
    const QImage &large = images.at(32);
    // Scaling may change the pixel format, so the enlarged image is normalised again; otherwise
    // the two could differ by format alone.
    EXPECT_NE(dense,
              normalised(large.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    EXPECT_NE(dense,
              normalised(large.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    // Against the doubled 32 pixel picture, the pixels that differ lie along the edges of the
    // suit and its shadow: few of them, but more than a handful.
    const QImage doubled =
        normalised(large.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    int differing = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            differing += dense.pixel(x, y) != doubled.pixel(x, y);
    }
    EXPECT_GT(differing, 64) << "more than a doubled copy";
    // 64 * 64 / 5 is 819, so between 65 and 818 of the 4096 pixels may differ.
    EXPECT_LT(differing, 64 * 64 / 5) << "the same suit in the same place";
}

// Test names may hold only letters, digits and underscores, so the part from the dot on is
// dropped: misc34.ICO becomes misc34. The names must stay unique without it.
INSTANTIATE_TEST_SUITE_P(Suits, SuitPictureFile, ::testing::ValuesIn(Suits), [](const auto &info) {
    return QString::fromLatin1(info.param.fileName).section(QLatin1Char('.'), 0, 0).toStdString();
});

TEST(SuitPictures, FourSuitsDifferAtBothSizes)
{
    for (int size : {32, 16}) {
        for (size_t a = 0; a < std::size(Suits); ++a) {
            // Starting at a + 1 compares each of the six pairs once. Heart and diamond share a
            // colour, as do club and spade, so there the shape must tell them apart.
            for (size_t b = a + 1; b < std::size(Suits); ++b) {
                EXPECT_NE(imagesOfFile(builtFile(Suits[a].fileName)).at(size),
                          imagesOfFile(builtFile(Suits[b].fileName)).at(size))
                    << Suits[a].fileName << " and " << Suits[b].fileName << " at " << size;
            }
        }
    }
}

TEST(SuitPictures, NoBuiltInCopyOfOtherNames)
{
    // The lookup is exact: the neighbouring numbers, another case, a missing ending, a path in
    // front and a trailing space all give a null icon.
    for (const char *name : {"", "misc33.ICO", "misc38.ICO", "misc34.ico", "misc34", "./misc34.ICO",
                             "misc34.ICO ", "card.sve"})
        EXPECT_TRUE(tv::builtInPicture(QLatin1String(name)).isNull()) << '"' << name << '"';
}

// Runs in an empty folder of its own, made the working directory, as the game looks there.
class LoadSuitPicture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
    }
    // Runs before m_folder is destroyed and deletes the folder, so the process is not left in a
    // directory that no longer exists.
    void TearDown() override { QDir::setCurrent(m_previous); }

    // Opening for writing empties an existing file, so a second call replaces the first. The file
    // is closed on return, before a test loads it. A failed assertion leaves only this helper, not
    // the calling test.
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray builtBytes(const char *fileName)
    {
        QFile file(builtFile(fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Taken when the fixture is constructed, before SetUp changes the directory.
    QString m_previous = QDir::currentPath();
    QTemporaryDir m_folder;
};

TEST_F(LoadSuitPicture, MissingFileGivesTheBuiltInCopy)
{
    for (const SuitCase &c : Suits) {
        const QIcon icon = tv::loadSuitPicture(QLatin1String(c.fileName));
        EXPECT_EQ(imagesOfIcon(icon), imagesOfIcon(tv::builtInPicture(QLatin1String(c.fileName))))
            << c.fileName;
    }
}

TEST_F(LoadSuitPicture, UnreadableFileGivesTheBuiltInCopy)
{
    const QByteArray heart = builtBytes("misc34.ICO");
    const std::map<int, QImage> art =
        imagesOfIcon(tv::builtInPicture(QStringLiteral("misc34.ICO")));
    // Makes sure there is something to compare with; two empty maps would be equal too.
    ASSERT_EQ(art.size(), 3u);
    // In turn: no bytes, plain text, 2000 bytes of 0xff, the icon header without its entries, and
    // a file that breaks off after 500 bytes.
    const QByteArray broken[] = {QByteArray(), QByteArray("this is no picture\n"),
                                 QByteArray(2000, '\xff'), heart.left(6), heart.left(500)};
    for (const QByteArray &bytes : broken) {
        writeFile(QStringLiteral("misc34.ICO"), bytes);
        EXPECT_EQ(imagesOfIcon(tv::loadSuitPicture(QStringLiteral("misc34.ICO"))), art)
            << bytes.size() << " bytes";
    }
}

TEST_F(LoadSuitPicture, FileInTheWorkingDirectoryWinsOverTheBuiltInCopy)
{
    // The club's file under the heart's name: what lies in the folder is what is shown.
    writeFile(QStringLiteral("misc34.ICO"), builtBytes("misc35.ICO"));
    // The icon must hold just the file's two sizes; a 64 pixel image added from the built-in copy
    // would make the maps differ.
    EXPECT_EQ(imagesOfIcon(tv::loadSuitPicture(QStringLiteral("misc34.ICO"))),
              imagesOfFile(builtFile("misc35.ICO")));
}

TEST_F(LoadSuitPicture, OnlyTheFileOfThatVeryNameIsRead)
{
    // The club's file under names that only begin with the heart's.
    for (const char *name : {"misc34.ICO.ico", "misc34.ICO.png", "misc34.ICO.bmp"})
        writeFile(QLatin1String(name), builtBytes("misc35.ICO"));
    EXPECT_EQ(imagesOfIcon(tv::loadSuitPicture(QStringLiteral("misc34.ICO"))),
              imagesOfIcon(tv::builtInPicture(QStringLiteral("misc34.ICO"))));
}

} // namespace
