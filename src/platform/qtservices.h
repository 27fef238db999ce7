// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/randomsource.h"
#include "platform/services.h"

#include <QPointer>
#include <QWidget>

namespace tv {

// The services on real Qt: QMessageBox, QInputDialog, the clock-seeded random source and the
// suit picture files.
class QtServices : public Services
{
public:
    MessageAnswer message(const QString &text, MessageButtons buttons) override;
    QString prompt(const QString &text, const QString &title,
                   const QString &defaultAnswer) override;
    void reseed() override;
    double draw() override;
    QIcon picture(const QString &fileName) override;
    void endProgram() override;

private:
    // The window a dialog about to open gives the activation back to when it closes.
    QWidget *windowToReturnTo();
    void returnActivation(QWidget *window);

    RandomSource m_random;
    QPointer<QWidget> m_returnTo;
};

} // namespace tv
