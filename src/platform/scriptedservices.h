// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/randomsource.h"
#include "platform/services.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tv {

// Services for tests and benchmarks: prompts and Yes/No questions are answered from queues,
// every message and prompt is recorded, draws come from a script, and a hook runs while each
// dialog is "open" (inside its dialog step), so a test can let timers tick at that moment.
//
// When a prompt or a Yes/No question finds no answer queued and no answerer set, the services
// end the program: the chain of hands stops there, and the test looks at the table as it stood
// with that dialog open.
class ScriptedServices : public Services
{
public:
    enum class Kind { Message, Question, Prompt };
    struct Dialog
    {
        Kind kind;
        QString text;
        QString title;
        QString defaultAnswer;
        QString spoken; // what a screen reader says with it, for the reader alone
    };

    void reseed() override;
    double draw() override;
    QIcon picture(const QString &fileName) override;
    void endProgram() override;

    // Queues the answer of the next prompt; std::nullopt cancels it.
    void answerPrompt(std::optional<QString> answer) { m_prompts.push_back(std::move(answer)); }
    // Queues the answer of the next Yes/No question.
    void answerQuestion(bool yes) { m_questions.push_back(yes); }
    // Answers every dialog that finds its queue empty; return std::nullopt to end the program
    // (for a prompt) or for No (for a question).
    std::function<std::optional<QString>(const Dialog &)> answerer;
    // Runs while each message or prompt is open.
    std::function<void(const Dialog &)> whileOpen;
    // Runs as each message or prompt closes, before the code that opened it goes on: where the
    // window system hands over the clicks a busy program found queued behind the dialog's own.
    std::function<void(const Dialog &)> asItCloses;

    // Queues draws; once they are used up, draws come from a generator with a fixed seed.
    void queueDraws(std::initializer_list<double> draws);
    void queueDraws(const std::vector<double> &draws);
    void seedFallback(std::uint64_t seed) { m_fallback.seed(seed); }

    // Lets a test play on after the program was ended by an unanswered dialog.
    void resume() { setEnding(false); }
    // Forgets the recorded dialogs.
    void clearLog() { m_log.clear(); }

    const std::vector<Dialog> &log() const { return m_log; }
    // The texts of the recorded dialogs, in order.
    QStringList texts() const;
    int reseeds() const { return m_reseeds; }
    int pictureLoads() const { return m_pictureLoads; }
    // The names of the picture files asked for, in order.
    const QStringList &pictureFiles() const { return m_pictureFiles; }
    bool ended() const { return isEnding(); }

protected:
    MessageAnswer showMessage(const Message &message) override;
    QString showPrompt(const Prompt &prompt) override;

private:
    void open(const Dialog &dialog);

    std::deque<std::optional<QString>> m_prompts;
    std::deque<bool> m_questions;
    std::deque<double> m_draws;
    std::vector<Dialog> m_log;
    RandomSource m_fallback;
    int m_reseeds = 0;
    int m_pictureLoads = 0;
    QStringList m_pictureFiles;
};

} // namespace tv
