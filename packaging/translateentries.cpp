// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the menu entry, the AppStream metainfo and the saved-game file type with their texts in
// every language of the game, from the same catalogues as the program's own words (context
// "Packaging"), so that a language added to the game reaches them at once:
//
//   translateentries OUTPUT TEMPLATE CATALOGUE.qm...
//
// TEMPLATE is the file in English. In a .desktop file every GenericName, Comment and Keywords line
// is followed by one line for each language, "Comment[de]=...", and the template's comment lines,
// written for whoever edits it, are left out; in an XML file every <summary>,
// <p> and <comment> that stands on a line of its own is followed by the same element with an
// xml:lang attribute. A language is named by its catalogue's file, "tallyvine_pt_BR.qm" giving
// "pt_BR"; a text its catalogue lacks is left out for that language, and the English stands
// there. A text of the template that is not one of the texts below stops the build: the
// catalogues would never be asked for it.

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Every text of the three files that is translated, in the context the catalogues keep them in.
constexpr const char *Texts[] = {
    //: The menu entry's generic name, beside the game's own.
    QT_TRANSLATE_NOOP("Packaging", "Twenty-One Card Game"),
    //: The menu entry's tooltip.
    QT_TRANSLATE_NOOP("Packaging",
                      "Play twenty-one against the dealer with a bankroll of play money"),
    //: Words a menu search finds the game by, each ended by a semicolon, the last one too.
    QT_TRANSLATE_NOOP("Packaging", "cards;twenty-one;21;dealer;"),
    //: The software centre's one line about the game.
    QT_TRANSLATE_NOOP("Packaging", "Twenty-one against the dealer with play money"),
    //: The software centre's description, first paragraph; the buttons as the table names
    //: them.
    QT_TRANSLATE_NOOP("Packaging",
                      "Tallyvine is a single-player card game of twenty-one. Sit at the green "
                      "table against the dealer with a bankroll of play money, place a bid before "
                      "every hand, then draw cards with \"Hit Me\" or stand with \"Hold\". The "
                      "dealer plays out its own hand by a fixed rule: it draws to 17."),
    //: The software centre's description, second paragraph.
    QT_TRANSLATE_NOOP("Packaging",
                      "Every result is announced and the next hand is dealt at once. The player's "
                      "name and bankroll can be kept between games in small saved-game files."),
    //: The note of the release 1.0 in the software centre.
    QT_TRANSLATE_NOOP("Packaging", "The first release."),
    //: The file type's name, as a file manager shows it for a .sve file.
    QT_TRANSLATE_NOOP("Packaging", "Tallyvine saved game"),
};

struct Language
{
    QString code; // "de", "pt_BR"
    std::unique_ptr<QTranslator> catalogue;
};

bool isKnownText(const QString &text)
{
    for (const char *known : Texts) {
        if (text == QLatin1String(known))
            return true;
    }
    return false;
}

QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString xmlUnescaped(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// The line of the template and, for each language that translates its text, the same line in
// that language; a line with nothing to translate stays alone.
QStringList translatedLines(const QString &line, bool desktopEntry,
                            const std::vector<Language> &languages, QString &error)
{
    static const QRegularExpression desktopKey(
        QStringLiteral("^(GenericName|Comment|Keywords)=(.*)$"));
    static const QRegularExpression xmlElement(
        QStringLiteral("^(\\s*)<(summary|p|comment)>(.*)</\\2>\\s*$"));
    QStringList lines{line};
    const QRegularExpressionMatch match =
        desktopEntry ? desktopKey.match(line) : xmlElement.match(line);
    if (!match.hasMatch())
        return lines;
    const QString text = desktopEntry ? match.captured(2) : xmlUnescaped(match.captured(3));
    if (!isKnownText(text)) {
        error = QStringLiteral("the text \"%1\" is not one translateentries.cpp knows").arg(text);
        return lines;
    }
    for (const Language &language : languages) {
        const QString translation =
            language.catalogue->translate("Packaging", text.toUtf8().constData());
        if (translation.isEmpty() || translation == text)
            continue;
        if (desktopEntry) {
            lines << QStringLiteral("%1[%2]=%3").arg(match.captured(1), language.code, translation);
        } else {
            lines << QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                         .arg(match.captured(1), match.captured(2), language.code,
                              xmlEscaped(translation));
        }
    }
    return lines;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "translateentries: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.size() < 3)
        return fail(QStringLiteral("usage: translateentries OUTPUT TEMPLATE CATALOGUE.qm..."));
    const QString output = arguments.at(1);
    const QString templatePath = arguments.at(2);

    std::vector<Language> languages;
    for (const QString &path : arguments.mid(3)) {
        Language language;
        const QString name = QFileInfo(path).completeBaseName();
        language.code = name.mid(name.indexOf(QLatin1Char('_')) + 1);
        language.catalogue = std::make_unique<QTranslator>();
        if (!language.catalogue->load(path))
            return fail(QStringLiteral("%1 is no catalogue").arg(path));
        languages.push_back(std::move(language));
    }

    QFile in(templatePath);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("%1: %2").arg(templatePath, in.errorString()));
    const bool desktopEntry = templatePath.endsWith(QLatin1String(".desktop"));
    QStringList lines;
    for (const QString &line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
        if (desktopEntry && line.startsWith(QLatin1Char('#')))
            continue;
        QString error;
        lines << translatedLines(line, desktopEntry, languages, error);
        if (!error.isEmpty())
            return fail(QStringLiteral("%1: %2").arg(templatePath, error));
    }

    QFile out(output);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate) ||
        out.write(lines.join(QLatin1Char('\n')).toUtf8()) < 0 || !out.flush())
        return fail(QStringLiteral("%1: %2").arg(output, out.errorString()));
    return 0;
}
