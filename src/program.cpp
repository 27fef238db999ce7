// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "core/savedgame.h"
#include "menus/readme.h"
#include "menus/tablemenus.h"
#include "platform/accessibility.h"
#include "platform/fonts.h"
#include "savegame/loadit.h"
#include "savegame/saveit.h"
#include "table/form1.h"
#include "title/intro.h"

#include <QPushButton>

namespace tv {

namespace {

// Shows the window held by `slot`, making it first when there is none (never made, or removed by
// its close box).
template <typename Window, typename Make> void showRemovable(QPointer<Window> &slot, Make make)
{
    if (!slot) {
        slot = make();
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    showWindow(slot);
}

} // namespace

Program::Program(std::unique_ptr<Services> services) : m_services(std::move(services)) {}

Program::~Program()
{
    // The dialogs hold the table; they go first.
    delete m_saveit;
    delete m_loadit;
    delete m_readme;
}

void Program::start()
{
    installFontSubstitutions();
    holdBackEventsOfHiddenControls();
    m_intro = std::make_unique<Intro>(
        *m_services, [this]() -> Form1 & { return form1(); }, [this] { showLoadDialog(); });
    m_intro->showTitle();
}

Form1 &Program::form1()
{
    if (!m_form1) {
        m_form1 = std::make_unique<Form1>(*m_services);
        m_form1->rewriteBankroll = rewriteBankrollFile;
        createMenus(*m_form1, MenuCommands{
                                  [this] { showSaveDialog(); },
                                  [this] { showLoadDialog(); },
                                  [this] { showAbout(); },
                                  [this] { m_services->endProgram(); },
                              });
    }
    return *m_form1;
}

void Program::showTable()
{
    form1().showTable();
}

void Program::showSaveDialog()
{
    showRemovable(m_saveit, [this] { return new Saveit(form1(), *m_services); });
}

void Program::showLoadDialog()
{
    showRemovable(m_loadit, [this] { return new Loadit(form1(), *m_services); });
}

void Program::showAbout()
{
    showRemovable(m_readme, [this] {
        auto *readme = new Readme;
        // Close hides the box; the keys go back to the table, as after the Save and Load
        // dialogs.
        QObject::connect(readme->Command1, &QPushButton::clicked, readme, [this] {
            if (m_form1 && m_form1->isVisible())
                m_form1->activateWindow();
        });
        return readme;
    });
}

} // namespace tv
