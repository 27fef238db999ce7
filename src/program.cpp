// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "core/savedgame.h"
#include "menus/aboutbox.h"
#include "menus/tablemenus.h"
#include "platform/accessibility.h"
#include "platform/fonts.h"
#include "savegame/loadit.h"
#include "savegame/saveit.h"
#include "table/tablewindow.h"
#include "title/titlewindow.h"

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
    delete m_about;
}

void Program::start()
{
    installFontSubstitutions();
    holdBackEventsOfHiddenControls();
    m_title = std::make_unique<TitleWindow>(
        *m_services, [this]() -> TableWindow & { return table(); }, [this] { showLoadDialog(); });
    m_title->showTitle();
}

TableWindow &Program::table()
{
    if (!m_table) {
        m_table = std::make_unique<TableWindow>(*m_services, rewriteBankrollFile);
        createMenus(*m_table, MenuCommands{
                                  [this] { showSaveDialog(); },
                                  [this] { showLoadDialog(); },
                                  [this] { showAbout(); },
                                  [this] { m_services->endProgram(); },
                              });
    }
    return *m_table;
}

void Program::showTable()
{
    table().showTable();
}

void Program::showSaveDialog()
{
    showRemovable(m_saveit, [this] { return new Saveit(table(), *m_services); });
}

void Program::showLoadDialog()
{
    showRemovable(m_loadit, [this] { return new Loadit(table(), *m_services); });
}

void Program::showAbout()
{
    showRemovable(m_about, [this] {
        auto *readme = new AboutBox;
        // Close hides the box; the keys go back to the table, as after the Save and Load
        // dialogs.
        QObject::connect(readme->Command1, &QPushButton::clicked, readme, [this] {
            if (m_table && m_table->isVisible())
                m_table->activateWindow();
        });
        return readme;
    });
}

} // namespace tv
