// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility.h"

#include "core/amount.h"
#include "core/suit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace tv {

namespace {

// The marks are dynamic properties of the controls, so whatever reads a control reads them too;
// the interfaces read them whenever a screen reader asks.
constexpr const char *OneObjectMark = "tvReadAsOneObject";
constexpr const char *WithinMark = "tvReadWithin";
constexpr const char *LeavesOutMark = "tvLeavesOutChildren";
constexpr const char *CaptionMark = "tvFigureCaption";
constexpr const char *UnitMark = "tvFigureUnit";
constexpr const char *ShownBeforeMark = "tvShownBefore";
constexpr const char *PictureFileMark = "tvPictureFile";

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

// A line edit read as Qt reads it, but whose text attributes span its whole text. Qt's own
// interface answers every offset with an empty range of attributes (from the offset to itself),
// and Orca builds the line it speaks on the focus from those ranges: it said "1 selected." for
// "10". The field has one run of attributes, none of them told, from its first character to its
// last.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text t) const override
    {
        QString words;
        if (t == QAccessible::Value && edit()->echoMode() != QLineEdit::NoEcho)
            words = edit()->displayText();
        if (words.isEmpty())
            words = QAccessibleWidget::text(t);
        if (words.isEmpty() && t == QAccessible::Description)
            words = edit()->placeholderText();
        return words;
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            setIfValid(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = edit()->isReadOnly();
        state.editable = !edit()->isReadOnly();
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Text.
    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset || edit()->echoMode() == QLineEdit::NoEcho)
            return {};
        return edit()->displayText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->displayText().size()); }
    QRect characterRect(int offset) const override
    {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        // Where the text starts in the box, as the line edit lays it out when it fits.
        const QFontMetrics metrics(edit()->font());
        const QRect box = edit()->contentsRect().marginsRemoved(edit()->textMargins());
        const int x = box.left() + 2 + metrics.horizontalAdvance(text(0, offset));
        const int y = box.top() + (box.height() - metrics.height()) / 2;
        const QRect rect(x, y, metrics.horizontalAdvance(character), metrics.height());
        return rect.translated(edit()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = count;
        return {};
    }

    // Editable text: every change goes through the field's validator, as typing does.
    void deleteText(int startOffset, int endOffset) override
    {
        setIfValid(edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        setIfValid(edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        setIfValid(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
    void setIfValid(QString text)
    {
        if (const QValidator *validator = edit()->validator()) {
            int position = 0;
            if (validator->validate(text, position) != QValidator::Acceptable)
                return;
        }
        edit()->setText(text);
    }
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    // A line edit of any class is read by this interface, as Qt answers for its class name;
    // a spin box reads its own line edit.
    if (className == QLatin1String("QLineEdit")) {
        auto *edit = qobject_cast<QLineEdit *>(object);
        if (edit && edit->objectName() != QLatin1String("qt_spinbox_lineedit"))
            return new LineEditAccessible(edit);
        return nullptr;
    }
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

// Qt's bridge speaks to the accessibility bus on a connection of this name. What the game tells
// a screen reader beyond Qt's own events goes out on the same connection, as a screen reader
// knows the program by the sender of a signal.
QDBusConnection bridgeConnection()
{
    return QDBusConnection(QStringLiteral("a11y"));
}

// Sends an AT-SPI object event for the control or item, as Qt's bridge would: the event's kind
// and detail, its first number, its data, and the program's root object.
void sendObjectEvent(QAccessibleInterface *target, const QString &kind, const QString &detail,
                     int number, const QVariant &data)
{
    QDBusConnection bus = bridgeConnection();
    if (!target || !target->isValid() || !bus.isConnected())
        return;
    static const QString Prefix = QStringLiteral("/org/a11y/atspi/accessible/");
    const QString path = Prefix + QString::number(QAccessible::uniqueId(target));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), kind);
    QDBusArgument root;
    root.beginStructure();
    root << bus.baseService() << QDBusObjectPath(Prefix + QStringLiteral("root"));
    root.endStructure();
    signal << detail << number << 0 << QVariant::fromValue(QDBusVariant(data))
           << QVariant::fromValue(root);
    bus.send(signal);
}

// Qt tells a screen reader that a control starts or stops "showing" but never that it becomes
// "visible" or not. A reader that read a control's states while it was hidden keeps "not
// visible" for it, and its flat review leaves the control out even when it shows; so each
// showing change comes with the same change of "visible".
void sendVisibleChange(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide)
        sendObjectEvent(event->accessibleInterface(), QStringLiteral("StateChanged"),
                        QStringLiteral("visible"), event->type() == QAccessible::ObjectShow ? 1 : 0,
                        0);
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

// A screen reader names a window each time it becomes active: "Tallyvine 1.0 frame." after every
// prompt and message of every hand. Qt's bridge tells of an activation from its own application
// event filter, which sees only the activations the desktop delivers ("spontaneous" ones). This
// filter, put before the bridge's, hands a window the activation that brings it back from a
// modal dialog as one of the program's own: the window gets it all the same, the reader is not
// told, and it names the focus alone, as the focus is told anew.
class ReturnFromDialogFilter : public QObject
{
public:
    static void keepFirst()
    {
        static ReturnFromDialogFilter filter;
        // The bridge puts its filter first whenever a reader starts listening for more; this
        // one goes before it again.
        QCoreApplication::instance()->installEventFilter(&filter);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::WindowActivate || !event->spontaneous() ||
            !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow() || window->isModal())
            return false;
        if (window != m_lastNamed) {
            m_lastNamed = window;
            return false;
        }
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activation);
        return true;
    }

private:
    QPointer<QWidget> m_lastNamed;
};

// The item under the focus in a list or tree that has just taken the focus: the view tells of
// its current item when it changes, but when the focus comes to the view it tells of the view
// alone, after the item, and a screen reader then says "Files. List with 3 items." and not
// which file the arrows start from.
QAccessibleInterface *focusedItemOfView(const QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Focus || event->child() >= 0 ||
        !qobject_cast<QAbstractItemView *>(event->object()))
        return nullptr;
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(event->object());
    QAccessibleInterface *item = view ? view->focusChild() : nullptr;
    return item && item != view && item->isValid() ? item : nullptr;
}

// A line edit selects its text as the focus comes to it and deselects it as the focus leaves,
// each before Qt tells of the focus: a screen reader then says "*.sve selected" once for the
// selection and again with the field, and "Text unselected" for a field the player has left.
// What the field under the focus selects is told; the field's own focus event says the rest.
bool isSelectionOfUnfocusedField(const QAccessibleEvent *event)
{
    static QPointer<QObject> lastFocusTold;
    if (event->type() == QAccessible::Focus) {
        lastFocusTold = event->object();
        return false;
    }
    if (event->type() != QAccessible::TextSelectionChanged)
        return false;
    auto *field = qobject_cast<QLineEdit *>(event->object());
    return field && (field != lastFocusTold || !field->hasFocus());
}

void forward(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        ReturnFromDialogFilter::keepFirst();
    if (isHeldBack(event) || isSelectionOfUnfocusedField(event))
        return;
    if (QAccessibleInterface *item = focusedItemOfView(event)) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        passToBridge(&focus);
        return;
    }
    // Qt tells of each control that shows with its window, one by one, the window last. A
    // reader can have kept nothing of a window that shows for the first time: nothing of it was
    // told while it was hidden, and a window never shown is in no window's children. The reader
    // reads such a window and its controls whole as it opens; telling their names, descriptions
    // and "visible" first only keeps it busy before it says the window (a prompt that opens as a
    // message closes was spoken 0.5 to 0.9 s after the key). A control that shows in a window
    // seen before may be kept by a reader as it was before it hid, so it is told anew.
    if (event->type() == QAccessible::ObjectShow && event->object() &&
        event->object()->isWidgetType()) {
        QWidget *window = static_cast<QWidget *>(event->object())->window();
        if (!window->property(ShownBeforeMark).toBool()) {
            if (window == event->object())
                window->setProperty(ShownBeforeMark, true);
            passToBridge(event);
            return;
        }
    }
    sendVisibleChange(event);
    passToBridge(event);
    if (event->type() != QAccessible::ObjectShow || !event->object())
        return;
    QAccessibleEvent name(event->object(), QAccessible::NameChanged);
    passToBridge(&name);
    QAccessibleEvent description(event->object(), QAccessible::DescriptionChanged);
    passToBridge(&description);
}

// The object a screen reader has its focus on in the window: the focused control, or its item
// under the focus in a list or tree; the window itself while nothing in it has the focus.
QAccessibleInterface *focusedObject(QWidget *window)
{
    QAccessibleInterface *object = QAccessible::queryAccessibleInterface(window);
    for (int depth = 0; object && depth < 16; ++depth) {
        QAccessibleInterface *child = object->focusChild();
        if (!child || child == object)
            break;
        object = child;
    }
    return object;
}

} // namespace

void holdBackEventsOfHiddenControls()
{
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(forward);
    if (previous != forward)
        nextHandler = previous;
    // Line edits are read by the game's interface from their first event on.
    QAccessible::installFactory(interfaceFor);
}

void announce(QWidget *window, const QString &words)
{
    if (!QAccessible::isActive() || !window || words.isEmpty())
        return;
    QAccessibleInterface *object = focusedObject(window->window());
    if (!object)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's bridge sends an announcement as AT-SPI's own event of that name, which a screen
    // reader speaks as it comes. Assertive: the words are about the move just made, so they
    // cut off whatever the reader was still saying.
    QAccessibleAnnouncementEvent event(object, words);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    // Orca speaks a new description of the object under its focus, taken from the event; Qt's
    // bridge sends none with its events, so this one is sent as Qt would send it, with the
    // words. Qt's own event then makes the reader forget the words as the object's
    // description: where-am-I reads the object's own, and the reader says nothing for it.
    sendObjectEvent(object, QStringLiteral("PropertyChange"),
                    QStringLiteral("accessible-description"), 0, words);
    QAccessibleEvent forget(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&forget);
#endif
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
namespace {

// Announces its window's description when the window first becomes active, and goes.
class DescriptionOnOpening : public QObject
{
public:
    explicit DescriptionOnOpening(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::ActivationChange &&
            m_window->isActiveWindow()) {
            m_window->removeEventFilter(this);
            // Later in the event loop, so that the reader has heard from Qt's bridge that the
            // window is active, and says its name first.
            QTimer::singleShot(0, m_window, [window = m_window] {
                announce(window, window->accessibleDescription());
            });
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace
#endif

void sayDescriptionAsItOpens(QWidget *window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    new DescriptionOnOpening(window);
#else
    Q_UNUSED(window);
#endif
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
    box->setProperty(PictureFileMark, fileName);
    updateAccessibleName(box, suitPictureName(fileName));
}

std::optional<Suit> suitOfPicture(const QLabel *box)
{
    return suitOfFile(box->property(PictureFileMark).toString());
}

void announceValueChange(QLabel *figure)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(figure, readAmount(figure->text()));
    QAccessible::updateAccessibility(&event);
}

} // namespace tv
