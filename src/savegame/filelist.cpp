// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/filelist.h"

#include <QDir>

namespace tv {

// Mouse clicks and keyboard activation share one handler, so a double click can emit fileClicked
// more than once for the same name.
FileList::FileList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    const auto pick = [this](QListWidgetItem *item) {
        if (item)
            emit fileClicked(item->text());
    };
    connect(this, &QListWidget::itemClicked, this, pick);
    connect(this, &QListWidget::itemActivated, this, pick);
}

void FileList::setDirectory(const QString &directory)
{
    m_directory = directory;
    refresh();
}

void FileList::setPattern(const QString &pattern)
{
    m_pattern = pattern;
    refresh();
}

void FileList::refresh()
{
    // Cleared before the folder check, so an unset folder leaves an empty list; QDir would read an
    // empty path as the working directory.
    clear();
    if (m_directory.isEmpty())
        return;
    QStringList filters;
    // "*.sve; *.bak" becomes two filters, the space trimmed. An empty pattern gives no filters,
    // and entryList() then returns every file.
    for (const QString &part : m_pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        filters.append(part.trimmed());
    // Every file of the folder that matches, hidden ones too. (The name check refuses a name with
    // nothing before its dot, so a hidden file is listed but cannot be saved or loaded.)
    const QStringList found = QDir(m_directory)
                                  .entryList(filters, QDir::Files | QDir::Hidden | QDir::System,
                                             QDir::Name | QDir::IgnoreCase);
    addItems(found);
}

QStringList FileList::names() const
{
    QStringList result;
    for (int i = 0; i < count(); ++i)
        result.append(item(i)->text());
    return result;
}

} // namespace tv
