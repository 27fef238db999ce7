// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtservices.h"

#include "platform/periodictimer.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace tv {

namespace {

const QString ProgramName = QStringLiteral("Tallyvine");

QWidget *dialogParent()
{
    return QApplication::activeWindow();
}

} // namespace

MessageAnswer QtServices::message(const QString &text, MessageButtons buttons)
{
    if (m_ending)
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    QMessageBox box(QMessageBox::NoIcon, ProgramName, text,
                    buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                     : QMessageBox::Ok,
                    dialogParent());
    box.setObjectName(QStringLiteral("message"));
    box.setWindowModality(Qt::ApplicationModal);
    ModalScope scope;
    const int result = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QString QtServices::prompt(const QString &text, const QString &title, const QString &defaultAnswer)
{
    if (m_ending)
        return {};
    QInputDialog dialog(dialogParent());
    dialog.setObjectName(QStringLiteral("prompt"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(title.isEmpty() ? ProgramName : title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(text);
    dialog.setTextValue(defaultAnswer);
    ModalScope scope;
    if (dialog.exec() != QDialog::Accepted)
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
    if (m_ending)
        return;
    m_ending = true;
    // Closes every window, hidden ones and open dialogs included, and leaves every event loop,
    // the nested loops of open dialogs too.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace tv
