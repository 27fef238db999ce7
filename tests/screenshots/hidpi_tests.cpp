// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at a scale factor above 1 (TALLYVINE_TEST_SCALE, set when this program is built):
// each is drawn at that many device pixels to a pixel, keeps its layout in logical pixels, and
// shows the suit pictures from art drawn for the density rather than from the 32 pixel images
// enlarged. The grabs are written beside this program, into scale-N/, to be looked at.

#include "platform/appearance.h"
#include "program.h"
#include "screenshots/windowstates.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tv::tests {
namespace {

const QString ReferenceFolder = QStringLiteral(TALLYVINE_SCREENSHOT_REFERENCE);
constexpr double Scale = TALLYVINE_TEST_SCALE;

QString shotFolder()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("scale-%1").arg(Scale));
}

// The mean colour of a square of an image.
struct Mean
{
    double r = 0, g = 0, b = 0;
};
Mean meanOf(const QImage &image, const QRect &square)
{
    Mean mean;
    const double count = square.width() * square.height();
    for (int y = square.top(); y <= square.bottom(); ++y) {
        for (int x = square.left(); x <= square.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            mean.r += qRed(pixel) / count;
            mean.g += qGreen(pixel) / count;
            mean.b += qBlue(pixel) / count;
        }
    }
    return mean;
}

class HighDpiTest : public WindowStates
{
protected:
    // Each grab is as many device pixels as its window's logical size times the scale, and
    // brought back to logical pixels it shows what the scale 1 reference shows in the same
    // places: compared square by square of 8 logical pixels, every square has about the same
    // mean colour. Text drawn at the finer scale differs only within its squares; a control
    // moved by a few pixels, or a font or picture that grew with the scale, changes the squares
    // along its edges.
    static void expectLaidOutAsAtScale1(const std::vector<Shot> &shots)
    {
        QDir().mkpath(shotFolder());
        for (const Shot &shot : shots) {
            SCOPED_TRACE(shot.name.toStdString());
            ASSERT_FALSE(shot.image.isNull());
            shot.image.save(QDir(shotFolder()).filePath(shot.name + QStringLiteral(".png")));
            const QImage reference =
                QImage(QDir(ReferenceFolder).filePath(shot.name + QStringLiteral(".png")))
                    .convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(reference.isNull());
            EXPECT_EQ(shot.image.devicePixelRatio(), Scale);
            const QSize logicalSize = shot.image.deviceIndependentSize().toSize();
            EXPECT_EQ(shot.image.width(), std::lround(logicalSize.width() * Scale));
            EXPECT_EQ(shot.image.height(), std::lround(logicalSize.height() * Scale));
            // The offscreen platform's window frame is as many device pixels at every scale, so a
            // maximized window comes out a pixel or two larger; the rest is the window's own
            // background.
            EXPECT_LE(std::abs(logicalSize.width() - reference.width()), 4);
            EXPECT_LE(std::abs(logicalSize.height() - reference.height()), 4);
            const QImage logical =
                shot.image.scaled(logicalSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .copy(reference.rect());
            constexpr int Square = 8;
            int worst = 0;
            QPoint worstAt;
            for (int y = 0; y + Square <= reference.height(); y += Square) {
                for (int x = 0; x + Square <= reference.width(); x += Square) {
                    const QRect square(x, y, Square, Square);
                    // The suit pictures are drawn from other art at this scale; the picture
                    // tests below look at them. Qt's style draws its own controls at each scale
                    // as its release sees fit (its icons at 1.5 differ from Qt 6.4 to 6.8).
                    const auto inSquare = [&](const QRect &rect) {
                        return rect.intersects(square);
                    };
                    if (std::any_of(shot.pictures.begin(), shot.pictures.end(), inSquare) ||
                        std::any_of(shot.styleDrawn.begin(), shot.styleDrawn.end(), inSquare))
                        continue;
                    const Mean want = meanOf(reference, square);
                    const Mean got = meanOf(logical, square);
                    const int difference = static_cast<int>(
                        std::max({std::abs(want.r - got.r), std::abs(want.g - got.g),
                                  std::abs(want.b - got.b)}));
                    if (difference > worst) {
                        worst = difference;
                        worstAt = square.topLeft();
                    }
                }
            }
            EXPECT_LE(worst, MeanTolerance)
                << "the square at " << worstAt.x() << "," << worstAt.y() << " differs by " << worst;
        }
    }

    // How far apart the means of one square may lie. Text redrawn at the finer scale gives at most
    // about 22 (tried at 1.5 and 2); the edge of a card moved by two pixels over the green
    // gives 64.
    static constexpr int MeanTolerance = 40;

    // The device pixels a picture box shows, cut from a grab of its window.
    static QImage pictureIn(const QImage &grab, const QWidget *window, const QLabel *box)
    {
        const QPoint place = box->mapTo(window, QPoint(0, 0));
        const int side = static_cast<int>(std::lround(32 * Scale));
        return grab
            .copy(QRect(QPoint(std::lround(place.x() * Scale), std::lround(place.y() * Scale)),
                        QSize(side, side)))
            .convertToFormat(QImage::Format_ARGB32);
    }

    // An image of a suit picture as a picture box of the given background shows it at the scale,
    // drawn from the image of the given size, enlarged or reduced smoothly or pixel for pixel.
    static QImage drawnFrom(Suit suit, int imageSize, const QColor &background,
                            Qt::TransformationMode mode = Qt::SmoothTransformation)
    {
        const int side = static_cast<int>(std::lround(32 * Scale));
        const QImage art =
            builtInSuitPicture(suit).pixmap(QSize(imageSize, imageSize), 1.0).toImage();
        EXPECT_EQ(art.width(), imageSize);
        QImage out(side, side, QImage::Format_ARGB32);
        out.fill(background);
        QPainter painter(&out);
        painter.drawImage(0, 0, art.scaled(side, side, Qt::IgnoreAspectRatio, mode));
        return out;
    }

    // The largest difference of a channel between two images of one size, averaged over pixels.
    static double distance(const QImage &a, const QImage &b)
    {
        double sum = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                sum += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
            }
        }
        return sum / (a.width() * a.height());
    }

    // A picture box shows the suit from the 64 pixel art: at two device pixels to a pixel that
    // art exactly; at other scales nearer to it than to the 32 pixel art enlarged, either pixel
    // for pixel or smoothed.
    static void expectDrawnFromTheFineArt(const QImage &shown, Suit suit, const QColor &background)
    {
        const QImage fine = drawnFrom(suit, 64, background);
        if (Scale == 2.0) {
            EXPECT_EQ(shown, fine);
            return;
        }
        const double fromFine = distance(shown, fine);
        EXPECT_LT(fromFine, distance(shown, drawnFrom(suit, 32, background)));
        EXPECT_LT(fromFine,
                  distance(shown, drawnFrom(suit, 32, background, Qt::FastTransformation)));
    }
};

TEST_F(HighDpiTest, TitleKeepsItsLayout)
{
    expectLaidOutAsAtScale1(titleShots());
}

TEST_F(HighDpiTest, TableAtLoadKeepsItsLayout)
{
    expectLaidOutAsAtScale1(tableAtLoadShots());
}

TEST_F(HighDpiTest, TableMidHandKeepsItsLayout)
{
    expectLaidOutAsAtScale1(tableMidHandShots());
}

TEST_F(HighDpiTest, TableAfterHoldKeepsItsLayout)
{
    expectLaidOutAsAtScale1(tableAfterHoldShots());
}

TEST_F(HighDpiTest, TableWithANaturalKeepsItsLayout)
{
    expectLaidOutAsAtScale1(tableNaturalShots());
}

TEST_F(HighDpiTest, SaveAndLoadWindowsKeepTheirLayout)
{
    expectLaidOutAsAtScale1(saveAndLoadShots());
}

TEST_F(HighDpiTest, AboutBoxKeepsItsLayout)
{
    expectLaidOutAsAtScale1(aboutShots());
}

TEST_F(HighDpiTest, CardPicturesAreDrawnFromTheFineArt)
{
    auto table = makeTable();
    // The player's ace of hearts and five of spades.
    startHand(*table, dealDraws({{{K, 1}, {9, 1}, {5, 1}, {4, 1}, {3, 1}}},
                                {{{A, 1}, {5, 3}, {2, 1}, {10, 1}, {6, 1}}}));
    ASSERT_TRUE(letTableSettle(*table));
    ASSERT_EQ(table->view().playerRank[2]->text(), QLatin1String("5"));
    const QImage grab = grabWindow(table.get());
    expectDrawnFromTheFineArt(pictureIn(grab, table.get(), table->view().playerPicture[1]),
                              Suit::Heart, colours::White);
    expectDrawnFromTheFineArt(pictureIn(grab, table.get(), table->view().playerPicture[2]),
                              Suit::Spade, colours::White);
    EXPECT_EQ(table->view().playerPicture[1]->size(), QSize(33, 33))
        << "the box keeps its logical size";
}

// The game played from the build's run folder finds the build's picture files there, and shows
// them as sharp as a game that finds none; a picture of the player's own under the same name is
// shown as it is.
TEST_F(HighDpiTest, TheGamesOwnPictureFilesAreAsSharpAsTheBuiltInAndThePlayersOwnStayTheirs)
{
    QDir::setCurrent(QStringLiteral(TALLYVINE_RUN_DIR));
    const QString heartFile = suitFile(Suit::Heart);
    ASSERT_TRUE(QFileInfo::exists(QDir(QStringLiteral(TALLYVINE_RUN_DIR)).filePath(heartFile)));
    const auto dealAceOfHeartsAndFiveOfSpades = [this](TableWindow &table) {
        startHand(table, dealDraws({{{K, 1}, {9, 1}, {5, 1}, {4, 1}, {3, 1}}},
                                   {{{A, 1}, {5, 3}, {2, 1}, {10, 1}, {6, 1}}}));
        ASSERT_TRUE(letTableSettle(table));
    };
    {
        auto table = makeTable();
        dealAceOfHeartsAndFiveOfSpades(*table);
        const QImage grab = grabWindow(table.get());
        expectDrawnFromTheFineArt(pictureIn(grab, table.get(), table->view().playerPicture[1]),
                                  Suit::Heart, colours::White);
        expectDrawnFromTheFineArt(pictureIn(grab, table.get(), table->view().playerPicture[2]),
                                  Suit::Spade, colours::White);
    }
    // The player's heart, a plain blue square, in a working folder of this test's own (the
    // screenshot tests, which may run meanwhile, share the usual one).
    QTemporaryDir ownFolder;
    ASSERT_TRUE(ownFolder.isValid());
    QDir::setCurrent(ownFolder.path());
    QImage own(32, 32, QImage::Format_ARGB32);
    own.fill(QColor(0, 0, 255));
    ASSERT_TRUE(own.save(heartFile, "ICO"));
    {
        services.resume();
        auto table = makeTable();
        dealAceOfHeartsAndFiveOfSpades(*table);
        const QImage shown =
            pictureIn(grabWindow(table.get()), table.get(), table->view().playerPicture[1]);
        const Mean mean = meanOf(shown, QRect(QPoint(0, 0), shown.size() / 2));
        EXPECT_GT(mean.b, 200);
        EXPECT_LT(mean.r, 50);
    }
}

TEST_F(HighDpiTest, TitlePicturesAreDrawnFromTheFineArt)
{
    TitleWindow intro(
        services, [this]() -> TableWindow & { return *(m_table = makeTable()); }, [] {});
    intro.show();
    intro.skip();
    intro.pictureTimer()->setEnabled(false);
    ASSERT_TRUE(shownInFull(intro));
    const QImage grab = grabWindow(&intro);
    const Suit suits[] = {Suit::Heart, Suit::Club, Suit::Spade, Suit::Diamond};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(intro.suitPictures()[i]->size(), QSize(32, 32));
        expectDrawnFromTheFineArt(pictureIn(grab, &intro, intro.suitPictures()[i]), suits[i],
                                  colours::DarkRed);
    }
}

} // namespace
} // namespace tv::tests

int main(int argc, char *argv[])
{
    // The scale and a screen as large in logical pixels as the offscreen platform's usual one,
    // so that maximized windows take the same logical size as at scale 1. Test cases run side by
    // side, so each process describes its screen in a file of its own.
    const double scale = TALLYVINE_TEST_SCALE;
    const int side = static_cast<int>(std::lround(800 * scale));
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() /
        ("tallyvine-offscreen-" + std::to_string(getpid()) + ".json");
    {
        std::ofstream out(config);
        out << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": )" << side
            << R"(, "height": )" << side
            << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QByteArray(config.string().c_str()));
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    int result = 0;
    {
        QApplication app(argc, argv);
        std::filesystem::remove(config);
        tv::Program::prepareDesktop();
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
