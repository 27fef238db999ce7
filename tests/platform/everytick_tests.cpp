// SPDX-License-Identifier: GPL-3.0-or-later
// The table's timers skip a tick that would find nothing new. These tests play the same seeded
// game twice, once with idle ticks skipped and once with every tick run as a plain timer would,
// and check that the player sees the very same table after every step.

#include "support/tablefixture.h"

#include "core/amount.h"

#include <QFrame>
#include <random>

namespace tv::tests {
namespace {

// Everything the player can see on the table, one line per control, and the dialogs shown
// since the last step.
struct SeenTable
{
    QStringList controls;
    QStringList dialogs;

    bool operator==(const SeenTable &other) const = default;
};

QStringList viewOf(const TableWindow &table)
{
    QStringList lines;
    for (const QWidget *control : table.findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() ||
            control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString line =
            control->objectName() +
            (TableWindow::isShown(control) ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        if (const auto *label = qobject_cast<const QLabel *>(control))
            line += QStringLiteral(" \"") + label->text() + QLatin1Char('"');
        lines << line;
    }
    lines.sort();
    lines << QStringLiteral("hole card ") +
                 TableWindow::backColour(table.view().dealerSlot[1]).name();
    lines << QStringLiteral("money ") + table.moneyText();
    lines << QStringLiteral("bid ") + table.bid().toText();
    lines << QStringLiteral("player ") + table.playerName().toText();
    return lines;
}

// The lines of two views that differ, as "skipped | every tick".
std::string differences(const QStringList &skipped, const QStringList &everyTick)
{
    QStringList lines;
    for (qsizetype i = 0; i < std::max(skipped.size(), everyTick.size()); ++i) {
        const QString a = skipped.value(i, QStringLiteral("(none)"));
        const QString b = everyTick.value(i, QStringLiteral("(none)"));
        if (a != b)
            lines << a + QStringLiteral(" | ") + b;
    }
    return lines.join(QStringLiteral("\n")).toStdString();
}

// Clears the forced pace however the test ends.
class EveryTickForced
{
public:
    explicit EveryTickForced(bool forced) { PeriodicTimer::setEveryTickForced(forced); }
    ~EveryTickForced() { PeriodicTimer::setEveryTickForced(false); }
    EveryTickForced(const EveryTickForced &) = delete;
    EveryTickForced &operator=(const EveryTickForced &) = delete;
};

struct Play
{
    std::vector<SeenTable> views;
    quint64 ticks = 0;
};

// Plays `steps` steps of a game from `seed`: the cards, the player's choices and the answers
// all follow from the seed, and each step is let run until the table stands still.
Play playSeededGame(std::uint64_t seed, int steps, bool everyTick)
{
    const EveryTickForced pace(everyTick);
    std::mt19937_64 choices(seed);
    const auto pick = [&choices](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(choices);
    };

    ScriptedServices services;
    services.seedFallback(seed);
    services.answerer = [&](const ScriptedServices::Dialog &dialog) -> std::optional<QString> {
        if (dialog.kind == ScriptedServices::Kind::Question)
            return QString(); // Yes: a new game
        if (dialog.title == QLatin1String("BID")) {
            static const char *bids[] = {"10", "25", "50", "", "abc", "12.5"};
            return QString::fromLatin1(bids[pick(6)]);
        }
        return QStringLiteral("Ann");
    };
    // The timers come due while a message or prompt is open too, and must wait for it.
    services.whileOpen = [](const ScriptedServices::Dialog &) { letTimersRun(6); };

    TableWindow table(services);
    const auto settle = [&table, everyTick] {
        if (!everyTick) {
            EXPECT_TRUE(letTableSettle(table));
            return;
        }
        // Every tick forced, a tick is always due: the table has settled once it stayed the
        // same over three ticks of each timer that runs.
        const PeriodicTimer *timers[] = {table.view().bustWatchTimer, table.view().refreshTimer};
        QStringList before = viewOf(table);
        for (int still = 0, rounds = 0; still < 3 && rounds < 200; ++rounds) {
            const quint64 delivered[] = {timers[0]->ticksDelivered(), timers[1]->ticksDelivered()};
            EXPECT_TRUE(letTimersRunUntil([&] {
                for (int i = 0; i < 2; ++i) {
                    if (timers[i]->isEnabled() && timers[i]->ticksDelivered() == delivered[i])
                        return false;
                }
                return true;
            }));
            const QStringList now = viewOf(table);
            still = now == before ? still + 1 : 0;
            before = now;
        }
    };
    const auto record = [&](Play &play) {
        settle();
        play.views.push_back({viewOf(table), services.texts()});
        services.clearLog();
    };

    Play play;
    table.setMoney(500);
    table.startHand();
    record(play);
    for (int step = 0; step < steps; ++step) {
        const int action = pick(100);
        if (action < 45)
            table.hit();
        else if (action < 80)
            table.hold();
        else if (action < 85)
            table.newGame();
        // Otherwise the player only thinks.
        record(play);
        if (services.ended())
            break;
    }
    play.ticks =
        table.view().bustWatchTimer->ticksDelivered() + table.view().refreshTimer->ticksDelivered();
    return play;
}

TEST(EveryTick, SkippingIdleTicksShowsTheSameTableAfterEveryStep)
{
    for (const std::uint64_t seed : {1u, 20261222u}) {
        SCOPED_TRACE(seed);
        const Play skipped = playSeededGame(seed, 40, false);
        const Play everyTick = playSeededGame(seed, 40, true);
        ASSERT_EQ(skipped.views.size(), everyTick.views.size());
        for (size_t step = 0; step < skipped.views.size(); ++step) {
            ASSERT_EQ(skipped.views[step].dialogs, everyTick.views[step].dialogs)
                << "step " << step;
            ASSERT_EQ(differences(skipped.views[step].controls, everyTick.views[step].controls), "")
                << "step " << step << ", skipped | every tick";
        }
        // Both games dealt hands and ended some, so the comparison covered the whole cycle.
        QStringList dialogs;
        for (const SeenTable &view : skipped.views)
            dialogs << view.dialogs;
        EXPECT_GT(dialogs.filter(QStringLiteral("Minimum Bid")).size(), 10);
        EXPECT_FALSE(dialogs.filter(QStringLiteral("Win")).isEmpty())
            << dialogs.join(u'|').toStdString();
        EXPECT_FALSE(dialogs.filter(QStringLiteral("Lose")).isEmpty())
            << dialogs.join(u'|').toStdString();
        // And the two really ran at different paces: most ticks were skipped.
        EXPECT_LT(skipped.ticks, everyTick.ticks)
            << skipped.ticks << " ticks skipping, " << everyTick.ticks << " every tick";
    }
}

// A player thinking at a dealt hand after one Hit: the table's timers deliver no tick at all,
// and as many as they like when every tick is forced. Either way a real change is seen.
TEST(EveryTick, IdleTableRunsNoTickUnlessEveryTickIsForced)
{
    for (const bool everyTick : {false, true}) {
        SCOPED_TRACE(everyTick ? "every tick forced" : "idle ticks skipped");
        const EveryTickForced pace(everyTick);
        ScriptedServices services;
        services.answerPrompt(QStringLiteral("10"));
        services.queueDraws(dealOf({9, 8, 2, 3, 4}, {9, 5, 2, 3, 4}));
        TableWindow table(services);
        table.setMoney(500);
        table.startHand();
        table.hit();
        const auto ticks = [&table] {
            return table.view().bustWatchTimer->ticksDelivered() +
                   table.view().refreshTimer->ticksDelivered();
        };
        if (everyTick) {
            // Ticks keep coming while nothing changes.
            const quint64 before = ticks();
            EXPECT_TRUE(letTimersRunUntil([&] { return ticks() > before + 10; }))
                << ticks() - before;
        } else {
            // Once the hit has been taken in, nothing is due; a while later still nothing ran.
            ASSERT_TRUE(letTableSettle(table));
            const quint64 before = ticks();
            letTimersRun(100);
            EXPECT_EQ(ticks() - before, 0u);
        }
        EXPECT_TRUE(table.view().bustWatchTimer->isEnabled());
        EXPECT_TRUE(table.view().refreshTimer->isEnabled());
        EXPECT_EQ(table.view().playerTotal->text(), QLatin1String("16"));

        // A real change is still seen.
        table.writeText(table.view().playerRank[2], QStringLiteral("7"));
        EXPECT_TRUE(letTimersRunUntil(
            [&] { return table.view().playerTotal->text() == QLatin1String("18"); }));
    }
}

} // namespace
} // namespace tv::tests
