// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's catalogues as files: what each message of a .ts file says, read with QtCore alone.

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace tv::tests {

// The catalogues' folder in the sources, and the languages the build makes catalogues for.
inline const QString CatalogueFolder = QStringLiteral(TALLYVINE_TS_FOLDER);
inline QStringList catalogueLanguagesOfTheBuild()
{
    return QString::fromUtf8(TALLYVINE_LANGUAGES).split(QLatin1Char(','));
}

inline QString cataloguePath(const QString &language)
{
    return CatalogueFolder + QStringLiteral("/tallyvine_") + language + QStringLiteral(".ts");
}

struct CatalogueMessage
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type;             // "unfinished", "vanished", "obsolete" or empty
    QStringList translations; // one text, or one for each numerus form

    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
};

struct Catalogue
{
    QString language; // the TS element's language attribute
    QList<CatalogueMessage> messages;
    QString error; // why the file could not be read
};

inline Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = CatalogueMessage{};
                message.context = context;
                message.numerus =
                    xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!message.numerus)
                    message.translations.append(xml.readElementText());
            } else if (name == QLatin1String("numerusform")) {
                message.translations.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            catalogue.messages.append(message);
        }
    }
    if (xml.hasError())
        catalogue.error = xml.errorString();
    return catalogue;
}

} // namespace tv::tests
