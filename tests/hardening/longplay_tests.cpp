// SPDX-License-Identifier: GPL-3.0-or-later
// Long play: thousands of hands driven through the table with scripted services, random bids
// (good, too high, empty, cancelled and garbage), random Hit and Hold, new games and default bids,
// with the timers let tick while messages and prompts are open and clicks handled as they close.
// After every step the test checks what must always hold: the amounts are plain decimal text,
// each hand ends exactly once, with the result its cards give by the test's own count, and the
// money moves only by the bid, the pot, a push, a new game, and agrees with the test's own ledger.
//
// The seed is printed; TALLYVINE_SEED=N replays a run, TALLYVINE_HANDS=N sets its length.

#include "core/amount.h"
#include "core/savedgame.h"
#include "menus/aboutbox.h"
#include "menus/tablemenus.h"
#include "savegame/filechoicedialog.h"
#include "support/handjudge.h"
#include "support/ledger.h"
#include "support/savedgameresult.h"
#include "support/tablefixture.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <random>

namespace tv::tests {
namespace {

quint64 seedFromEnvironment()
{
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("TALLYVINE_SEED").toULongLong(&ok);
    return ok ? seed : 20261222;
}

int handsFromEnvironment(int fallback)
{
    bool ok = false;
    const int hands = qEnvironmentVariableIntValue("TALLYVINE_HANDS", &ok);
    return ok && hands > 0 ? hands : fallback;
}

class LongPlay
{
public:
    explicit LongPlay(quint64 seed) : m_random(seed)
    {
        m_services.seedFallback(seed);
        m_table = std::make_unique<TableWindow>(m_services, rewriteBankrollFile);
        // The dialogs start in the working directory, which the test has made a folder of its own.
        m_saveit =
            std::make_unique<FileChoiceDialog>(FileChoiceDialog::Mode::Save, *m_table, m_services);
        m_loadit =
            std::make_unique<FileChoiceDialog>(FileChoiceDialog::Mode::Load, *m_table, m_services);
        createMenus(*m_table, MenuCommands{{}, {}, [this] { m_about.show(); }, {}});
        m_services.whileOpen = [this](const ScriptedServices::Dialog &dialog) { opened(dialog); };
        m_services.asItCloses = [this](const ScriptedServices::Dialog &dialog) { closing(dialog); };
        m_services.answerer = [this](const ScriptedServices::Dialog &dialog) {
            return answer(dialog);
        };
        m_table->setMoney(500);
        m_ledger.startAt(StartingBankroll);
    }

    void run(int hands)
    {
        startHand();
        while (m_handsDealt < hands && !::testing::Test::HasFatalFailure()) {
            step();
            checkTable("after a step");
            if (::testing::Test::HasFailure())
                return;
        }
    }

    int handsDealt() const { return m_handsDealt; }
    int steps() const { return m_steps; }
    int naturals() const { return m_naturals; }
    int busts() const { return m_busts; }
    int lateClicks() const { return m_lateClicks; }
    int newGames() const { return m_newGames; }
    int saves() const { return m_saves; }
    int loads() const { return m_loads; }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    void startHand()
    {
        m_table->startHand();
        resumeIfEnded();
    }

    // A game ended by No to the question starts over, as a player starting the program again.
    void resumeIfEnded()
    {
        while (m_services.ended()) {
            m_services.resume();
            m_expectHandEnding = false;
            ++m_newGames;
            m_table->setMoney(500);
            m_ledger.startAt(StartingBankroll);
            m_table->startHand();
        }
    }

    void step()
    {
        ++m_steps;
        const int action = pick(100);
        if (action < 30) {
            m_table->hit();
        } else if (action < 55) {
            m_table->hold();
        } else if (action < 75) {
            // The timers, as they run between events.
            m_table->refresh();
            m_table->bustWatch();
        } else if (action < 88) {
            letTimersRun(6 + pick(8));
        } else if (action < 92) {
            m_newGameRequested = true;
            ++m_newGames;
            m_ledger.startAt(StartingBankroll);
            m_table->newGame();
        } else if (action < 94) {
            save();
        } else if (action < 96) {
            load();
        } else if (action < 98) {
            static const char *names[] = {"one", "two",   "three", "four", "five",
                                          "six", "seven", "eight", "nine"};
            m_table->findChild<QAction *>(QLatin1String(names[pick(9)]))->trigger();
        } else {
            m_table->findChild<QAction *>(QStringLiteral("hlp"))->trigger();
            if (chance(0.5))
                m_about.closeButton()->click();
        }
        resumeIfEnded();
    }

    // A dialog has just opened: look at the table as the player sees it behind the dialog.
    void save()
    {
        const QString name = QStringLiteral("game%1").arg(pick(3));
        m_saveit->nameBox()->setText(name);
        m_saveit->act();
        // What was on the table is what the file holds now.
        m_saved[QDir::current().absoluteFilePath(name + QStringLiteral(".sve"))] = {
            m_table->playerName(), m_table->moneyText()};
        ++m_saves;
    }

    void load()
    {
        if (m_saved.empty())
            return;
        auto it = m_saved.begin();
        std::advance(it, pick(static_cast<int>(m_saved.size())));
        m_loading = &*it;
        m_loadit->nameBox()->setText(QFileInfo(it->first).fileName());
        m_newGameRequested = true; // the hand in play is abandoned
        m_loadit->act();
        m_loading = nullptr;
        ++m_loads;
    }

    void opened(const ScriptedServices::Dialog &dialog)
    {
        ASSERT_EQ(m_depth, 0) << "a dialog opened inside another: " << dialog.text.toStdString();
        ++m_depth;
        if (dialog.text.startsWith(QLatin1String("Welcome back "))) {
            // The loaded game is the one saved in that file, money and name alike.
            EXPECT_NE(m_loading, nullptr);
            if (m_loading) {
                EXPECT_EQ(m_table->savedGameFile(), StoredValue::text(m_loading->first));
                EXPECT_EQ(m_table->playerName(), m_loading->second.name);
                EXPECT_EQ(m_table->moneyText(), m_loading->second.money);
                m_ledger.startAt(readAmount(m_loading->second.money));
            }
        }
        if (dialog.kind == ScriptedServices::Kind::Question &&
            !m_table->savedGameFile().toText().isEmpty()) {
            // The game last loaded is put back to 500 before the question.
            m_saved[m_table->savedGameFile().toText()].money = QStringLiteral("500");
            SavedGame onDisk;
            EXPECT_EQ(told(readSavedGameFile(m_table->savedGameFile().toText(), &onDisk)),
                      QString());
            EXPECT_EQ(onDisk.money, StoredValue::whole(500));
        }
        checkTable(dialog.text);
        if (dialog.kind == ScriptedServices::Kind::Prompt && dialog.title == QLatin1String("BID")) {
            // A new hand's bid: the last hand ended exactly once, unless a new game cut it short.
            if (m_expectHandEnding && !m_newGameRequested) {
                EXPECT_EQ(m_endings, 1)
                    << "hand " << m_handsDealt << " ended " << m_endings << " times";
            }
            m_expectHandEnding = false;
            m_newGameRequested = false;
            m_endings = 0;
        } else if (isResultMessage(dialog.text)) {
            ++m_endings;
            // The result is the one the cards give, whatever the message says, and the ledger
            // pays what the cards earned.
            const JudgedHand judged = judgeFromCards(m_table->view());
            EXPECT_EQ(dialog.text, judged.message) << "hand " << m_handsDealt;
            if (judged.message == QLatin1String("Tallyvine You Win"))
                ++m_naturals;
            if (judged.message == QLatin1String("You Bust. Dealer Wins"))
                ++m_busts;
            // The pot is twice the bid, and comes back on a win; a push gives the bid back.
            EXPECT_EQ(m_table->pot(), 2 * m_bid);
            m_ledger.pay(judged.pays);
        }
        // Let the table's timers come due while the dialog is open: they must hold their ticks.
        if (chance(0.2))
            letTimersRun(6);
        --m_depth;
    }

    // The dialog has closed and the step that opened it has not gone on: a busy program hands
    // over the clicks queued behind the dialog's own here. They must change nothing.
    void closing(const ScriptedServices::Dialog &)
    {
        if (!chance(0.3))
            return;
        ++m_lateClicks;
        ++m_depth; // whatever opens a dialog now opens it inside this one
        if (chance(0.5))
            m_table->hold();
        else
            m_table->hit();
        --m_depth;
    }

    std::optional<QString> answer(const ScriptedServices::Dialog &dialog)
    {
        if (dialog.kind == ScriptedServices::Kind::Question) {
            EXPECT_EQ(dialog.text, LoseQuestion);
            EXPECT_LT(m_table->money(), 10);
            const bool yes = chance(0.8);
            if (yes) {
                m_ledger.startAt(StartingBankroll);
                ++m_newGames;
            }
            // std::nullopt answers No.
            return yes ? std::optional<QString>(QString()) : std::nullopt;
        }
        if (dialog.title == QLatin1String("BID"))
            return bidAnswer();
        // The name prompt; the lose path asks again for an empty answer.
        static const char *names[] = {"Ann", "", "Jo", "  ", "Zoë", "O'Neil"};
        return QString::fromUtf8(names[pick(6)]);
    }

    QString bidAnswer()
    {
        static const char *answers[] = {"10",  "25", "12.5", "50", "100", "99999", "",      "abc",
                                        "1e3", "-0", "  7 ", "0",  "-20", "15.5",  "10.01", "nan"};
        QString text =
            pick(40) == 0 ? QString(10000, u'7') : QString::fromLatin1(answers[pick(16)]);
        if (chance(0.1))
            text = m_table->defaultBid().toText(); // accepting the offered default
        // What the bid will be, by the rules of the bid prompt.
        const double money = m_table->money();
        double bid = text.isEmpty() ? 10 : readAmount(text);
        if (bid < 10)
            bid = 10;
        if (!(bid > money)) {
            m_bid = bid;
            m_ledger.takeBid(bid);
            m_expectHandEnding = true;
            ++m_handsDealt;
        }
        return text;
    }

    void checkTable(const QString &when)
    {
        const std::string at =
            " (hand " + std::to_string(m_handsDealt) + ", " + when.left(40).toStdString() + ")";
        static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
        for (const QLabel *label : {m_table->view().moneyLabel, m_table->view().potLabel,
                                    m_table->view().playerTotal, m_table->view().dealerTotal}) {
            const QString text = label->text();
            EXPECT_TRUE(text.isEmpty() || plain.match(text).hasMatch())
                << label->objectName().toStdString() << " is '" << text.toStdString() << "'" << at;
        }
        EXPECT_EQ(cents(m_table->money()), m_ledger.balance())
            << "ledger: money " << m_table->moneyText().toStdString() << at;
        // The player's five cards are five different cards.
        for (int i = 1; i <= 5; ++i) {
            for (int j = i + 1; j <= 5; ++j) {
                if (m_table->view().playerRank[i]->text().isEmpty())
                    continue;
                const bool sameRank =
                    m_table->view().playerRank[i]->text() == m_table->view().playerRank[j]->text();
                const bool sameSuit = m_table->view().playerPicture[i]->pixmap().toImage() ==
                                      m_table->view().playerPicture[j]->pixmap().toImage();
                EXPECT_FALSE(sameRank && sameSuit) << "player slots " << i << " and " << j << at;
            }
        }
    }

    std::mt19937_64 m_random;
    ScriptedServices m_services;
    std::unique_ptr<TableWindow> m_table;
    AboutBox m_about;
    std::unique_ptr<FileChoiceDialog> m_saveit;
    std::unique_ptr<FileChoiceDialog> m_loadit;
    struct Saved
    {
        StoredValue name;
        QString money;
    };
    std::map<QString, Saved> m_saved;
    const std::pair<const QString, Saved> *m_loading = nullptr;
    int m_saves = 0;
    int m_loads = 0;
    Ledger m_ledger;
    double m_bid = 0;
    int m_depth = 0;
    int m_endings = 0;
    bool m_expectHandEnding = false;
    bool m_newGameRequested = false;
    int m_handsDealt = 0;
    int m_steps = 0;
    int m_naturals = 0;
    int m_busts = 0;
    int m_lateClicks = 0;
    int m_newGames = 0;
};

TEST(LongPlay, ThousandsOfHandsKeepTheLedger)
{
    const quint64 seed = seedFromEnvironment();
    const int hands = handsFromEnvironment(2000);
    std::printf("long play: seed %llu (replay with TALLYVINE_SEED=%llu), %d hands\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed),
                hands);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    {
        LongPlay play(seed);
        play.run(hands);
        std::printf("long play: %d hands in %d steps, %d naturals, %d busts, %d new games, "
                    "%d saves, %d loads, %d clicks as dialogs closed\n",
                    play.handsDealt(), play.steps(), play.naturals(), play.busts(), play.newGames(),
                    play.saves(), play.loads(), play.lateClicks());
        EXPECT_GE(play.handsDealt(), hands);
        EXPECT_GT(play.loads(), 0);
    }
    QDir::setCurrent(previous);
}

} // namespace
} // namespace tv::tests
