// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "core/savedgame.h"
#include "menus/aboutbox.h"
#include "menus/tablemenus.h"
#include "platform/accessibility.h"
#include "platform/fonts.h"
#include "savegame/filechoicedialog.h"
#include "savegame/opengame.h"
#include "table/tablewindow.h"
#include "title/titlewindow.h"

#include <QFileInfo>

namespace tv {

Program::Program(std::unique_ptr<Services> services)
    : m_services(std::move(services)),
      m_saveDialog(
          [this] {
              return new FileChoiceDialog(FileChoiceDialog::Mode::Save, table(), *m_services,
                                          &table());
          },
          [this] { return home(); }),
      m_loadDialog(
          [this] {
              return new FileChoiceDialog(FileChoiceDialog::Mode::Load, table(), *m_services,
                                          &table());
          },
          [this] { return home(); }),
      // The windows of the table's menu belong to the table: each compositor keeps them above it.
      m_aboutBox([this] { return new AboutBox(&table()); }, [this] { return home(); })
{
}

Program::~Program() = default;

QWidget *Program::home() const
{
    return m_table.get();
}

void Program::prepareDesktop()
{
    installFontSubstitutions();
    holdBackEventsOfHiddenControls();
}

void Program::start(const QString &savedGame)
{
    prepareDesktop();
    if (!savedGame.isEmpty() && (openAtStart(savedGame) || m_services->isEnding()))
        return;
    m_title = std::make_unique<TitleWindow>(
        *m_services, [this]() -> TableWindow & { return table(); }, [this] { showLoadDialog(); });
    m_services->setProgramWindows(m_title.get(), m_table.get());
    m_title->showTitle();
}

bool Program::openAtStart(const QString &savedGame)
{
    // A relative name is the working directory's, as a shell or file manager means it.
    const QString path = QFileInfo(savedGame).absoluteFilePath();
    // The table is on view behind the welcome for a file that reads; one that does not is told
    // over no window, and the title screen comes next as usual.
    return openSavedGame(table(), *m_services, path, [this] { showTable(); });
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
        m_services->setProgramWindows(m_title.get(), m_table.get());
    }
    return *m_table;
}

void Program::showTable()
{
    table().showTable();
}

void Program::showSaveDialog()
{
    m_saveDialog.show();
}

void Program::showLoadDialog()
{
    m_loadDialog.show();
}

void Program::showAbout()
{
    m_aboutBox.show();
}

} // namespace tv
