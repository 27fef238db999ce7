#include "program.h"

#include "platform/fonts.h"
#include "table/form1.h"

namespace tv {

Program::Program() = default;
Program::~Program() = default;

void Program::start()
{
    installFontSubstitutions();
    // Until the title screen stands, the program opens on the table as it is loaded.
    form1().showTable();
}

Form1 &Program::form1()
{
    if (!m_form1)
        m_form1 = std::make_unique<Form1>(m_services);
    return *m_form1;
}

} // namespace tv
