// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/tablefixture.h"

#include "core/savedgame.h"
#include "savegame/directorylist.h"
#include "savegame/filechoicedialog.h"
#include "savegame/filelist.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

namespace tv::tests {

// The Save and Load dialogs on a table with scripted services, in a temporary working
// directory.
class SaveLoadTest : public TableTest
{
protected:
    void SetUp() override
    {
        rewriteBankroll = rewriteBankrollFile;
        TableTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        m_previousDirectory = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }

    void TearDown() override
    {
        delete saveit.data();
        delete loadit.data();
        QDir::setCurrent(m_previousDirectory);
    }

    FileChoiceDialog &saveDialog()
    {
        if (!saveit) {
            saveit = new FileChoiceDialog(FileChoiceDialog::Mode::Save, *table, services);
            saveit->show();
        }
        return *saveit;
    }

    FileChoiceDialog &loadDialog()
    {
        if (!loadit) {
            loadit = new FileChoiceDialog(FileChoiceDialog::Mode::Load, *table, services);
            loadit->show();
        }
        return *loadit;
    }

    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }

    // Types a name into a name box and presses the action button.
    static void typeAndClick(QLineEdit *box, QPushButton *button, const QString &name)
    {
        box->setText(name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Double-clicks the entry of a directory list that shows `name`.
    static void enterFolder(DirectoryList *list, const QString &name)
    {
        const auto found = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->doItemsLayout();
        const QRect place = list->visualItemRect(found.front());
        // A double-click as the platform delivers it: a click, then a press read as double.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    static void clickFile(FileList *list, const QString &name)
    {
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->doItemsLayout();
        const QRect place = list->visualItemRect(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    // The state of the table a failed load must leave alone.
    struct TableState
    {
        QString money;
        QString caption;
        StoredValue playername;
        StoredValue thefile;
        friend bool operator==(const TableState &, const TableState &) = default;
        friend void PrintTo(const TableState &state, std::ostream *out)
        {
            *out << "{money \"" << state.money.toStdString() << "\", caption \""
                 << state.caption.toStdString() << "\", playername ";
            tv::PrintTo(state.playername, out);
            *out << ", thefile ";
            tv::PrintTo(state.thefile, out);
            *out << "}";
        }
    };
    TableState tableState() const
    {
        return {table->moneyText(), table->view().playerHandCaption->text(), table->playerName(),
                table->savedGameFile()};
    }

    QTemporaryDir folder;
    QPointer<FileChoiceDialog> saveit;
    QPointer<FileChoiceDialog> loadit;

private:
    QString m_previousDirectory;
};

} // namespace tv::tests
