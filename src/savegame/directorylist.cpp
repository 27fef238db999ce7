// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/directorylist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>

namespace tv {

namespace {

constexpr int PathRole = Qt::UserRole;

constexpr int IndentPixels = 8;

QString nameOf(const QDir &dir)
{
    return dir.isRoot() ? QDir::toNativeSeparators(dir.absolutePath()) : dir.dirName();
}

} // namespace

DirectoryList::DirectoryList(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(IndentPixels);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { enter(item); });
}

void DirectoryList::setPath(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (clean == m_path)
        return;
    m_path = clean;
    fill();
    emit pathChanged(m_path);
}

void DirectoryList::refresh()
{
    QDir dir(m_path);
    while (!dir.exists() && !dir.isRoot() && dir.cdUp()) {
    }
    if (QDir::cleanPath(dir.absolutePath()) != m_path)
        setPath(dir.absolutePath());
    else
        fill();
}

void DirectoryList::fill()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain from the root down: each folder is the one child of the folder above it.
    QList<QDir> chain;
    for (QDir dir(m_path);;) {
        chain.prepend(dir);
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    QTreeWidgetItem *parent = nullptr;
    for (const QDir &dir : chain) {
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        item->setText(0, nameOf(dir));
        item->setIcon(0, open);
        item->setData(0, PathRole, QDir::cleanPath(dir.absolutePath()));
        parent = item;
    }
    QTreeWidgetItem *current = parent;
    // A screen reader says which folder is the current one as it reaches it.
    current->setData(0, Qt::AccessibleDescriptionRole,
                     QCoreApplication::translate("FileChoiceDialog", "current folder"));

    const QDir here(m_path);
    const QFileInfoList entries =
        here.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        // QDir counts a link to a device among the folders; a link to a folder stays one.
        if (!entry.isDir())
            continue;
        auto *item = new QTreeWidgetItem(current);
        item->setText(0, entry.fileName());
        item->setIcon(0, closed);
        item->setData(0, PathRole, QDir::cleanPath(here.absoluteFilePath(entry.fileName())));
    }
    // The chain down to the current folder is open; the subfolders below it are closed, as a
    // screen reader says of each (no branch marks are drawn either way).
    for (QTreeWidgetItem *open = current; open; open = open->parent())
        open->setExpanded(true);
    setCurrentItem(current);
    scrollToItem(current);
}

void DirectoryList::enter(QTreeWidgetItem *item)
{
    if (item)
        setPath(item->data(0, PathRole).toString());
}

} // namespace tv
