// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility.h"

#include "core/amount.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMenu>

namespace tv {

namespace {

// The marks are dynamic properties of the controls, so whatever reads a control reads them too;
// the interfaces read them whenever a screen reader asks.
constexpr const char *OneObjectMark = "tvReadAsOneObject";
constexpr const char *WithinMark = "tvReadWithin";
constexpr const char *LeavesOutMark = "tvLeavesOutChildren";
constexpr const char *CaptionMark = "tvFigureCaption";
constexpr const char *UnitMark = "tvFigureUnit";

// A control read by its name alone, with no accessible children.
class OneObjectAccessible : public QAccessibleWidget
{
public:
    explicit OneObjectAccessible(QWidget *control)
        : QAccessibleWidget(control, QAccessible::StaticText)
    {
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};

// A figure label: its caption and text as its name, the number as its value.
class FigureAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit FigureAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        return figureWords(widget()->property(CaptionMark).toString(), label()->text(),
                           static_cast<FigureUnit>(widget()->property(UnitMark).toInt()));
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return readAmount(label()->text()); }
    // The figures are written by the game alone.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
};

// The child widgets a container shows a screen reader: Qt's own choice, less those read within
// another control's name.
QList<QWidget *> spokenChildren(const QWidget *container)
{
    QList<QWidget *> children;
    for (QObject *object : container->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow() || qobject_cast<QMenu *>(child) ||
            child->property(WithinMark).toBool())
            continue;
        children.append(child);
    }
    return children;
}

// A container that leaves out the children read within another's name.
class LeavingOutAccessible : public QAccessibleWidget
{
public:
    explicit LeavingOutAccessible(QWidget *container) : QAccessibleWidget(container) {}

    int childCount() const override { return static_cast<int>(spokenChildren(widget()).size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = spokenChildren(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(
            spokenChildren(widget()).indexOf(static_cast<QWidget *>(child->object())));
    }
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    // Asked once for each class from the object's own up to QObject; answered for the first.
    if (!object || !object->isWidgetType() ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->property(OneObjectMark).toBool())
        return new OneObjectAccessible(widget);
    if (auto *label = qobject_cast<QLabel *>(widget);
        label && widget->property(CaptionMark).isValid())
        return new FigureAccessible(label);
    if (widget->property(LeavesOutMark).toBool())
        return new LeavingOutAccessible(widget);
    return nullptr;
}

// Sets a mark and makes sure the control's interface is the one the mark asks for: Qt makes an
// interface as soon as a control sends its first event (a label does on its first text), and
// keeps it.
template <typename Interface> void mark(QWidget *control, const char *name, const QVariant &value)
{
    QAccessible::installFactory(interfaceFor);
    control->setProperty(name, value);
    QAccessibleInterface *existing = QAccessible::queryAccessibleInterface(control);
    if (existing && !dynamic_cast<Interface *>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

// Qt's AT-SPI bridge tells a screen reader of every change, also of controls that are not
// visible, such as all of the table's while it is made, hidden, at the first New Game. A screen
// reader that hears of a control asks for its states and keeps them; later Qt tells it
// "showing" but never "visible", so the control stays not visible there for the rest of the
// run, and Orca's flat review leaves it out. So nothing is said of a control while it is not
// visible: a screen reader reads it afresh when it first meets it shown. A control that hides
// after it was seen still says so, and one that shows again says its name and description
// anew, for whatever changed while it was hidden.
bool isHeldBack(const QAccessibleEvent *event)
{
    QObject *object = event->object();
    if (!object || !object->isWidgetType() || event->type() == QAccessible::ObjectDestroyed)
        return false;
    const auto *control = static_cast<const QWidget *>(object);
    if (control->isVisible())
        return false;
    // A window that hides, or a control that hides in a window on view, was seen before.
    if (event->type() == QAccessible::ObjectHide)
        return !control->isWindow() && !control->window()->isVisible();
    return true;
}

// The handler that was installed before this one, if any, takes what is passed on.
QAccessible::UpdateHandler nextHandler = nullptr;

void passToBridge(QAccessibleEvent *event)
{
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    // With no handler installed, Qt hands the event to the platform's bridge; then whatever
    // handler was installed is put back.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}

void forward(QAccessibleEvent *event)
{
    if (isHeldBack(event))
        return;
    passToBridge(event);
    // Qt tells of each control that shows with its window, one by one.
    if (event->type() != QAccessible::ObjectShow || !event->object())
        return;
    QAccessibleEvent name(event->object(), QAccessible::NameChanged);
    passToBridge(&name);
    QAccessibleEvent description(event->object(), QAccessible::DescriptionChanged);
    passToBridge(&description);
}

} // namespace

void holdBackEventsOfHiddenControls()
{
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(forward);
    if (previous != forward)
        nextHandler = previous;
}

void readAsOneObject(QWidget *control)
{
    mark<OneObjectAccessible>(control, OneObjectMark, true);
}

void readWithin(QWidget *control)
{
    control->setProperty(WithinMark, true);
    if (QWidget *container = control->parentWidget())
        mark<LeavingOutAccessible>(container, LeavesOutMark, true);
}

void readAsFigure(QLabel *label, const QString &caption, FigureUnit unit)
{
    label->setProperty(UnitMark, static_cast<int>(unit));
    mark<FigureAccessible>(label, CaptionMark, caption);
}

void updateAccessibleName(QWidget *control, const QString &name)
{
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

void updateAccessibleDescription(QWidget *control, const QString &description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

void nameSuitPicture(QLabel *box, const QString &fileName)
{
    updateAccessibleName(box, suitPictureName(fileName));
}

void announceValueChange(QLabel *figure)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(figure, readAmount(figure->text()));
    QAccessible::updateAccessibility(&event);
}

} // namespace tv
