#pragma once

#include "platform/qtservices.h"

#include <QPointer>
#include <memory>

namespace tv {

class Form1;

// The program's windows, one instance of each, loaded when first used.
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

private:
    QtServices m_services;
    std::unique_ptr<Form1> m_form1;
};

} // namespace tv
