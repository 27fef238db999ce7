// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>
#include <utility>

class QWidget;

namespace tv {

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// What every window asks of the desktop: modal messages and prompts, the random source, the
// suit pictures and the end of the program. The program runs on QtServices; tests run on
// ScriptedServices, which answers from a queue and records what was asked.
class Services
{
public:
    virtual ~Services() = default;

    // Modal. Returns Yes or No for MessageButtons::YesNo, Ok otherwise. A message without a
    // title of its own is captioned with the program's name.
    virtual MessageAnswer message(const QString &text,
                                  MessageButtons buttons = MessageButtons::Ok) = 0;

    // Modal. Returns the typed text, or the empty text when the player cancels. An empty title
    // means the program's name.
    virtual QString prompt(const QString &text, const QString &title = {},
                           const QString &defaultAnswer = {}) = 0;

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

protected:
    // The words for the dialog about to open, once: the next dialog has none unless given.
    QString takeSpokenWithNextDialog() { return std::exchange(m_spokenWithNextDialog, {}); }
    // What endProgram() sets; tests may take it back to play on.
    void setEnding(bool ending) { m_ending = ending; }

private:
    QString m_spokenWithNextDialog;
    bool m_ending = false;
};

// Shows a window without blocking the windows already open, bringing it to the front, and back
// from being minimized.
void showWindow(QWidget *window);

// Gives the keys to a window, where the platform lets a program do so. On Wayland only the
// compositor moves the keys: it gives them to a window as it maps and back to the window below a
// dialog as the dialog closes, and refuses a request the player did not make; Qt 6.4's request
// there can also reach for a window whose surface is already gone, and crash.
void activate(QWidget *window);

} // namespace tv
