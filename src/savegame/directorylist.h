// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTreeWidget>

namespace tv {

// A classic directory list: the chain of folders from the root down to the current one, each
// a step further in, and below it the current folder's subfolders. Activating a folder (a
// double-click, or Enter) makes it the current one.
class DirectoryList : public QTreeWidget
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)

public:
    explicit DirectoryList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    // Moves to a folder, reports it through pathChanged() when it is a new one.
    void setPath(const QString &path);
    // Reads the subfolders again; when the current folder has gone, moves up to the nearest
    // folder that is still there.
    void refresh();

signals:
    void pathChanged(const QString &path);

protected:
    // Every folder on view is open, so there are no branch marks to click.
    void drawBranches(QPainter *, const QRect &, const QModelIndex &) const override {}

private:
    void fill();
    void enter(QTreeWidgetItem *item);

    QString m_path;
};

} // namespace tv
