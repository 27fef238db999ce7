// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/namecheck.h"

#include <QDir>

namespace tv {

NameCheck checkName(const QString &boxText, const QString &directory)
{
    NameCheck check;
    check.boxText = boxText;
    if (boxText.startsWith(QLatin1Char('*'))) {
        check.outcome = NameCheck::Outcome::Pattern;
        return check;
    }
    const qsizetype dots = boxText.count(QLatin1Char('.'));
    if (dots > 1) {
        check.outcome = NameCheck::Outcome::Invalid;
        return check;
    }
    if (dots == 0)
        check.boxText += QStringLiteral(".sve");
    // A name of nothing but blanks before its dot would make a hidden file (".sve") or one whose
    // name cannot be seen in a list.
    const QString fileName = check.boxText.section(QLatin1Char('/'), -1);
    if (fileName.left(fileName.indexOf(QLatin1Char('.'))).trimmed().isEmpty()) {
        check.boxText = boxText;
        check.outcome = NameCheck::Outcome::Invalid;
        return check;
    }
    check.outcome = NameCheck::Outcome::Target;
    check.target = QDir::cleanPath(QDir(directory).absoluteFilePath(check.boxText));
    return check;
}

} // namespace tv
