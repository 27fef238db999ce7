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

// Leaves an event loop once a window is exposed, or gone.
class MappedWatch : public QObject
{
public:
    MappedWatch(QWindow *window, QEventLoop *loop) : m_window(window), m_loop(loop)
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, loop, &QEventLoop::quit);
        connect(window, &QWindow::visibleChanged, loop, &QEventLoop::quit);
    }
    ~MappedWatch() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window paints its first frame on this event, before the loop is left.
        if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed())
            m_loop->quit();
        return false;
    }

private:
    QPointer<QWindow> m_window;
    QEventLoop *m_loop;
};

bool isOnView(const QWidget *window)
{
    return window && window->isVisible();
}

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
        waitUntilMapped(parent->window());
    // A window the player minimized is brought back as it was before, maximized or not: showing,
    // raising and activating it leave it minimized, and on a desktop without a task bar the
    // player has no other way to get it back.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    activate(window);
}

void activate(QWidget *window)
{
    if (!onWayland())
        window->activateWindow();
}

void waitUntilMapped(QWidget *window)
{
    if (!onWayland() || !isOnView(window) || !window->windowHandle() ||
        window->windowHandle()->isExposed())
        return;
    // The compositor maps a window within a few frames; one that keeps a window unmapped (on
    // another workspace, say) must not keep the program waiting for long.
    constexpr int LongestWaitMs = 1000;
    QEventLoop loop;
    MappedWatch watch(window->windowHandle(), &loop);
    QTimer::singleShot(LongestWaitMs, &loop, &QEventLoop::quit);
    // The keys the player types meanwhile wait for the window that will have them.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tv

#include "services.moc"
