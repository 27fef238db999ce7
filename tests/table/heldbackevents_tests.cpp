// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility.h"
#include "support/accessibletree.h"
#include "support/tablefixture.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace tv::tests {
namespace {

// What reaches the bridge once the game holds back the events of controls that are not
// visible. Qt hands events to an update handler only while its bridge is active, so these
// checks run on the accessibility bus (the CTest entry accessibility.HiddenControlsStaySilent)
// and are skipped elsewhere. A recording handler installed first stands in for the bridge.
class HeldBackEventsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!BridgeEvents::isExpected())
            GTEST_SKIP() << "not on the accessibility bus";
        ASSERT_TRUE(BridgeEvents::waitForBridge()) << "the accessibility bridge did not come on";
        m_bridge = std::make_unique<BridgeEvents>();
        holdBackEventsOfHiddenControls();
    }
    // Restores the handlers as they were before the recorder, the game's with them.
    void TearDown() override { m_bridge.reset(); }

    static std::vector<BridgeEvents::Event> &events() { return BridgeEvents::log(); }
    static int count(QObject *object, QAccessible::Event type)
    {
        return BridgeEvents::count(object, type);
    }
    static int countAll(QObject *object) { return BridgeEvents::countAll(object); }

private:
    std::unique_ptr<BridgeEvents> m_bridge;
};

// A window that was never shown says nothing until it shows; then only that it shows, and the
// reader reads it and its controls whole as it opens, so what it reads there must be current.
// Once shown, hidden and changed, it says each control's name anew as it shows again.
TEST_F(HeldBackEventsTest, AWindowNeverShownIsSilentUntilItShowsAndIsReadCurrentAsItOpens)
{
    auto window = std::make_unique<QWidget>();
    auto *caption = new QLabel(QStringLiteral("Dealer's Hand"), window.get());
    auto *slot = new QLabel(window.get());
    slot->hide();
    caption->setText(QStringLiteral("Ann's Hand"));
    slot->setAccessibleName(QStringLiteral("Your card 3: two of clubs"));
    EXPECT_EQ(countAll(caption), 0);
    EXPECT_EQ(countAll(slot), 0);

    window->show();
    letTimersRun(20);
    EXPECT_EQ(count(window.get(), QAccessible::ObjectShow), 1);
    EXPECT_EQ(count(caption, QAccessible::NameChanged), 0)
        << "a reader kept nothing of a window never shown: its names are not told again";
    EXPECT_EQ(countAll(slot), 0) << "a hidden control in a window on view stays silent";
    // What the reader reads as the window opens.
    EXPECT_EQ(namesOnView(window.get()), QStringList{QStringLiteral("Ann's Hand")})
        << "the caption as it is now, and no hidden card";

    window->hide();
    caption->setText(QStringLiteral("Bob's Hand"));
    EXPECT_EQ(count(caption, QAccessible::NameChanged), 0) << "held back while hidden";
    window->show();
    letTimersRun(20);
    EXPECT_EQ(count(caption, QAccessible::NameChanged), 1)
        << "a window seen before says its controls' names anew: the reader may have kept them";
    EXPECT_EQ(count(caption, QAccessible::DescriptionChanged), 1);
}

TEST_F(HeldBackEventsTest, AControlThatHidesSaysSoAndSaysItsNameAnewWhenItShows)
{
    auto window = std::make_unique<QWidget>();
    auto *slot = new QLabel(window.get());
    window->show();
    letTimersRun(20);
    events().clear();
    slot->setAccessibleName(QStringLiteral("Your card 3: two of clubs"));
    EXPECT_EQ(count(slot, QAccessible::NameChanged), 1);

    slot->hide();
    EXPECT_EQ(count(slot, QAccessible::ObjectHide), 1);
    slot->setAccessibleName(QStringLiteral("Your card 3: king of hearts"));
    EXPECT_EQ(count(slot, QAccessible::NameChanged), 1) << "the change while hidden is held back";

    slot->show();
    EXPECT_EQ(count(slot, QAccessible::ObjectShow), 1);
    EXPECT_EQ(count(slot, QAccessible::NameChanged), 2) << "the name is said anew on showing";

    window->hide();
    EXPECT_EQ(count(window.get(), QAccessible::ObjectHide), 1) << "a window that hides says so";
}

// A window in which nothing has the focus has its description said as it first becomes
// active, and only then: Orca 48 says only its name there.
TEST_F(HeldBackEventsTest, AWindowsDescriptionIsAnnouncedOnceAsItFirstBecomesActive)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    GTEST_SKIP() << "before Qt 6.8 the reader says the description with the window";
#else
    auto window = std::make_unique<QWidget>();
    window->setAccessibleDescription(QStringLiteral("Press Escape to skip the title."));
    sayDescriptionAsItOpens(window.get());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    letTimersRun(5);
    ASSERT_EQ(BridgeEvents::announcements().size(), 1u);
    EXPECT_EQ(BridgeEvents::announcements().front().object, window.get());
    EXPECT_EQ(BridgeEvents::announcements().front().words,
              QStringLiteral("Press Escape to skip the title."));

    auto other = std::make_unique<QWidget>();
    other->show();
    other->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    letTimersRun(5);
    EXPECT_EQ(BridgeEvents::announcements().size(), 1u) << "said once, as the window opened";
#endif
}

} // namespace
} // namespace tv::tests
