// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Reading the program as a screen reader reads it, through Qt's accessibility layer.
namespace tv::testing {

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

} // namespace tv::testing
