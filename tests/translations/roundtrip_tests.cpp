// SPDX-License-Identifier: GPL-3.0-or-later
// A game saved under one language loads under another, and the saved file is the same byte for
// byte whatever the language: the money label keeps the game's own number format ("484.5", never
// "484,5"), and nothing of the language goes into the file. The words built from a name or a card
// follow each language's grammar.

#include "core/handrules.h"
#include "core/suit.h"
#include "core/tablewords.h"
#include "platform/translations.h"
#include "support/dialogfixture.h"

#include <QSet>

namespace tv::tests {
namespace {

class AcrossLanguages : public SaveLoadTest
{
protected:
    void TearDown() override
    {
        installTranslations({QStringLiteral("en")});
        SaveLoadTest::TearDown();
    }
};

TEST_F(AcrossLanguages, AGameSavedInOneLanguageLoadsInAnotherAndIsTheSameFile)
{
    // Jörg with 484.5 dollars: a name with a letter of the code page, an amount with a fraction.
    const QByteArray expected = savedGame(hex("0800 0400 4AF67267"), hex("0800 0500 3438342E35"));
    struct Case
    {
        const char *savedIn;
        const char *loadedIn;
    };
    const Case cases[] = {{"de", "en"}, {"en", "fr"}, {"ru", "pl"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("saved in ") + c.savedIn + ", loaded in " + c.loadedIn);
        const QString file = QStringLiteral("game-%1.sve").arg(QLatin1String(c.savedIn));
        installTranslations({QLatin1String(c.savedIn)});
        {
            TableWindow saving(services, rewriteBankroll);
            saving.setPlayerName(StoredValue::text(QStringLiteral("Jörg")));
            saving.setMoney(484.5);
            EXPECT_EQ(saving.view().moneyLabel->text(), QLatin1String("484.5"));
            FileChoiceDialog save(FileChoiceDialog::Mode::Save, saving, services);
            save.show();
            typeAndClick(save.nameBox(), save.actionButton(), file);
            EXPECT_EQ(services.texts(), QStringList()) << "the save failed";
        }
        EXPECT_EQ(contents(path(file)), expected);

        installTranslations({QLatin1String(c.loadedIn)});
        TableWindow loading(services, rewriteBankroll);
        FileChoiceDialog load(FileChoiceDialog::Mode::Load, loading, services);
        load.show();
        services.answerPrompt(QStringLiteral("10"));
        services.queueDraws(dealOf({2, 3, 4, 5, 6}, {7, 8, 9, 10, 2}));
        typeAndClick(load.nameBox(), load.actionButton(), file);
        ASSERT_GE(services.texts().size(), 2);
        EXPECT_EQ(services.texts().at(0), TableText::welcomeBack(QStringLiteral("Jörg")));
        EXPECT_EQ(services.texts().at(1), TableText::bidPrompt(QStringLiteral("484.5")));
        EXPECT_TRUE(services.texts().at(1).contains(QLatin1String("484.5")));
        EXPECT_EQ(loading.playerName(), StoredValue::text(QStringLiteral("Jörg")));
        EXPECT_EQ(loading.view().moneyLabel->text(), QLatin1String("474.5"));
        // Loading leaves the file as it was.
        EXPECT_EQ(contents(path(file)), expected);
        services.clearLog();
    }
}

// The bid prompt reads "12,5" as twelve and a half dollars where the language writes a decimal
// comma, and the table shows the bid's consequences in the game's own format; in English a
// comma makes no number, and the bid is the minimum.
TEST_F(AcrossLanguages, TheBidPromptReadsTheDecimalCommaOfTheLanguage)
{
    struct Case
    {
        const char *language;
        const char *answer;
        const char *money;
        const char *pot;
    };
    const Case cases[] = {
        {"de", "12,5", "487.5", "25"},     {"de", "12.5", "487.5", "25"},
        {"fr", "10,25", "489.75", "20.5"}, {"en", "12,5", "490", "20"},
        {"en", "12.5", "487.5", "25"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.answer);
        installTranslations({QLatin1String(c.language)});
        TableWindow table(services, rewriteBankroll);
        table.setMoney(500);
        services.answerPrompt(QString::fromUtf8(c.answer));
        services.queueDraws(dealOf({2, 3, 4, 5, 6}, {7, 8, 9, 10, 2}));
        table.startHand();
        EXPECT_EQ(table.view().moneyLabel->text(), QLatin1String(c.money));
        EXPECT_EQ(table.view().potLabel->text(), QLatin1String(c.pot));
        services.clearLog();
    }
}

// A player who gives no name is "Player" in the saved game, and the table calls their hand in
// the player's language, at a new game and when a game saved that way is loaded.
TEST_F(AcrossLanguages, AnUnnamedPlayersHandIsCalledInThePlayersLanguage)
{
    struct Case
    {
        const char *language;
        const char *caption;
    };
    const Case cases[] = {
        {"de", "Hand des Spielers"}, {"pt_BR", "Mão do jogador"}, {"en", "Player's Hand"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        installTranslations({QLatin1String(c.language)});
        TableWindow table(services, rewriteBankroll);
        services.answerPrompt(QString());
        services.answerPrompt(QStringLiteral("10"));
        services.queueDraws(dealOf({2, 3, 4, 5, 6}, {7, 8, 9, 10, 2}));
        table.newGame();
        EXPECT_EQ(table.playerName(), StoredValue::text(QStringLiteral("Player")));
        EXPECT_EQ(table.view().playerHandCaption->text(), QString::fromUtf8(c.caption));
        services.answerPrompt(QStringLiteral("10"));
        services.queueDraws(dealOf({2, 3, 4, 5, 6}, {7, 8, 9, 10, 2}));
        table.loadGame(QString(), StoredValue::text(QStringLiteral("Player")),
                       QStringLiteral("100"));
        EXPECT_EQ(table.view().playerHandCaption->text(), QString::fromUtf8(c.caption));
        services.clearLog();
    }
}

// French joins "de" to a name that starts with a vowel, and Swedish adds no "s" to a name that
// ends in s, x or z, whatever the other end of the name; other names, and other languages, keep
// the caption as it is.
TEST_F(AcrossLanguages, TheHandsCaptionFollowsTheNamesFirstAndLastLetters)
{
    struct Case
    {
        const char *language;
        const char *name;
        const char *caption;
    };
    const Case cases[] = {
        {"fr", "Ana", "Main d’Ana"},       {"fr", "Élodie", "Main d’Élodie"},
        {"fr", "Paul", "Main de Paul"},    {"fr", "Anaïs", "Main d’Anaïs"},
        {"fr", "Lars", "Main de Lars"},    {"sv", "Erik", "Eriks hand"},
        {"sv", "Ana", "Anas hand"},        {"sv", "Lars", "Lars hand"},
        {"sv", "MAX", "MAX hand"},         {"sv", "Inez", "Inez hand"},
        {"sv", "Anaïs", "Anaïs hand"},     {"sv", "Staś", "Staś hand"},
        {"es", "Ana", "Mano de Ana"},      {"en", "Ana", "Ana's Hand"},
        {"en", "Paul", "Paul's Hand"},     {"en", "Lars", "Lars's Hand"},
        {"en", "Anders", "Anders's Hand"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.name);
        installTranslations({QLatin1String(c.language)});
        EXPECT_EQ(TableText::handCaption(QString::fromUtf8(c.name)), QString::fromUtf8(c.caption));
    }
}

// A card is said as the player's language says it, the suit agreeing with the rank where it does,
// and no two cards alike in any language.
TEST_F(AcrossLanguages, EveryCardIsNamedAsItsLanguageSaysIt)
{
    struct Case
    {
        const char *language;
        const char *rank;
        Suit suit;
        const char *words;
    };
    const Case cases[] = {
        {"cs", "7", Suit::Heart, "srdcová sedmička"}, {"cs", "Q", Suit::Club, "křížová dáma"},
        {"cs", "A", Suit::Spade, "pikové eso"},       {"cs", "J", Suit::Diamond, "kárový kluk"},
        {"cs", "K", Suit::Heart, "srdcový král"},     {"de", "7", Suit::Heart, "Herz-Sieben"},
        {"ru", "Q", Suit::Spade, "дама пик"},         {"ja", "A", Suit::Spade, "スペードのエース"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.rank);
        installTranslations({QLatin1String(c.language)});
        EXPECT_EQ(cardWords(QString::fromLatin1(c.rank), c.suit), QString::fromUtf8(c.words));
    }
    for (const QString &language : QStringList{QStringLiteral("en")} + catalogueLanguages()) {
        SCOPED_TRACE(language.toStdString());
        installTranslations({language});
        QSet<QString> said;
        for (const Suit suit : AllSuits) {
            for (int rank = 1; rank <= 13; ++rank)
                said.insert(cardWords(rankText(rank), suit));
        }
        EXPECT_EQ(said.size(), 52);
    }
}

} // namespace
} // namespace tv::tests
