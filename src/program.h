// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qtservices.h"

#include <QPointer>
#include <memory>

namespace tv {

class Form1;
class Intro;
class Loadit;
class Readme;
class Saveit;

// The program's windows, one instance of each, each loaded when first used. A window that its
// close box removes is made anew, as when first loaded, the next time it is shown.
class Program
{
public:
    // The program on the given services; the desktop's own when none are given.
    explicit Program(std::unique_ptr<Services> services = std::make_unique<QtServices>());
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Installs the font substitutions and shows the first window.
    void start();

    Services &services() { return *m_services; }
    // The table window; the first use loads it.
    Form1 &form1();
    bool isTableLoaded() const { return m_form1 != nullptr; }

    void showTable();
    void showSaveDialog();
    void showLoadDialog();
    void showAbout();

private:
    std::unique_ptr<Services> m_services;
    std::unique_ptr<Intro> m_intro;
    std::unique_ptr<Form1> m_form1;
    QPointer<Saveit> m_saveit;
    QPointer<Loadit> m_loadit;
    QPointer<Readme> m_readme;
};

} // namespace tv
