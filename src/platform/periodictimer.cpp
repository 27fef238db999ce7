// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/periodictimer.h"

#include "platform/services.h"

namespace tv {

namespace {

bool g_everyTickForced = false;

} // namespace

PeriodicTimer::PeriodicTimer(const QString &name, int intervalMs, QObject *parent, Pace pace)
    : QObject(parent), m_interval(intervalMs), m_pace(pace)
{
    setObjectName(name);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &PeriodicTimer::tryTick);
    DialogStep::whenAllEnded(this, [this] { deliverHeldTick(); });
}

bool PeriodicTimer::isPacedByChange() const
{
    return m_pace == Pace::OnChange && !g_everyTickForced;
}

void PeriodicTimer::setInterval(int ms)
{
    m_interval = ms;
    m_timer.setInterval(ms);
}

void PeriodicTimer::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    m_held = false;
    if (!on) {
        m_timer.stop();
        return;
    }
    // A fresh interval; a timer paced by change runs one tick to look at the state as it is.
    m_timer.setSingleShot(isPacedByChange());
    m_timer.start(m_interval);
}

void PeriodicTimer::wake()
{
    if (m_enabled && isPacedByChange() && !m_timer.isActive())
        m_timer.start(m_interval);
}

void PeriodicTimer::setEveryTickForced(bool forced)
{
    g_everyTickForced = forced;
}

void PeriodicTimer::tryTick()
{
    if (!m_enabled)
        return;
    // One run at a time, and none while a dialog step runs: the tick is held.
    if (m_running || DialogStep::isRunning()) {
        m_held = true;
        return;
    }
    m_held = false;
    m_running = true;
    ++m_delivered;
    emit tick();
    m_running = false;
    // A tick held back while this one was running (it opened a dialog) is owed now; a plain
    // timer's next interval brings it anyway.
    if (m_held && m_enabled && isPacedByChange()) {
        m_held = false;
        m_timer.start(m_interval);
    }
}

void PeriodicTimer::deliverHeldTick()
{
    if (m_held)
        QMetaObject::invokeMethod(this, &PeriodicTimer::tryTick, Qt::QueuedConnection);
}

} // namespace tv
