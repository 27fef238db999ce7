// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <QString>

namespace tv {

// A file list: the names of the files in one folder that match a pattern, such as "*.sve"
// (several patterns separated by ";"), matched without regard to case as on the desktops the
// saved games come from. It reports the name, without its folder, of the entry clicked.
class FileList : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(QString directory READ directory WRITE setDirectory)
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern)

public:
    explicit FileList(QWidget *parent = nullptr);

    QString directory() const { return m_directory; }
    void setDirectory(const QString &directory);
    QString pattern() const { return m_pattern; }
    void setPattern(const QString &pattern);

    // Reads the folder again.
    void refresh();
    // The names on view, in order.
    QStringList names() const;

signals:
    void fileClicked(const QString &name);

private:
    QString m_directory;
    QString m_pattern = QStringLiteral("*.sve");
};

} // namespace tv
