// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtservices.h"

#include "platform/pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTextBoundaryFinder>

namespace tv {

namespace {

const QString ProgramName = QStringLiteral("Tallyvine");

bool isOnView(const QWidget *window)
{
    return window && window->isVisible() && !window->isModal();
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

// A message's text as the box shows it, with a place to break a line in every long run without a
// space. On a screen wider than 1024 pixels Qt caps a message's width and wraps its text only
// where a line may break, so a long path or a long name with no space in it was cut off: a
// zero-width space after a slash and after every LongestRun letters of such a run lets it wrap
// there. Nothing else changes: the space is neither seen nor said.
QString breakableText(const QString &text)
{
    constexpr int LongestRun = 30;
    QString shown;
    shown.reserve(text.size() + text.size() / LongestRun);
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    int run = 0;
    for (qsizetype end = letters.toNextBoundary(); end > 0; end = letters.toNextBoundary()) {
        const QStringView letter = QStringView(text).sliced(start, end - start);
        shown += letter;
        start = end;
        if (letter.front().isSpace()) {
            run = 0;
        } else if (++run == LongestRun || letter == u'/') {
            shown += QChar(0x200B);
            run = 0;
        }
    }
    return shown;
}

} // namespace

QWidget *QtServices::windowOfThePlayer()
{
    // The active window, or the window a menu the player is in stands over. It is the dialog's
    // parent, so that every desktop keeps the dialog above it and gives the keys back to it when
    // the dialog closes: Save or Load for their own messages, the table or the title otherwise.
    QWidget *active = QApplication::activeWindow();
    while (active && active->windowType() == Qt::Popup && active->parentWidget())
        active = active->parentWidget()->window();
    if (isOnView(active)) {
        m_lastWindow = active;
        return active;
    }
    // A dialog that opens the moment another closes can find no window active yet, while the
    // desktop is still handing the keys back: the window the player was at is meant. When that
    // window has gone meanwhile, as the title has by the first hand's bid, it is the table.
    if (!isOnView(m_lastWindow))
        m_lastWindow = programWindow();
    return m_lastWindow;
}

int QtServices::run(QDialog &dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    const QPointer<QWidget> parent = dialog.parentWidget();
    // A compositor gives the keys to the window it shows last: the window under the dialog is
    // shown first, as the table that shows just before the first hand's bid or a welcome.
    waitUntilSettled(parent);
    keepTheKeys(&dialog);
    const int result = dialog.exec();
    // The keys go back to the window the dialog was opened over. Left to itself, a desktop can
    // end with no window active when dialogs follow each other quickly, and the player's keys are
    // then lost until a click.
    if (!isEnding() && isOnView(parent))
        activate(parent);
    return result;
}

void QtServices::setUpMessageBox(QMessageBox &box, const Message &message)
{
    box.setObjectName(QStringLiteral("message"));
    box.setWindowTitle(ProgramName);
    // The text shows as it is, never as markup, since it may quote a name or a file name: Qt
    // reads a text that looks like rich text as HTML, and "<img width=4000 ...>" would grow the
    // box past the screen.
    box.setTextFormat(Qt::PlainText);
    box.setText(breakableText(message.text));
    box.setStandardButtons(message.buttons == MessageButtons::YesNo
                               ? QMessageBox::Yes | QMessageBox::No
                               : QMessageBox::Ok);
    box.installEventFilter(new MessageRules(&box, message.buttons));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A screen reader says a message's labels as it opens, but Orca 48 leaves out one of fewer
    // than three words ("PUSH", "You Lose"), taking it for the label of a control; it says the
    // message's description in their place. Orca 43 says both, once each, so the text goes in
    // the description only where Qt is as new as Orca 48's (Debian 13's Qt 6.8).
    box.setAccessibleDescription(message.text);
#endif
    // A screen reader says a button's description when the focus lands on it, after the text.
    for (QAbstractButton *button : box.buttons())
        button->setAccessibleDescription(message.spoken);
}

void QtServices::setUpPrompt(QInputDialog &dialog, const Prompt &prompt)
{
    dialog.setObjectName(QStringLiteral("prompt"));
    // A screen reader says a dialog's description as it opens, before its field.
    dialog.setAccessibleDescription(prompt.spoken);
    dialog.setWindowTitle(prompt.title.isEmpty() ? ProgramName : prompt.title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt.text);
    dialog.setTextValue(prompt.defaultAnswer);
    // The prompt's text shows in a label of its own, as it is, never as markup.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}

MessageAnswer QtServices::showMessage(const Message &message)
{
    // Built as a message box with its texts is, with the same window flags.
    QMessageBox box(QMessageBox::NoIcon, {}, {}, QMessageBox::NoButton, windowOfThePlayer());
    setUpMessageBox(box, message);
    const int result = run(box);
    if (message.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QString QtServices::showPrompt(const Prompt &prompt)
{
    QInputDialog dialog(windowOfThePlayer());
    setUpPrompt(dialog, prompt);
    if (run(dialog) != QDialog::Accepted)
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
