// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/periodictimer.h"
#include "platform/services.h"
#include "support/tablefixture.h"

namespace tv::tests {
namespace {

TEST(PeriodicTimer, NoTickWhileADialogIsOpenThenTheHeldOneComes)
{
    QObject window;
    PeriodicTimer timer(QStringLiteral("Timer1"), 5, &window);
    int ticks = 0;
    QObject::connect(&timer, &PeriodicTimer::tick, [&] { ++ticks; });
    timer.setEnabled(true);
    {
        DialogStep dialog;
        letTimersRun(30);
        // Once more after the time is up, so the tick has fallen due and been held even when a
        // loaded machine kept the test off the processor for the whole 30 ms.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_EQ(ticks, 0);
        EXPECT_TRUE(timer.isEnabled());
    }
    // The tick that fell due comes once the dialog has closed, before the next interval.
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(window.findChild<PeriodicTimer *>(QStringLiteral("Timer1")), &timer);
    EXPECT_EQ(timer.property("interval").toInt(), 5);
    EXPECT_TRUE(timer.property("enabled").toBool());
}

TEST(PeriodicTimer, OneRunAtATime)
{
    QObject window;
    PeriodicTimer timer(QStringLiteral("Timer2"), 5, &window);
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    QObject::connect(&timer, &PeriodicTimer::tick, [&] {
        ++ticks;
        ++depth;
        deepest = std::max(deepest, depth);
        if (ticks == 1)
            letTimersRun(30); // a handler that lets the event loop run inside it
        --depth;
    });
    timer.setEnabled(true);
    EXPECT_TRUE(letTimersRunUntil([&] { return ticks > 1; })) << ticks;
    EXPECT_EQ(deepest, 1);
}

TEST(PeriodicTimer, PacedByChangeTicksOnlyAfterAWake)
{
    for (const bool forced : {false, true}) {
        PeriodicTimer::setEveryTickForced(forced);
        QObject window;
        PeriodicTimer timer(QStringLiteral("Timer2"), 5, &window, PeriodicTimer::Pace::OnChange);
        int ticks = 0;
        QObject::connect(&timer, &PeriodicTimer::tick, [&] { ++ticks; });
        timer.setEnabled(true);
        // Switched on, it looks once at the state as it is; then it waits for a change.
        if (forced) {
            EXPECT_TRUE(letTimersRunUntil([&] { return ticks > 3; })) << ticks;
        } else {
            EXPECT_TRUE(letTimersRunUntil([&] { return ticks >= 1; })) << ticks;
            letTimersRun(40);
            EXPECT_EQ(ticks, 1);
            timer.wake();
            timer.wake();
            EXPECT_TRUE(letTimersRunUntil([&] { return ticks >= 2; })) << ticks;
            letTimersRun(20);
            EXPECT_EQ(ticks, 2);
            timer.setEnabled(false);
            timer.wake();
            letTimersRun(20);
            EXPECT_EQ(ticks, 2);
        }
    }
    PeriodicTimer::setEveryTickForced(false);
}

} // namespace
} // namespace tv::tests
