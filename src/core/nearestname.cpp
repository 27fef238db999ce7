// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/nearestname.h"

#include "core/windows1252.h"

#include <QList>
#include <algorithm>
#include <memory>
// ICU's transforms know how every script is spelled in Latin letters; QtCore stands on the same
// library.
#include <unicode/parseerr.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace tv {

namespace {

// What every spelling does after the romanisation of its script: the rest of the name's scripts
// as ICU spells them, the BGN/PCGN marks dropped (the soft and hard signs' primes, and the
// middle dot that keeps "t·s" apart from "ts"), every accent taken off, and the small kana ICU
// writes with a "~" joined to the syllable before them as Hepburn writes them ("vu~i" is "vi").
constexpr const char16_t *CommonRules = uR"(
:: Any-Latin ;
[\u02B9\u02BA\u00B7] > ;
:: Latin-ASCII ;
vu \~ ([aeiou]) > v $1 ;
tsu \~ ([aeio]) > ts $1 ;
([kg]) u \~ ([aeio]) > $1 w $2 ;
u \~ ([ieo]) > w $1 ;
([td]) o \~ u > $1 u ;
([td]) e \~ (y [auo]) > $1 $2 ;
i \~ e > ye ;
\~ tsu > ;
\~ ([aeiou]) > $1 ;
)";

enum class Cyrillic { Russian, Ukrainian };

// Made from the rules once for each romanisation of Cyrillic, as making them reads ICU's data;
// nothing where ICU lacks them (its BGN rules came with ICU 52).
icu::Transliterator *spelling(Cyrillic cyrillic)
{
    const auto make = [](const char16_t *first) -> icu::Transliterator * {
        icu::UnicodeString rules(first);
        rules += icu::UnicodeString(CommonRules);
        UParseError where;
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createFromRules(
            icu::UnicodeString(u"tallyvine-name"), rules, UTRANS_FORWARD, where, status));
        if (U_FAILURE(status))
            made.reset();
        return made.release();
    };
    static icu::Transliterator *const anyScript = make(u"");
    static icu::Transliterator *const russian = make(u":: ru-ru_Latn/BGN ;");
    static icu::Transliterator *const ukrainian = make(u":: uk-uk_Latn/BGN ;");
    icu::Transliterator *const chosen = cyrillic == Cyrillic::Ukrainian ? ukrainian : russian;
    return chosen ? chosen : anyScript;
}

QString spelled(QStringView text, icu::Transliterator *rules)
{
    if (!rules)
        return {};
    icu::UnicodeString unicode(reinterpret_cast<const UChar *>(text.utf16()),
                               static_cast<int32_t>(text.size()));
    rules->transliterate(unicode);
    return QString(reinterpret_cast<const QChar *>(unicode.getBuffer()), unicode.length());
}

void appendCharacter(QString &text, char32_t character)
{
    text.append(QStringView(QChar::fromUcs4(character)));
}

// What the code page holds of a text.
QString heldOf(const QString &text)
{
    QString held;
    for (const char32_t character : text.toUcs4()) {
        if (inWindows1252(character))
            appendCharacter(held, character);
    }
    return held;
}

bool isWordCharacter(char32_t character)
{
    return QChar::isLetterOrNumber(character) || QChar::isMark(character);
}

bool isUkrainian(const QList<uint> &name, const QLocale &language)
{
    if (language.language() == QLocale::Ukrainian)
        return true;
    for (const char32_t letter : QStringView(u"іїєґІЇЄҐ").toUcs4()) {
        if (name.contains(letter))
            return true;
    }
    return false;
}

bool hasCapitals(const QList<uint> &word)
{
    return std::any_of(word.begin(), word.end(), [](char32_t character) {
        return QChar::isUpper(character) || QChar::isLower(character) ||
               QChar::isTitleCase(character);
    });
}

// A word the code page cannot hold, in Latin letters it can. A word of a script without capitals
// starts with one, as a Latin name does, and so does each syllable ICU spells apart in it, as
// for Chinese.
QString spelledWord(const QList<uint> &word, icu::Transliterator *rules)
{
    QString text;
    for (const char32_t character : word)
        appendCharacter(text, character);
    QString spelt = heldOf(spelled(text, rules));
    if (!hasCapitals(word)) {
        for (qsizetype i = 0; i < spelt.size(); ++i) {
            if (i == 0 || spelt[i - 1] == QLatin1Char(' '))
                spelt[i] = spelt[i].toUpper();
        }
    }
    return spelt;
}

} // namespace

QString nearestWindows1252Name(QStringView name, const QLocale &language)
{
    // Letters written as a base and its accent are joined first, so that "o" and an acute held
    // apart are the "ó" the code page holds.
    const QList<uint> characters =
        name.toString().normalized(QString::NormalizationForm_C).toUcs4();
    const bool chinese =
        language.language() == QLocale::Chinese || language.language() == QLocale::Cantonese;
    if (!chinese && std::any_of(characters.begin(), characters.end(), [](char32_t character) {
            return QChar::script(character) == QChar::Script_Han;
        }))
        return {};
    icu::Transliterator *const rules =
        spelling(isUkrainian(characters, language) ? Cyrillic::Ukrainian : Cyrillic::Russian);

    QString nearest;
    QList<uint> word;
    const auto endWord = [&] {
        if (word.isEmpty())
            return;
        if (std::all_of(word.begin(), word.end(), inWindows1252)) {
            for (const char32_t character : word)
                appendCharacter(nearest, character);
        } else {
            nearest += spelledWord(word, rules);
        }
        word.clear();
    };
    for (const char32_t character : characters) {
        if (isWordCharacter(character)) {
            word.append(character);
            continue;
        }
        endWord();
        if (inWindows1252(character))
            appendCharacter(nearest, character);
        else if (QChar::isSpace(character) || character == U'\u30FB')
            nearest += QLatin1Char(' '); // the ideographic space, and kana's middle dot
        else
            nearest += heldOf(spelled(QString::fromUcs4(&character, 1), rules));
    }
    endWord();
    return nearest;
}

} // namespace tv
