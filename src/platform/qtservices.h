// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/randomsource.h"
#include "platform/services.h"

#include <QPointer>
#include <QWidget>

class QDialog;
class QInputDialog;
class QMessageBox;

namespace tv {

// The services on real Qt: QMessageBox, QInputDialog, the clock-seeded random source and the
// suit picture files.
class QtServices : public Services
{
public:
    void reseed() override;
    double draw() override;
    QIcon picture(const QString &fileName) override;
    void endProgram() override;

protected:
    MessageAnswer showMessage(const Message &message) override;
    QString showPrompt(const Prompt &prompt) override;

private:
    // Everything a message box and a prompt show, set up once they exist.
    static void setUpMessageBox(QMessageBox &box, const Message &message);
    static void setUpPrompt(QInputDialog &dialog, const Prompt &prompt);
    // The window the player is at, which a dialog about to open belongs to.
    QWidget *windowOfThePlayer();
    // Runs a dialog set up over its parent until the player closes it; its result.
    int run(QDialog &dialog);

    RandomSource m_random;
    // The window the player was at when the last dialog opened.
    QPointer<QWidget> m_lastWindow;
};

} // namespace tv
