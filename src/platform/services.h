// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

class QObject;

namespace tv {

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// The dialog step: a message or prompt of the program from its opening until the code that
// opened it goes on, which is a little after the dialog closes. The window system hands over
// every input queued behind the dialog's own last click within that time. While any step runs,
// no PeriodicTimer delivers a tick (one that falls due comes once the last step ends), and the
// windows let clicks that would change the table do nothing (Services::acceptsInput()). This is
// what keeps a hand from being paid or lost twice and a hand from starting inside another.
// Services::message() and prompt() run one around each dialog.
class DialogStep
{
public:
    DialogStep();
    ~DialogStep();
    DialogStep(const DialogStep &) = delete;
    DialogStep &operator=(const DialogStep &) = delete;

    // Whether the step of any message or prompt is still running.
    static bool isRunning();
    // Calls `ended` whenever the last running step ends, for as long as `context` lives.
    static void whenAllEnded(QObject *context, std::function<void()> ended);
};

// What every window asks of the desktop: modal messages and prompts, the random source, the
// suit pictures and the end of the program. The program runs on QtServices; tests run on
// ScriptedServices, which answers from a queue and records what was asked.
class Services
{
public:
    virtual ~Services() = default;

    // Modal. Returns Yes or No for MessageButtons::YesNo, Ok otherwise. A message without a
    // title of its own is captioned with the program's name. Once the program is ending nothing
    // is shown, and the answer is No (or Ok).
    MessageAnswer message(const QString &text, MessageButtons buttons = MessageButtons::Ok);

    // Modal. Returns the typed text, or the empty text when the player cancels. An empty title
    // means the program's name. Once the program is ending nothing is shown, and the answer is
    // the empty text.
    QString prompt(const QString &text, const QString &title = {},
                   const QString &defaultAnswer = {});

    // Whether a click may change what the windows show: no dialog step is running. A click the
    // window system handed over as a message or prompt closed belongs to nothing on view.
    bool acceptsInput() const { return !DialogStep::isRunning(); }

    // Reseeds the random source from the time of day.
    virtual void reseed() = 0;
    // A uniform draw from 0 up to but not including 1.
    virtual double draw() = 0;

    // The picture of a suit picture file, read by name from the working directory; when the
    // file is missing or unreadable, the program's built-in copy of that picture.
    virtual QIcon picture(const QString &fileName) = 0;

    // Ends the program: every window closes and the event loop is left. Code that comes back
    // from a modal dialog checks isEnding() and stops playing.
    virtual void endProgram() = 0;
    bool isEnding() const { return m_ending; }

    // A whole number from 1 to n: the whole part of a draw times n, plus 1.
    int drawWhole(int n);

    // Words a screen reader says with the next message or prompt, after the text it shows: on
    // a message's buttons, or as a prompt's description. They are for the reader alone; the
    // dialog looks as it would without them.
    void speakWithNextDialog(const QString &words) { m_spokenWithNextDialog = words; }

    // The program's two main windows, which a message or prompt belongs to when the player is at
    // no other window of the program: the table while it is on view, else the title. Either
    // may be null, and a window that goes away is forgotten.
    void setProgramWindows(QWidget *title, QWidget *table);

protected:
    struct Message
    {
        QString text;
        MessageButtons buttons;
        QString spoken; // for a screen reader alone
    };
    struct Prompt
    {
        QString text;
        QString title; // empty: the program's name
        QString defaultAnswer;
        QString spoken; // for a screen reader alone
    };
    // Show a message or prompt and wait for the player's answer, inside its dialog step.
    virtual MessageAnswer showMessage(const Message &message) = 0;
    virtual QString showPrompt(const Prompt &prompt) = 0;

    // The table when it is on view, else the title when it is, else null.
    QWidget *programWindow() const;
    // What endProgram() sets; tests may take it back to play on.
    void setEnding(bool ending) { m_ending = ending; }

private:
    QString m_spokenWithNextDialog;
    bool m_ending = false;
    QPointer<QWidget> m_title;
    QPointer<QWidget> m_table;
};

// Shows a window without blocking the windows already open, bringing it to the front, and back
// from being minimized. A window shown over another (its parent, to the window manager) waits
// for that window to settle first (waitUntilSettled()), and keeps the keys it is given
// (keepTheKeys()).
void showWindow(QWidget *window);

// Gives the keys to a window, where the platform lets a program do so. On Wayland the compositor
// moves the keys: it gives them to a window as it maps and back to a dialog's parent as the
// dialog closes, and Qt itself asks for the activation of a window (Qt 6.4 as its focus changes,
// from Qt 6.8 as it shows); a request of the program's own would come on top, and sway marks a
// window that asks while another has the keys as urgent. The one request the program makes
// there is keepTheKeys()'s.
void activate(QWidget *window);

// Keeps the keys at a window just shown until the player's first input: another window of the
// program that takes them first (on Wayland, the window under a dialog, whose own activation Qt
// asked for late) gives them back, the program asking once for this window's activation.
void keepTheKeys(QWidget *window);

// Waits, serving the event loop, until a window on Wayland has been mapped (exposed) by the
// compositor and given the keys, so that a dialog shown over it next maps after it: a compositor
// gives the keys to the window it shows last (mutter even to a table it shows after the dialog
// over it). Returns at once elsewhere, for a hidden window, and once it has waited a second.
void waitUntilSettled(QWidget *window);

} // namespace tv
