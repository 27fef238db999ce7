// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/nearestname.h"
#include "core/windows1252.h"
#include "support/helpers.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

// What a name prompt offers in place of a name with letters the code page lacks: the name as its
// speakers spell it in Latin letters, written and read back unchanged, or nothing where no
// spelling can be given.
TEST(NearestName, SpellsTheNameAsItsSpeakersDoInLettersTheCodePageHolds)
{
    struct Case
    {
        const char *what;
        const char *name;
        const char *language; // the player's
        // The characters of the name that the code page lacks, each listed once in order of first
        // appearance. Capital and small letters count apart, as with Ł and ł.
        const char *lacking;
        const char *nearest;
    };
    // Spelling is decided word by word for Latin letters: ř is lacking, so Dvořák also gives up
    // its á, while Žižka keeps both its accents. In Cyrillic a letter such as і or ї marks the
    // name as Ukrainian whatever the language; Ганна has none, so the player's language decides
    // between Hanna and Ganna. A single word in kanji leaves the whole name without a suggestion.
    const Case cases[] = {
        {"Western letters stay", "Zoë Müller-Ødegård", "en", "", "Zoë Müller-Ødegård"},
        {"a base letter and its accent apart", "Jose\u0301", "en", "\u0301", "Jos\u00E9"},
        {"Polish: a word that changes loses all its accents", "Łukasz Żółć", "pl", "ŁŻłć",
         "Lukasz Zolc"},
        {"Czech: a word the code page holds stays", "Jiří Dvořák Žižka", "cs", "ř",
         "Jiri Dvorak Žižka"},
        {"Russian", "Иван Петров", "en", "ИванПетро", "Ivan Petrov"},
        {"Russian: no soft sign", "Татьяна Щербакова", "ru", "ТатьянЩербков",
         "Tatyana Shcherbakova"},
        {"Ukrainian by its letters", "Іван Їжак", "en", "ІванЇжк", "Ivan Yizhak"},
        {"Ukrainian by its letters", "Юлія Щербак", "de", "ЮліяЩербак", "Yuliya Shcherbak"},
        {"Ukrainian by its letters", "Андрій Шевченко", "en", "АндрійШевчко", "Andriy Shevchenko"},
        {"Ukrainian by the player's language", "Ганна", "uk", "Ган", "Hanna"},
        {"Russian otherwise", "Ганна", "ru", "Ган", "Ganna"},
        {"hiragana, each word capitalised", "やまだ　たろう", "ja", "やまだ　たろう",
         "Yamada Tarou"},
        {"katakana and its middle dot", "ジョン・スミス", "ja", "ジョン・スミ", "Jon Sumisu"},
        {"kanji have no reading", "山田太郎", "ja", "山田太郎", ""},
        {"kanji among kana have none either", "山田 たろう", "en", "山田たろう", ""},
        {"Han in Chinese", "王小明", "zh", "王小明", "Wang Xiao Ming"},
        {"Greek", "Ωμέγα", "el", "Ωμέγα", "Omega"},
        {"nothing with a Latin spelling", "😀", "en", "😀", ""},
    };
    for (const Case &c : cases) {
        // The name is part of the trace because several rows share the same description.
        SCOPED_TRACE(std::string(c.what) + ": " + c.name);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(charactersNotInWindows1252(name), QString::fromUtf8(c.lacking));
        // The language matters only as a hint for spelling; the check for lacking characters above
        // does without it.
        const QString nearest = nearestWindows1252Name(name, QLocale(QLatin1String(c.language)));
        EXPECT_EQ(nearest, QString::fromUtf8(c.nearest));
        // These two checks hold for every row, whatever spelling it expects: the suggestion has no
        // lacking character left, and it comes back unchanged from its Windows-1252 bytes. An
        // empty suggestion passes both.
        EXPECT_TRUE(charactersNotInWindows1252(nearest).isEmpty());
        EXPECT_EQ(fromWindows1252(toWindows1252(nearest)), nearest);
    }
}

} // namespace
} // namespace tv
