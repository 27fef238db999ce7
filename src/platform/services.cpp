// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services.h"

#include "core/randomsource.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tv {

namespace {

int g_runningSteps = 0;

// Tells whoever waits that the last running dialog step has ended.
class StepNotifier : public QObject
{
    Q_OBJECT
public:
    static StepNotifier &instance()
    {
        static StepNotifier notifier;
        return notifier;
    }
signals:
    void allEnded();
};

bool onWayland()
{
    static const bool wayland =
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return wayland;
}

// Leaves an event loop once a window is exposed and has the keys, or is gone.
class SettledWatch : public QObject
{
public:
    SettledWatch(QWindow *window, QEventLoop *loop) : m_window(window), m_loop(loop)
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, loop, &QEventLoop::quit);
        connect(window, &QWindow::visibleChanged, loop, &QEventLoop::quit);
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { check(); });
    }
    ~SettledWatch() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }

    static bool isSettled(const QWindow *window)
    {
        return window->isExposed() && QGuiApplication::focusWindow() == window;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window paints its first frame on this event, before the loop is left.
        if (watched == m_window && event->type() == QEvent::Expose)
            check();
        return false;
    }

private:
    void check()
    {
        if (m_window && isSettled(m_window))
            m_loop->quit();
    }

    QPointer<QWindow> m_window;
    QEventLoop *m_loop;
};

bool isOnView(const QWidget *window)
{
    return window && window->isVisible();
}

// Keeps the keys at a window that has just opened until the player's first input: when another
// window of the program takes them before then, the window asks for them back, once. On Wayland
// the window under a dialog can take the keys after the dialog had them: Qt 6.4 asks the
// compositor to activate a window each time its focus changes, and that request, answered only
// after a round trip, can land after the dialog has mapped (mutter then gives the table the keys,
// sway marks it urgent). The request for the dialog goes after the one already under way, so it
// is the last the compositor grants.
class KeysKeeper : public QObject
{
public:
    explicit KeysKeeper(QWidget *window) : QObject(window), m_window(window)
    {
        qApp->installEventFilter(this);
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KeysKeeper::focusMoved);
    }
    ~KeysKeeper() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            // The player's own input: the keys are where the player puts them from now on.
            if (event->spontaneous())
                finish();
            break;
        case QEvent::Hide:
            if (watched == m_window)
                finish();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void focusMoved(QWindow *focus)
    {
        if (!m_window || !m_window->isVisible()) {
            finish();
            return;
        }
        if (!focus || focus == m_window->windowHandle())
            return;
        // After the requests Qt sends for the window that took the keys.
        QTimer::singleShot(0, m_window, [window = m_window] {
            if (window && window->isVisible())
                window->activateWindow();
        });
        finish();
    }
    void finish()
    {
        qApp->removeEventFilter(this);
        disconnect(qGuiApp, nullptr, this, nullptr);
        deleteLater();
    }

    QPointer<QWidget> m_window;
};

} // namespace

DialogStep::DialogStep()
{
    ++g_runningSteps;
}

DialogStep::~DialogStep()
{
    if (--g_runningSteps == 0)
        emit StepNotifier::instance().allEnded();
}

bool DialogStep::isRunning()
{
    return g_runningSteps > 0;
}

void DialogStep::whenAllEnded(QObject *context, std::function<void()> ended)
{
    QObject::connect(&StepNotifier::instance(), &StepNotifier::allEnded, context, std::move(ended));
}

MessageAnswer Services::message(const QString &text, MessageButtons buttons)
{
    if (isEnding())
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    const Message message{text, buttons, std::exchange(m_spokenWithNextDialog, {})};
    DialogStep step;
    return showMessage(message);
}

QString Services::prompt(const QString &text, const QString &title, const QString &defaultAnswer)
{
    if (isEnding())
        return {};
    const Prompt prompt{text, title, defaultAnswer, std::exchange(m_spokenWithNextDialog, {})};
    DialogStep step;
    return showPrompt(prompt);
}

int Services::drawWhole(int n)
{
    return wholeFromDraw(draw(), n);
}

void Services::setProgramWindows(QWidget *title, QWidget *table)
{
    m_title = title;
    m_table = table;
}

QWidget *Services::programWindow() const
{
    if (isOnView(m_table))
        return m_table;
    if (isOnView(m_title))
        return m_title;
    return nullptr;
}

void showWindow(QWidget *window)
{
    if (QWidget *parent = window->parentWidget())
        waitUntilSettled(parent->window());
    // A window the player minimized is brought back as it was before, maximized or not: showing,
    // raising and activating it leave it minimized, and on a desktop without a task bar the
    // player has no other way to get it back.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    const bool shown = window->isVisible();
    window->show();
    window->raise();
    activate(window);
    if (!shown)
        keepTheKeys(window);
}

void activate(QWidget *window)
{
    if (!onWayland())
        window->activateWindow();
}

void keepTheKeys(QWidget *window)
{
    if (onWayland() && window)
        new KeysKeeper(window);
}

void waitUntilSettled(QWidget *window)
{
    if (!onWayland() || !isOnView(window) || !window->windowHandle() ||
        SettledWatch::isSettled(window->windowHandle()))
        return;
    // The compositor maps a window and gives it the keys within a few frames; one that keeps it
    // unmapped (on another workspace, say) or the keys elsewhere must not keep the program
    // waiting for long.
    constexpr int LongestWaitMs = 1000;
    QEventLoop loop;
    SettledWatch watch(window->windowHandle(), &loop);
    QTimer::singleShot(LongestWaitMs, &loop, &QEventLoop::quit);
    // The keys the player types meanwhile wait for the window that will have them.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tv

#include "services.moc"
