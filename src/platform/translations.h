// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace tv {

// Where the game's catalogues lie: compiled into the program, so that the words always match the
// program they were made for.
inline const QString GameCatalogueFolder = QStringLiteral(":/i18n");

// The languages the game has a catalogue for, beside English, its source language.
QStringList catalogueLanguages();

// The player's languages in the order they asked for them: those of LANGUAGE as Qt's system
// locale lists them, then the language of the locale the C library would take (the first of
// LC_ALL, LC_MESSAGES and LANG that is set). Names that are no language may stand among them.
QStringList desktopLanguages();

// Puts the game's words and Qt's own (the standard buttons of messages and prompts) into the
// first of the player's languages that the game speaks, in the order of `languages` (the
// desktop's: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG). "C", "POSIX" and names that are no
// language are passed over. English, the game's own language, needs no catalogue: the game stays
// English when it comes first, when no language has a catalogue, or when a catalogue cannot be
// read. Returns the language installed, such as "de" or "pt_BR", or the empty text for English.
// Installing again first takes out what an earlier call put in.
QString installTranslations(const QStringList &languages = desktopLanguages(),
                            const QString &gameFolder = GameCatalogueFolder,
                            const QString &qtFolder = QString());

// The language installed last, whose numbers the prompts read: the C locale for English.
QLocale installedLanguage();

} // namespace tv
