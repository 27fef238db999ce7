#pragma once

#include "platform/qtservices.h"

#include <QPointer>
#include <memory>

namespace tv {

class Form1;
class Intro;
class Readme;

// The program's windows, one instance of each, each loaded when first used. A window that its
// close box removes is made anew, as when first loaded, the next time it is shown.
class Program
{
public:
    Program();
    ~Program();

    // Installs the font substitutions and shows the first window.
    void start();

    Services &services() { return m_services; }
    // The table window; the first use loads it.
    Form1 &form1();

    void showTable();
    void showSaveDialog();
    void showLoadDialog();
    void showAbout();

private:
    QtServices m_services;
    std::unique_ptr<Intro> m_intro;
    std::unique_ptr<Form1> m_form1;
    QPointer<Readme> m_readme;
};

} // namespace tv
