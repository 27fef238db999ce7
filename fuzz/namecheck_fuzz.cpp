// SPDX-License-Identifier: GPL-3.0-or-later
// Any name box text: the check keeps to its order of steps, refuses a blank name and hands back a
// clean full path.
#include "core/namecheck.h"
#include "fuzzcheck.h"

#include <QDir>
#include <cstdint>

using namespace tv;

namespace {

// A file name with nothing but blanks before its dot, which would be hidden or unreadable in a
// list: what follows the last slash, up to the dot.
bool isBlankName(const QString &boxText)
{
    const QString fileName = boxText.mid(boxText.lastIndexOf(QLatin1Char('/')) + 1);
    return fileName.left(fileName.indexOf(QLatin1Char('.'))).trimmed().isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString folder = QStringLiteral("/games/here");
    const NameCheck check = checkName(text, folder);
    const qsizetype dots = text.count(QLatin1Char('.'));

    if (text.startsWith(QLatin1Char('*'))) {
        FUZZ_REQUIRE(check.outcome == NameCheck::Outcome::Pattern);
        FUZZ_REQUIRE(check.boxText == text);
    } else if (dots > 1 || isBlankName(dots == 0 ? text + QStringLiteral(".sve") : text)) {
        FUZZ_REQUIRE(check.outcome == NameCheck::Outcome::Invalid);
        FUZZ_REQUIRE(check.boxText == text);
    } else {
        FUZZ_REQUIRE(check.outcome == NameCheck::Outcome::Target);
        FUZZ_REQUIRE(check.boxText == (dots == 0 ? text + QStringLiteral(".sve") : text));
        FUZZ_REQUIRE(check.boxText.count(QLatin1Char('.')) == 1);
        FUZZ_REQUIRE(QDir::isAbsolutePath(check.target));
        // The path is clean as the dialogs need it: no step of it is "." or "..", so it names
        // its file directly. (Whether cleaning it again changes it is Qt's affair: from Qt 6.8
        // "/.//x" cleans to "//x", and that to "/x".)
        for (const QString &step : check.target.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            FUZZ_REQUIRE(step != QLatin1String(".") && step != QLatin1String(".."));
        // A relative name stays inside the dialog's folder: it can hold no "..".
        if (!QDir::isAbsolutePath(check.boxText))
            FUZZ_REQUIRE(check.target.startsWith(folder + QLatin1Char('/')) ||
                         check.target == folder);
    }
    if (check.outcome != NameCheck::Outcome::Target)
        FUZZ_REQUIRE(check.target.isEmpty());
    return 0;
}
