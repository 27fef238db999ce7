// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

namespace tv {

// A named periodic timer of a window, with the two properties a window's timer has: its interval
// and whether it is enabled.
//
// A timer paced by change (Pace::OnChange) keeps its interval and its enabled flag, but only
// runs a tick when wake() has been called since its last one: the window calls wake() whenever
// something the handler reads really changed, and the tick follows within one interval. A tick
// that would find nothing new is skipped, so an idle window does not wake the process at all.
class PeriodicTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)

public:
    enum class Pace { EveryInterval, OnChange };

    PeriodicTimer(const QString &name, int intervalMs, QObject *parent,
                  Pace pace = Pace::EveryInterval);

    int interval() const { return m_interval; }
    void setInterval(int ms);

    bool isEnabled() const { return m_enabled; }
    // Switching a timer on starts a fresh interval.
    void setEnabled(bool on);

    // For timers paced by change: something the handler reads may have changed.
    void wake();

    // Makes every timer paced by change tick on every interval instead, as a plain timer
    // would. Tests use it to show that skipping idle ticks changes nothing in the game.
    static void setEveryTickForced(bool forced);

    // How many ticks this timer has delivered; for tests and measurements.
    quint64 ticksDelivered() const { return m_delivered; }

    // Whether a tick is still to come: an enabled plain timer always has one; a timer paced by
    // change has one while a wake() or a held tick waits for it. Tests wait for a window to
    // have none before they read it.
    bool hasTickPending() const { return m_enabled && (m_timer.isActive() || m_held); }

signals:
    void tick();

private:
    void tryTick();
    void deliverHeldTick();
    bool isPacedByChange() const;

    QTimer m_timer;
    int m_interval;
    bool m_enabled = false;
    bool m_running = false;
    bool m_held = false;
    Pace m_pace;
    quint64 m_delivered = 0;
};

} // namespace tv
