// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace tv {

namespace {

// Lives as long as the program, so that every text asked for later is still found.
std::unique_ptr<QTranslator> &gameTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> &qtTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// The buttons of the game's messages and prompts, under the context Qt's own catalogue gives them,
// so that the game's catalogue names them where Qt has none for the language (Swedish on Debian
// 12) and the player does not read "Cancel" beside the game's own words. Qt's catalogue is
// installed after the game's, and so goes before it wherever it has one.
[[maybe_unused]] constexpr const char *QtButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
};

QString &installedName()
{
    static QString name;
    return name;
}

void removeInstalled()
{
    installedName().clear();
    for (std::unique_ptr<QTranslator> *translator : {&gameTranslator(), &qtTranslator()}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
}

// English in any of its countries.
bool isEnglish(const QString &name)
{
    return QLocale(name).language() == QLocale::English;
}

// "C" and "POSIX", which Qt lists after a name it does not know ("xx", "C", "de" for
// LANGUAGE=xx:de), and any name that is no language Qt knows: no language chosen, so the next
// one is tried.
bool namesNoLanguage(const QString &name)
{
    return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           QLocale(name).language() == QLocale::C;
}

// "de" for ":/i18n/tallyvine_de.qm".
QString languageOfFile(const QString &path)
{
    QString name = QFileInfo(path).completeBaseName();
    return name.mid(name.indexOf(QLatin1Char('_')) + 1);
}

} // namespace

QStringList desktopLanguages()
{
    QStringList languages = QLocale::system().uiLanguages();
    // Qt reads the locale's variables only when LANGUAGE is empty; the C library's order has
    // them after it, the first of them that is set naming the locale.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            continue;
        languages.append(QLocale(value).uiLanguages());
        break;
    }
    return languages;
}

QStringList catalogueLanguages()
{
    QStringList languages;
    const QDir folder(GameCatalogueFolder);
    for (const QString &name :
         folder.entryList({QStringLiteral("tallyvine_*.qm")}, QDir::Files, QDir::Name))
        languages.append(languageOfFile(name));
    return languages;
}

QString installTranslations(const QStringList &languages, const QString &gameFolder,
                            const QString &qtFolder)
{
    removeInstalled();
    for (const QString &name : languages) {
        if (namesNoLanguage(name))
            continue;
        if (isEnglish(name))
            return {};
        const QLocale locale(name);
        // Tries the whole name first and then the language alone: "pt_BR", then "pt". A file
        // that is not a catalogue is refused here, and the next language is tried.
        auto game = std::make_unique<QTranslator>();
        if (!game->load(locale, QStringLiteral("tallyvine"), QStringLiteral("_"), gameFolder) ||
            game->isEmpty())
            continue;
        const QString chosen = languageOfFile(game->filePath());
        installedName() = chosen;
        QCoreApplication::installTranslator(game.get());
        gameTranslator() = std::move(game);

        // Qt's own words in the same language as the game's, where Qt has a catalogue for it;
        // without one, the game's catalogue names the buttons (QtButtonTexts).
        auto qt = std::make_unique<QTranslator>();
        const QString folder =
            qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtFolder;
        if (qt->load(QLocale(chosen), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(qt.get());
            qtTranslator() = std::move(qt);
        }
        return chosen;
    }
    return {};
}

QLocale installedLanguage()
{
    return installedName().isEmpty() ? QLocale::c() : QLocale(installedName());
}

} // namespace tv
