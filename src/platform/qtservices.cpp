// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtservices.h"

#include "platform/periodictimer.h"
#include "platform/pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

namespace tv {

namespace {

const QString ProgramName = QStringLiteral("Tallyvine");

bool isOnView(const QWidget *window)
{
    return window && window->isVisible() && !window->isModal();
}

// The window a message or prompt belongs to, the table or the title: it is the dialog's parent,
// so that the desktop keeps the dialog above it (on Wayland a dialog without one can open behind
// the table, with the keys going to the table). It is the window the player is at, or the window
// of the menu the player is at stands above; while the desktop has activated none, as when the
// title has just given way to the table, it is the table on view, else the title.
QWidget *dialogParent()
{
    QWidget *active = QApplication::activeWindow();
    while (active && active->parentWidget())
        active = active->parentWidget()->window();
    if (isOnView(active))
        return active;
    QWidget *parent = nullptr;
    for (QWidget *candidate : QApplication::topLevelWidgets()) {
        if (!isOnView(candidate) || candidate->parentWidget() ||
            candidate->windowType() != Qt::Window)
            continue;
        if (qobject_cast<QMainWindow *>(candidate))
            return candidate;
        parent = candidate;
    }
    return parent;
}

// What every message keeps to beside its text and buttons. Its width stays within the screen:
// Qt wraps a line that will not break at a space anywhere once it reaches the screen's width (a
// long name, a long path), but adds its margins beyond that on a screen of 1024 pixels or less.
// A question is answered by its buttons alone: Escape and the window's close box do nothing,
// where Qt would take either for No and a player pressing Escape through the results would end
// the program; closing every window as the program ends still closes it.
class MessageRules : public QObject
{
public:
    MessageRules(QMessageBox *box, MessageButtons buttons) : QObject(box), m_buttons(buttons) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the box's resizes, keys and closes are cast to a widget: they come to a whole box,
        // while other events still come as the box is taken apart.
        if (event->type() == QEvent::Resize)
            keepWithinTheScreen(static_cast<QWidget *>(watched));
        if (m_buttons == MessageButtons::YesNo) {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel))
                return true;
            if (event->type() == QEvent::Close && event->spontaneous()) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void keepWithinTheScreen(QWidget *box)
    {
        if (!box->screen())
            return;
        // The window's frame, where the desktop has told its size, counts too.
        const int widest = box->screen()->availableGeometry().width() -
                           (box->frameGeometry().width() - box->width());
        if (box->width() > widest)
            box->setFixedWidth(widest);
    }

    const MessageButtons m_buttons;
};

// Every message shows its text as it is, never as markup, since it may quote a name or a file
// name: Qt reads a text that looks like rich text as HTML, and "<img width=4000 ...>" would grow
// the box past the screen.
void setUpMessage(QMessageBox &box, MessageButtons buttons)
{
    box.setTextFormat(Qt::PlainText);
    box.installEventFilter(new MessageRules(&box, buttons));
}

// The same for a prompt, whose text shows in a label of its own.
void setUpPrompt(QInputDialog &dialog)
{
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}

} // namespace

QWidget *QtServices::windowToReturnTo()
{
    // A dialog that opens the moment another closes can find no window active yet, while the
    // desktop is still handing the activation back; the window active before then is meant.
    QWidget *active = QApplication::activeWindow();
    if (active && !active->isModal())
        m_returnTo = active;
    return m_returnTo;
}

void QtServices::returnActivation(QWidget *window)
{
    // The keys go on to the window the dialog was opened over. Left to itself, a desktop can end
    // with no window active when dialogs follow each other quickly, and the player's keys are
    // then lost until a click.
    if (isEnding())
        return;
    if (!window || !window->isVisible()) {
        // That window has gone meanwhile, as the title does when the first hand's bid is asked:
        // the keys go to the program's main window, the table, when it is on view.
        window = nullptr;
        for (QWidget *candidate : QApplication::topLevelWidgets()) {
            if (candidate->isVisible() && qobject_cast<QMainWindow *>(candidate))
                window = candidate;
        }
    }
    if (window)
        activate(window);
}

MessageAnswer QtServices::message(const QString &text, MessageButtons buttons)
{
    if (isEnding())
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    QMessageBox box(QMessageBox::NoIcon, ProgramName, text,
                    buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                     : QMessageBox::Ok,
                    dialogParent());
    box.setObjectName(QStringLiteral("message"));
    setUpMessage(box, buttons);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A screen reader says a message's labels as it opens, but Orca 48 leaves out one of fewer
    // than three words ("PUSH", "You Lose"), taking it for the label of a control; it says the
    // message's description in their place. Orca 43 says both, once each, so the text goes in
    // the description only where Qt is as new as Orca 48's (Debian 13's Qt 6.8).
    box.setAccessibleDescription(text);
#endif
    // A screen reader says a button's description when the focus lands on it, after the text.
    const QString spoken = takeSpokenWithNextDialog();
    for (QAbstractButton *button : box.buttons())
        button->setAccessibleDescription(spoken);
    box.setWindowModality(Qt::ApplicationModal);
    QPointer<QWidget> returnTo = windowToReturnTo();
    ModalScope scope;
    const int result = box.exec();
    returnActivation(returnTo);
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QString QtServices::prompt(const QString &text, const QString &title, const QString &defaultAnswer)
{
    if (isEnding())
        return {};
    QInputDialog dialog(dialogParent());
    dialog.setObjectName(QStringLiteral("prompt"));
    // A screen reader says a dialog's description as it opens, before its field.
    dialog.setAccessibleDescription(takeSpokenWithNextDialog());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(title.isEmpty() ? ProgramName : title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(text);
    dialog.setTextValue(defaultAnswer);
    setUpPrompt(dialog);
    QPointer<QWidget> returnTo = windowToReturnTo();
    ModalScope scope;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    returnActivation(returnTo);
    if (!accepted)
        return {};
    return dialog.textValue();
}

void QtServices::reseed()
{
    m_random.reseedFromClock();
}

double QtServices::draw()
{
    return m_random.draw();
}

QIcon QtServices::picture(const QString &fileName)
{
    return loadSuitPicture(fileName);
}

void QtServices::endProgram()
{
    if (isEnding())
        return;
    setEnding(true);
    // Closes every window, hidden ones and open dialogs included, and leaves every event loop,
    // the nested loops of open dialogs too.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace tv
