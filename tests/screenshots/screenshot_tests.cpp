// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in the states a player sees, grabbed at scale 1 and compared pixel for pixel with
// the pictures under reference/. A change that moves, recolours or redraws anything a player sees
// fails here. What Qt's style draws of its own controls (list icons and frames, text box frames,
// dialog buttons) is not compared, as each Qt may draw it anew; the rest of every window is. After
// a change that is meant to be seen, write new references with
//   TALLYVINE_WRITE_SCREENSHOTS=tests/screenshots/reference
//   out/dev/tests/screenshots/screenshot_tests
// and look at them before committing.

#include "screenshots/windowstates.h"

namespace tv::tests {
namespace {

const QString ReferenceFolder = QStringLiteral(TALLYVINE_SCREENSHOT_REFERENCE);

class ScreenshotTest : public WindowStates
{
protected:
    static void expectAsBefore(const std::vector<Shot> &shots)
    {
        for (const Shot &shot : shots)
            expectMatchesReference(shot.image, ReferenceFolder, shot.name, shot.styleDrawn);
    }
};

TEST_F(ScreenshotTest, TitleAtTheStartMidRevealAndRevealed)
{
    expectAsBefore(titleShots());
}

TEST_F(ScreenshotTest, TableAtLoad)
{
    expectAsBefore(tableAtLoadShots());
}

TEST_F(ScreenshotTest, TableMidHandWithTheHoleCardDownAndAHit)
{
    expectAsBefore(tableMidHandShots());
}

TEST_F(ScreenshotTest, TableAfterHoldWithTheHoleCardUp)
{
    expectAsBefore(tableAfterHoldShots());
}

TEST_F(ScreenshotTest, TableWithANaturalShowsTheBanner)
{
    expectAsBefore(tableNaturalShots());
}

TEST_F(ScreenshotTest, SaveAndLoadWindows)
{
    expectAsBefore(saveAndLoadShots());
}

TEST_F(ScreenshotTest, AboutBox)
{
    expectAsBefore(aboutShots());
}

} // namespace
} // namespace tv::tests
