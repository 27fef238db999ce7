// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game takes from the desktop's list: the first it has a catalogue for, English
// when English comes first or no language has one, and English again when a catalogue cannot be
// read. Qt's own buttons follow the game's language.

#include "core/tablewords.h"
#include "platform/translations.h"
#include "support/helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tv::tests {
namespace {

// A text of the table in the game's catalogues, and of Qt's own in qtbase's.
QString holdButton()
{
    return QCoreApplication::translate("TableText", "Hold");
}
QString qtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

class Loading : public ::testing::Test
{
protected:
    void TearDown() override { installTranslations({QStringLiteral("en")}); }
};

TEST_F(Loading, TakesTheFirstLanguageWithACatalogue)
{
    struct Case
    {
        const char *name;
        QStringList languages;
        const char *installed;
        const char *hold;
    };
    const Case cases[] = {
        {"German alone", {"de"}, "de", "Stehen"},
        {"German of Austria, as the desktop names it", {"de-AT", "de"}, "de", "Stehen"},
        {"a language without a catalogue, then French", {"ko-KR", "fr-FR"}, "fr", "Rester"},
        {"a name that is no language, then Dutch", {"xx", "nl"}, "nl", "Passen"},
        {"Brazilian Portuguese", {"pt-BR"}, "pt_BR", "Parar"},
        {"Portuguese of Portugal has none of its own", {"pt-PT"}, "", "Hold"},
        {"English before German", {"en-US", "de"}, "", "Hold"},
        {"the C locale", {"C"}, "", "Hold"},
        {"no language at all", {}, "", "Hold"},
        {"Russian", {"ru-RU", "ru"}, "ru", "Хватит"},
        {"Ukrainian", {"uk-UA", "uk"}, "uk", "Досить"},
        {"Czech", {"cs-CZ"}, "cs", "Stát"},
        {"Swedish of Finland", {"sv-FI"}, "sv", "Stanna"},
        {"Japanese", {"ja-JP", "ja"}, "ja", "スタンド"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(installTranslations(c.languages), QString::fromUtf8(c.installed));
        EXPECT_EQ(holdButton(), QString::fromUtf8(c.hold));
    }
}

// The desktop's languages as the game reads them at its start, through Qt's system locale, in
// a program started with nothing but the variables given.
TEST(DesktopLanguage, IsTheFirstOfThePlayersLanguagesTheGameHas)
{
    struct Case
    {
        const char *environment; // NAME=VALUE, separated by spaces
        const char *chosen;      // and its "Hold"
    };
    const Case cases[] = {
        // Qt lists "C" after a name it does not know; it is no choice of the player's.
        {"LANGUAGE=xx:de", "de Stehen"},
        {"LANGUAGE=lld:it", "it Stai"},
        {"LANGUAGE=xx:C:pl", "pl Pas"},
        // The locale's variables come after LANGUAGE, the first of them that is set.
        {"LANGUAGE=xx LANG=de_DE.UTF-8", "de Stehen"},
        {"LANGUAGE=xx LC_ALL=fr_FR.UTF-8 LANG=de_DE.UTF-8", "fr Rester"},
        {"LANGUAGE=xx LC_MESSAGES=nl_NL.UTF-8 LANG=de_DE.UTF-8", "nl Passen"},
        {"LC_MESSAGES=es_ES.UTF-8 LANG=de_DE.UTF-8", "es Basta"},
        {"LANG=pt_BR.UTF-8", "pt_BR Parar"},
        // English as the player asks for it, or where nothing else is asked for.
        {"LANGUAGE=en:de LANG=de_DE.UTF-8", "en Hold"},
        {"LC_ALL=C LANG=de_DE.UTF-8", "en Hold"},
        {"LANG=C.UTF-8", "en Hold"},
        {"LANGUAGE=xx", "en Hold"},
        {"", "en Hold"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.environment);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const QString &pair :
             QString::fromLatin1(c.environment).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            environment.insert(pair.section(QLatin1Char('='), 0, 0),
                               pair.section(QLatin1Char('='), 1));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TALLYVINE_LANGUAGE_CHOICE), {});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()).trimmed(),
                  QString::fromUtf8(c.chosen))
            << program.readAllStandardError().toStdString();
    }
}

TEST_F(Loading, EveryCatalogueOfTheBuildLoads)
{
    const QStringList languages = catalogueLanguages();
    EXPECT_EQ(languages.size(), 12) << languages.join(QLatin1Char(' ')).toStdString();
    for (const QString &language : languages) {
        SCOPED_TRACE(language.toStdString());
        EXPECT_EQ(installTranslations({language}), language);
        EXPECT_NE(holdButton(), QLatin1String("Hold"));
    }
}

TEST_F(Loading, AnUnreadableCatalogueLeavesTheGameInEnglish)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto write = [&folder](const char *name, const QByteArray &bytes) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Not a catalogue at all; a catalogue's first bytes and then nothing; an empty file; and a
    // folder where the French catalogue should be.
    write("tallyvine_de.qm", QByteArray(4096, 'x'));
    QFile real(GameCatalogueFolder + QStringLiteral("/tallyvine_it.qm"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    write("tallyvine_it.qm", real.read(20));
    write("tallyvine_es.qm", {});
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("tallyvine_fr.qm")));
    for (const char *language : {"de", "it", "es", "fr", "nl"}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(installTranslations({QLatin1String(language)}, folder.path()), QString());
        EXPECT_EQ(holdButton(), QLatin1String("Hold"));
        EXPECT_EQ(qtCancel(), QLatin1String("Cancel"));
    }
    // A folder that does not exist.
    EXPECT_EQ(installTranslations({QStringLiteral("de")}, folder.filePath(QStringLiteral("gone"))),
              QString());
    EXPECT_EQ(holdButton(), QLatin1String("Hold"));
}

TEST_F(Loading, QtsOwnButtonsSpeakTheGamesLanguage)
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_de.qm"))) {
        if (qEnvironmentVariable("TALLYVINE_MISSING_TOOL") == QLatin1String("required"))
            FAIL() << "Qt's catalogues (qt6-translations-l10n) are not installed";
        GTEST_SKIP() << "Qt's catalogues (qt6-translations-l10n) are not installed";
    }
    // Korean has a Qt catalogue but no catalogue of the game's: Qt's buttons follow the game, in
    // German.
    EXPECT_EQ(installTranslations({QStringLiteral("ko"), QStringLiteral("de")}),
              QLatin1String("de"));
    EXPECT_EQ(qtCancel(), QLatin1String("Abbrechen"));
    EXPECT_EQ(installTranslations({QStringLiteral("fr")}), QLatin1String("fr"));
    EXPECT_EQ(qtCancel(), QLatin1String("Annuler"));
    // Without Qt's catalogue the game's words still come, and the game's own catalogue names
    // the buttons of its messages and prompts.
    QTemporaryDir empty;
    EXPECT_EQ(installTranslations({QStringLiteral("de")}, GameCatalogueFolder, empty.path()),
              QLatin1String("de"));
    EXPECT_EQ(holdButton(), QLatin1String("Stehen"));
    EXPECT_EQ(qtCancel(), QLatin1String("Abbrechen"));
    const struct
    {
        const char *language;
        const char *ok, *cancel, *yes, *no;
    } ownButtons[] = {
        {"sv", "OK", "Avbryt", "&Ja", "&Nej"},
        {"ja", "OK", "キャンセル", "はい(&Y)", "いいえ(&N)"},
        {"uk", "Гаразд", "Скасувати", "&Так", "&Ні"},
    };
    for (const auto &c : ownButtons) {
        SCOPED_TRACE(c.language);
        installTranslations({QLatin1String(c.language)}, GameCatalogueFolder, empty.path());
        const auto qt = [](const char *text) {
            return QCoreApplication::translate("QPlatformTheme", text);
        };
        EXPECT_EQ(qt("OK"), QString::fromUtf8(c.ok));
        EXPECT_EQ(qt("Cancel"), QString::fromUtf8(c.cancel));
        EXPECT_EQ(qt("&Yes"), QString::fromUtf8(c.yes));
        EXPECT_EQ(qt("&No"), QString::fromUtf8(c.no));
    }
    // English again takes both out.
    EXPECT_EQ(installTranslations({QStringLiteral("en")}), QString());
    EXPECT_EQ(qtCancel(), QLatin1String("Cancel"));
}

TEST_F(Loading, SpokenAmountsTakeEachLanguagesPluralForm)
{
    struct Case
    {
        const char *language;
        const char *figure;
        const char *said;
    };
    // Polish, Russian and Ukrainian have three forms: one, a few (2 to 4, but not 12 to 14),
    // many; Czech has three too (1, 2 to 4, the rest). In all four a fraction takes the genitive
    // singular. Swedish says "dollar" for any count, and Japanese has no plural. French says
    // "0 dollar". The figure is always the game's.
    const Case cases[] = {
        {"en", "1", "Pot: 1 dollar"},
        {"en", "21", "Pot: 21 dollars"},
        {"en", "0", "Pot: 0 dollars"},
        {"pl", "1", "Pula: 1 dolar"},
        {"pl", "3", "Pula: 3 dolary"},
        {"pl", "12", "Pula: 12 dolarów"},
        {"pl", "22", "Pula: 22 dolary"},
        {"pl", "25", "Pula: 25 dolarów"},
        {"pl", "484.5", "Pula: 484.5 dolara"},
        {"ru", "1", "Банк: 1 доллар"},
        {"ru", "21", "Банк: 21 доллар"},
        {"ru", "11", "Банк: 11 долларов"},
        {"ru", "34", "Банк: 34 доллара"},
        {"ru", "100", "Банк: 100 долларов"},
        {"fr", "0", "Pot\u00a0: 0 dollar"},
        {"fr", "2", "Pot\u00a0: 2 dollars"},
        {"de", "1", "Pot: 1 Dollar"},
        {"de", "20", "Pot: 20 Dollar"},
        {"es", "1.0", "Bote: 1.0 dólares"},
        {"es", "99999999999", "Bote: 99999999999 dólares"},
        // What a saved game can bring: a negative whole amount counts as its size, one beyond an
        // int by its last digits, and "1.0" is a fraction.
        {"pl", "-5", "Pula: -5 dolarów"},
        {"pl", "-1", "Pula: -1 dolar"},
        {"pl", "-22", "Pula: -22 dolary"},
        {"pl", "1.0", "Pula: 1.0 dolara"},
        {"pl", "12345678902", "Pula: 12345678902 dolary"},
        {"pl", "12345678912", "Pula: 12345678912 dolarów"},
        {"pl", "999999999999999", "Pula: 999999999999999 dolarów"},
        {"ru", "-5", "Банк: -5 долларов"},
        {"ru", "-21", "Банк: -21 доллар"},
        {"ru", "-3", "Банк: -3 доллара"},
        {"ru", "1.0", "Банк: 1.0 доллара"},
        {"ru", "12345678901", "Банк: 12345678901 доллар"},
        {"ru", "12345678903", "Банк: 12345678903 доллара"},
        {"ru", "100000000000000", "Банк: 100000000000000 долларов"},
        {"en", "-5", "Pot: -5 dollars"},
        {"en", "-1", "Pot: -1 dollar"},
        {"en", "1.0", "Pot: 1.0 dollars"},
        {"uk", "1", "Банк: 1 долар"},
        {"uk", "3", "Банк: 3 долари"},
        {"uk", "11", "Банк: 11 доларів"},
        {"uk", "484.5", "Банк: 484.5 долара"},
        {"cs", "1", "Bank: 1 dolar"},
        {"cs", "4", "Bank: 4 dolary"},
        {"cs", "5", "Bank: 5 dolarů"},
        {"cs", "484.5", "Bank: 484.5 dolaru"},
        {"sv", "1", "Pott: 1 dollar"},
        {"sv", "20", "Pott: 20 dollar"},
        {"ja", "1", "ポット：1ドル"},
        {"ja", "20", "ポット：20ドル"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.figure);
        installTranslations({QLatin1String(c.language)});
        EXPECT_EQ(
            figureWords(TableText::potSpoken(), QString::fromLatin1(c.figure), FigureUnit::Dollars),
            QString::fromUtf8(c.said));
    }
}

// Whether `text` holds `words` as words of their own, not as the start of a longer one.
bool holdsWords(const QString &text, const QString &words)
{
    for (qsizetype at = text.indexOf(words); at >= 0; at = text.indexOf(words, at + 1)) {
        const qsizetype after = at + words.size();
        if (after == text.size() || !text[after].isLetter())
            return true;
    }
    return false;
}

// The bid prompt counts the money as the spoken words do, whatever its size.
TEST_F(Loading, TheBidPromptCountsAsSpeechDoes)
{
    struct Case
    {
        const char *language;
        const char *money;
        const char *counted; // in the prompt and in speech
    };
    const Case cases[] = {
        {"uk", "12345678901", "12345678901 долар"},
        {"uk", "12345678903", "12345678903 долари"},
        {"cs", "12345678901", "12345678901 dolarů"},
        {"cs", "3", "3 dolary"},
        {"pl", "12345678901", "12345678901 dolarów"},
        {"pl", "12345678902", "12345678902 dolary"},
        {"ru", "12345678901", "12345678901 доллар"},
        {"ru", "500", "500 долларов"},
        {"fr", "12345678901", "12345678901 dollars"},
        {"en", "12345678901", "12345678901 dollars"},
        {"pl", "484.5", "484.5 dolara"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.money);
        installTranslations({QLatin1String(c.language)});
        const QString money = QString::fromLatin1(c.money);
        const QString counted = QString::fromUtf8(c.counted);
        const QString prompt = TableText::bidPrompt(money);
        const QString said = figureWords(TableText::moneySpoken(), money, FigureUnit::Dollars);
        EXPECT_TRUE(holdsWords(prompt, counted)) << prompt.toStdString();
        EXPECT_TRUE(holdsWords(said, counted)) << said.toStdString();
    }
}

// A refusal lists each letter once as the language lists things, at most a few, and counts the
// rest in the language's plural.
TEST_F(Loading, ARefusalListsTheLettersAsTheLanguageDoes)
{
    const struct
    {
        const char *language;
        const char *letters;
        const char *listed;
    } cases[] = {
        {"ja", "山田太郎", "山、田、太、郎"},
        {"de", "ŁŻłć", "Ł, Ż, ł und ć"},
        {"pl", "ИванПетро", "И, в, а, н, П, е i 3 inne"},
        {"cs", "ЖЩЮЯЬЫЭЁЙЦ", "Ж, Щ, Ю, Я, Ь, Ы a 4 další"},
        {"uk", "ЖЩЮЯЬЫЭЁЙЦУКЕН", "Ж, Щ, Ю, Я, Ь, Ы і ще 8"},
        {"ja", "ЖЩЮЯЬЫЭЁЙЦ", "Ж、Щ、Ю、Я、Ь、Ы、ほか4文字"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.letters);
        installTranslations({QLatin1String(c.language)});
        // Newer locale data (Qt 6.8's) binds a one-letter conjunction to the word after it with
        // a no-break space, Czech "a\u00a04"; either space is right.
        const QString refusal =
            TableText::nameLettersRefused(QString::fromUtf8(c.letters), TableText::NameOffer::None,
                                          installedLanguage())
                .replace(QChar(0x00a0), QLatin1Char(' '));
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.listed))) << refusal.toStdString();
    }
}

// A game saved by a player who gave no name keeps "Player" in its file, and is welcomed back in
// the player's language.
TEST_F(Loading, AnUnnamedPlayerIsWelcomedInThePlayersLanguage)
{
    const struct
    {
        const char *language;
        const char *welcome;
    } cases[] = {
        {"en", "Welcome back Player"},
        {"sv", "Välkommen tillbaka, Spelare"},
        {"de", "Willkommen zurück, Spieler"},
        {"ja", "おかえりなさい、プレイヤーさん"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        installTranslations({QLatin1String(c.language)});
        EXPECT_EQ(TableText::welcomeBack(TableText::unnamedPlayer()), QString::fromUtf8(c.welcome));
        EXPECT_EQ(TableText::unnamedPlayer(), QLatin1String("Player"));
    }
}

} // namespace
} // namespace tv::tests
