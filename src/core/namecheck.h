// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tv {

// The check the Save and Load dialogs run on their name box before they write or read.
struct NameCheck
{
    enum class Outcome {
        Pattern, // the text begins with "*": it becomes the file list's pattern
        Invalid, // more than one dot, or no name before the dot: "Invalid File Name"
        Target,  // a file to write or read
    };

    Outcome outcome = Outcome::Invalid;
    // The name box's text after the check: ".sve" appended to a name without a dot.
    QString boxText;
    // For Outcome::Target, the full path of the file, the name resolved against the dialog's
    // directory (an absolute name stays as it is).
    QString target;
};

// Checks the whole text, however long. Dots are counted anywhere in it, a directory part
// included, so "..\game" is invalid.
NameCheck checkName(const QString &boxText, const QString &directory);

} // namespace tv
