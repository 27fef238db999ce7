// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scriptedservices.h"

#include "platform/pictures.h"

namespace tv {

// Both hooks run inside the caller's dialog step and before any answer is looked up, so a hook can
// still queue the answer to the very dialog it is given.
void ScriptedServices::open(const Dialog &dialog)
{
    // Logged first, so a hook already finds this dialog last in log().
    m_log.push_back(dialog);
    if (whileOpen)
        whileOpen(dialog);
    if (asItCloses)
        asItCloses(dialog);
}

MessageAnswer ScriptedServices::showMessage(const Message &message)
{
    const bool question = message.buttons == MessageButtons::YesNo;
    const Dialog dialog{
        question ? Kind::Question : Kind::Message, message.text, {}, {}, message.spoken};
    open(dialog);
    if (!question)
        return MessageAnswer::Ok;
    if (!m_questions.empty()) {
        const bool yes = m_questions.front();
        m_questions.pop_front();
        return yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    // Any text from the answerer, even an empty one, means Yes; only std::nullopt means No.
    if (answerer)
        return answerer(dialog) ? MessageAnswer::Yes : MessageAnswer::No;
    // From here message() and prompt() return at once and log nothing, until resume().
    setEnding(true);
    return MessageAnswer::No;
}

QString ScriptedServices::showPrompt(const Prompt &prompt)
{
    const Dialog dialog{Kind::Prompt, prompt.text, prompt.title, prompt.defaultAnswer,
                        prompt.spoken};
    open(dialog);
    if (!m_prompts.empty()) {
        // A queued std::nullopt gives the null text of a cancel and leaves the program running,
        // whereas std::nullopt from the answerer ends it.
        const QString answer = m_prompts.front() ? *m_prompts.front() : QString();
        m_prompts.pop_front();
        return answer;
    }
    if (answerer) {
        if (auto answer = answerer(dialog))
            return *answer;
    }
    setEnding(true);
    return {};
}

void ScriptedServices::reseed()
{
    // Only counted: queued draws and the fallback's sequence stay as they were, so runs repeat.
    ++m_reseeds;
}

double ScriptedServices::draw()
{
    if (m_draws.empty())
        return m_fallback.draw();
    const double value = m_draws.front();
    m_draws.pop_front();
    return value;
}

void ScriptedServices::queueDraws(std::initializer_list<double> draws)
{
    // Appended: queueing {0.1, 0.2} and then {0.3} draws 0.1, 0.2, 0.3.
    m_draws.insert(m_draws.end(), draws.begin(), draws.end());
}

void ScriptedServices::queueDraws(const std::vector<double> &draws)
{
    m_draws.insert(m_draws.end(), draws.begin(), draws.end());
}

QIcon ScriptedServices::picture(const QString &fileName)
{
    ++m_pictureLoads;
    m_pictureFiles << fileName;
    return loadSuitPicture(fileName);
}

void ScriptedServices::endProgram()
{
    // Sets the flag alone; windows and event loops are left as they are.
    setEnding(true);
}

QStringList ScriptedServices::texts() const
{
    QStringList result;
    for (const auto &dialog : m_log)
        result << dialog.text;
    return result;
}

} // namespace tv
