// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

namespace tv {

// The name nearest to `name` that a saved game can keep in its Windows-1252 code page, spelled
// as the name's own speakers spell it in Latin letters; the empty text where there is none to
// give. A word the code page holds stays as it is. A word it does not hold is spelled anew and
// loses all its accents, so that it does not read as a misspelling with some kept and others
// dropped ("Jiří Dvořák Žižka" gives "Jiri Dvorak Žižka"):
// - Cyrillic by the BGN/PCGN romanisation of its language, without the soft sign's mark: the
//   Ukrainian one where the name has і, ї, є or ґ or the player's language is Ukrainian
//   ("Юлія Щербак" gives "Yuliya Shcherbak"), the Russian one otherwise ("Татьяна" gives
//   "Tatyana");
// - kana in Hepburn, each word capitalised ("やまだ たろう" gives "Yamada Tarou");
// - Han characters get no reading outside a Chinese language, since a Japanese name's kanji are
//   not read as Chinese: a name with one gives the empty text;
// - any other script as ICU spells it in Latin ("Ωμέγα" gives "Omega"), words of a script
//   without capitals capitalised.
// What has no Latin spelling at all (an emoji) is left out.
QString nearestWindows1252Name(QStringView name, const QLocale &language = QLocale::c());

} // namespace tv
