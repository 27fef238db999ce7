// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/accessibility.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// Reading the program as a screen reader reads it, through Qt's accessibility layer.
namespace tv::tests {

inline QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

inline QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

inline QString accessibleDescription(QObject *object)
{
    QAccessibleInterface *iface = accessible(object);
    return iface ? iface->text(QAccessible::Description) : QString();
}

// Every object reachable from `root` by going down, root included, in tree order.
inline std::vector<QAccessibleInterface *> accessibleTree(QAccessibleInterface *root)
{
    std::vector<QAccessibleInterface *> all;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
        all.push_back(iface);
        for (int i = 0; i < iface->childCount(); ++i) {
            if (QAccessibleInterface *child = iface->child(i))
                walk(child);
        }
    };
    walk(root);
    return all;
}

// The names of the objects under `root` a screen reader finds on view (shown, not invisible).
inline QStringList namesOnView(QObject *root)
{
    QStringList names;
    for (QAccessibleInterface *iface : accessibleTree(accessible(root))) {
        if (iface->object() != root && !iface->state().invisible)
            names << iface->text(QAccessible::Name);
    }
    return names;
}

// Records the accessibility events that reach Qt's bridge, standing in for it while it lives.
// Qt hands events to an update handler only while its bridge is active, which it is only on an
// accessibility bus (tests/support/onaccessibilitybus.sh runs a test program there).
class BridgeEvents
{
public:
    using Event = std::pair<QObject *, QAccessible::Event>;

    // Whether the test program runs on the accessibility bus; elsewhere its checks are skipped.
    static bool isExpected() { return qEnvironmentVariableIsSet("TALLYVINE_EXPECT_ACCESSIBILITY"); }

    // The bridge comes on once it has reached the accessibility bus.
    static bool waitForBridge()
    {
        QElapsedTimer clock;
        clock.start();
        while (!QAccessible::isActive() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return QAccessible::isActive();
    }

    BridgeEvents() : m_previous(QAccessible::installUpdateHandler(record)) { clear(); }
    ~BridgeEvents()
    {
        // Below the recorder lies the game's handler, which the test main installs. A test may
        // have installed it again over the recorder, so that it passes its events on to it;
        // installed afresh over no handler, it passes them to the bridge again.
        QAccessible::installUpdateHandler(m_previous);
        if (m_previous) {
            QAccessible::installUpdateHandler(nullptr);
            holdBackEventsOfHiddenControls();
        }
    }
    BridgeEvents(const BridgeEvents &) = delete;
    BridgeEvents &operator=(const BridgeEvents &) = delete;

    static std::vector<Event> &log()
    {
        static std::vector<Event> events;
        return events;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // What Qt's own announcements asked the reader to say, in order.
    struct Announcement
    {
        QObject *object = nullptr;
        QString words;
        QAccessible::AnnouncementPoliteness politeness =
            QAccessible::AnnouncementPoliteness::Polite;
    };
    static std::vector<Announcement> &announcements()
    {
        static std::vector<Announcement> said;
        return said;
    }
#endif
    static int count(QObject *object, QAccessible::Event type)
    {
        return static_cast<int>(std::count(log().begin(), log().end(), Event{object, type}));
    }
    static int countAll(QObject *object)
    {
        return static_cast<int>(std::count_if(
            log().begin(), log().end(), [object](const Event &e) { return e.first == object; }));
    }

private:
    static void clear()
    {
        log().clear();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        announcements().clear();
#endif
    }

    static void record(QAccessibleEvent *event)
    {
        log().emplace_back(event->object(), event->type());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            const auto *said = static_cast<const QAccessibleAnnouncementEvent *>(event);
            announcements().push_back({event->object(), said->message(), said->politeness()});
        }
#endif
    }

    QAccessible::UpdateHandler m_previous;
};

} // namespace tv::tests
