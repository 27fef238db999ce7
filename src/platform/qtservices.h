// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/randomsource.h"
#include "platform/services.h"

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
    bool isEnding() const override { return m_ending; }

private:
    RandomSource m_random;
    bool m_ending = false;
};

} // namespace tv
