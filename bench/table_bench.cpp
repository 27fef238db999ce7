// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handrules.h"
#include "core/savedgame.h"
#include "platform/scriptedservices.h"
#include "table/tablewindow.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <benchmark/benchmark.h>

namespace tv {
namespace {

// A new hand from start to deal: the table cleared, the bid prompt answered by the scripted
// services, the bid moved into the pot, the deal with its redeals, the slots written with the suit
// pictures read from the working directory, and what a screen reader hears brought up to date.
void BM_NewHandBidAndDeal(benchmark::State &state)
{
    ScriptedServices services;
    services.seedFallback(1);
    services.answerer = [](const ScriptedServices::Dialog &) { return QStringLiteral("10"); };
    TableWindow table(services);
    for (auto _ : state) {
        table.setMoney(500);
        table.startHand();
    }
    state.counters["picture_loads_per_deal"] =
        benchmark::Counter(services.pictureLoads(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NewHandBidAndDeal)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One tick of the refresh on a dealt hand.
void BM_RefreshTick(benchmark::State &state)
{
    ScriptedServices services;
    services.seedFallback(2);
    services.answerPrompt(QStringLiteral("10"));
    TableWindow table(services);
    table.setMoney(500);
    table.startHand();
    // Leave out a natural, which would end the hand on the first tick.
    table.writeText(table.view().playerRank[1], QStringLiteral("9"));
    for (auto _ : state)
        table.refresh();
}
BENCHMARK(BM_RefreshTick)->Unit(benchmark::kNanosecond);

void BM_HandTotal(benchmark::State &state)
{
    Side side;
    side.ranks = {QStringLiteral("9"), QStringLiteral("A"), QStringLiteral("A"),
                  QStringLiteral("5"), QStringLiteral("K")};
    side.counted = {true, true, true, true, false};
    for (auto _ : state)
        benchmark::DoNotOptimize(handTotal(side));
}
BENCHMARK(BM_HandTotal)->Unit(benchmark::kNanosecond);

// Writing a saved game into a file image in memory, in place, as Save does.
void BM_WriteSavedGame(benchmark::State &state)
{
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::ReadWrite);
    const StoredValue name = StoredValue::text(QStringLiteral("Ann"));
    for (auto _ : state)
        benchmark::DoNotOptimize(writeSavedGame(file, name, QStringLiteral("484.5")));
}
BENCHMARK(BM_WriteSavedGame)->Unit(benchmark::kNanosecond);

void BM_ReadSavedGame(benchmark::State &state)
{
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::ReadWrite);
    writeSavedGame(file, StoredValue::text(QStringLiteral("Ann")), QStringLiteral("484.5"));
    SavedGame game;
    for (auto _ : state)
        benchmark::DoNotOptimize(readSavedGame(file, &game));
}
BENCHMARK(BM_ReadSavedGame)->Unit(benchmark::kNanosecond);

// The same two through a real file, opened and closed each time as the dialogs do.
void BM_SavedGameFileRoundTrip(benchmark::State &state)
{
    const QString path = QStringLiteral("bench-roundtrip.sve");
    SavedGame game;
    for (auto _ : state) {
        writeSavedGameFile(path, StoredValue::text(QStringLiteral("Ann")), QStringLiteral("500"));
        benchmark::DoNotOptimize(readSavedGameFile(path, &game));
    }
    QFile::remove(path);
}
BENCHMARK(BM_SavedGameFileRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tv
