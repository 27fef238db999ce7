// SPDX-License-Identifier: GPL-3.0-or-later
// Every catalogue holds every text of the sources, and no other, each one translated: lupdate is
// run over the sources into a copy of each catalogue, as the refresh target runs it, and the copy
// must come out with the same messages. A translation keeps the place markers of its source, a
// plural message has as many forms as its language has, and a menu caption keeps its one
// mnemonic.

#include "support/helpers.h"
#include "translations/catalogues.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tv::tests {
namespace {

// Qt's plural rules give Czech, Polish, Russian and Ukrainian three forms (one, few, many),
// Japanese, which has no plural, one, and the other languages of the game two.
int numerusForms(const QString &language)
{
    static const QStringList Three = {QStringLiteral("cs"), QStringLiteral("pl"),
                                      QStringLiteral("ru"), QStringLiteral("uk")};
    if (Three.contains(language))
        return 3;
    return language == QLatin1String("ja") ? 1 : 2;
}

// "%1", "%2" and "%n" as a sorted list, each as often as it stands.
QStringList placeMarkers(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d|n)"));
    QStringList markers;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        markers.append(match.captured());
    markers.sort();
    return markers;
}

// The mnemonics of a caption: every '&' that does not stand for itself as "&&".
int mnemonicCount(const QString &text)
{
    return int(text.count(QLatin1Char('&'))) - 2 * int(text.count(QStringLiteral("&&")));
}

class Catalogues : public ::testing::TestWithParam<QString>
{
};

TEST_P(Catalogues, EveryMessageIsTranslated)
{
    const QString language = GetParam();
    const Catalogue catalogue = readCatalogue(cataloguePath(language));
    ASSERT_TRUE(catalogue.error.isEmpty()) << catalogue.error.toStdString();
    EXPECT_TRUE(catalogue.language.startsWith(language.section(QLatin1Char('_'), 0, 0)))
        << catalogue.language.toStdString();
    ASSERT_FALSE(catalogue.messages.isEmpty());
    for (const CatalogueMessage &message : catalogue.messages) {
        SCOPED_TRACE((message.context + QStringLiteral(": ") + message.source).toStdString());
        EXPECT_TRUE(message.type.isEmpty()) << "the message is " << message.type.toStdString();
        ASSERT_EQ(message.translations.size(), message.numerus ? numerusForms(language) : 1);
        for (const QString &translation : message.translations) {
            EXPECT_FALSE(translation.trimmed().isEmpty());
            // A plural form may leave out the count where its language says "one" in a word.
            QStringList markers = placeMarkers(translation);
            QStringList expected = placeMarkers(message.source);
            EXPECT_EQ(markers.join(QLatin1Char(' ')).toStdString(),
                      expected.join(QLatin1Char(' ')).toStdString())
                << translation.toStdString();
            EXPECT_EQ(mnemonicCount(translation), mnemonicCount(message.source))
                << translation.toStdString();
        }
    }
}

TEST_P(Catalogues, HoldTheTextsOfTheSourcesAndNoOthers)
{
    const QString language = GetParam();
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString copy =
        scratch.filePath(QStringLiteral("tallyvine_") + language + QStringLiteral(".ts"));
    ASSERT_TRUE(QFile::copy(cataloguePath(language), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = QString::fromUtf8(TALLYVINE_LUPDATE_OPTIONS).split(QLatin1Char(','));
    arguments << QString::fromUtf8(TALLYVINE_TEXT_SOURCES).split(QLatin1Char(','))
              << QStringLiteral("-ts") << copy;
    lupdate.start(QStringLiteral(TALLYVINE_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

    const Catalogue kept = readCatalogue(cataloguePath(language));
    const Catalogue refreshed = readCatalogue(copy);
    ASSERT_TRUE(refreshed.error.isEmpty()) << refreshed.error.toStdString();
    QSet<QString> keptKeys;
    for (const CatalogueMessage &message : kept.messages)
        keptKeys.insert(message.key());
    QSet<QString> sourceKeys;
    for (const CatalogueMessage &message : refreshed.messages) {
        sourceKeys.insert(message.key());
        EXPECT_TRUE(keptKeys.contains(message.key()))
            << "the sources hold a text the catalogue lacks: " << message.key().toStdString()
            << "\n(cmake --build --preset dev --target update_translations, then translate it)";
        EXPECT_TRUE(message.type.isEmpty())
            << message.key().toStdString() << " is " << message.type.toStdString();
    }
    for (const QString &key : keptKeys) {
        EXPECT_TRUE(sourceKeys.contains(key))
            << "the catalogue holds a text the sources no longer have: " << key.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogues, ::testing::ValuesIn(catalogueLanguagesOfTheBuild()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             return info.param.toStdString();
                         });

} // namespace
} // namespace tv::tests
