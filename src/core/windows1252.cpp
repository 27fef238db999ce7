// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windows1252.h"

#include <QList>
#include <array>
#include <memory>
#include <optional>
// ICU's transliterators know how every script is spelled in Latin letters; QtCore stands on the
// same library.
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace tv {

namespace {

// The characters of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1. The undefined
// bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D keep their own number.
constexpr std::array<char16_t, 32> HighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

char16_t characterOf(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return HighControls[byte - 0x80];
    return byte;
}

// The byte of a character the code page holds.
std::optional<char> byteFor(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == character)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

char byteOf(char32_t character)
{
    return byteFor(character).value_or('?');
}

// One of ICU's transliterators by its id, made once; nothing when ICU lacks its rules.
icu::Transliterator *transliterator(const char *id)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(
        icu::Transliterator::createInstance(icu::UnicodeString(id), UTRANS_FORWARD, status));
    if (U_FAILURE(status))
        made.reset();
    return made.release();
}

// ICU's rules for any script in plain Latin letters, accents left off; made once, as making them
// reads their rules, and nothing where ICU lacks them.
icu::Transliterator *toPlainLatin()
{
    static icu::Transliterator *const made = transliterator("Any-Latin; NFC; Latin-ASCII");
    return made;
}

QString transliterated(icu::Transliterator *rules, QStringView text)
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

// Appends `run`, a stretch of characters the code page lacks, spelled in plain Latin letters:
// a Cyrillic "Іван" is "Ivan", not the "Ívan" of a scholar's transliteration, and a "ł" or "ř" is
// the "l" or "r" a player would type on a keyboard without it. What the transliteration cannot
// spell at all is left out.
void appendNearest(QString &text, QStringView run)
{
    if (run.isEmpty())
        return;
    for (const char32_t character : transliterated(toPlainLatin(), run).toUcs4()) {
        if (inWindows1252(character))
            appendCharacter(text, character);
    }
}

} // namespace

QByteArray toWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // Characters outside the basic plane, and stray surrogates, become one "?" each.
    for (const uint character : text.toUcs4())
        bytes.append(byteOf(character));
    return bytes;
}

bool inWindows1252(char32_t character)
{
    return byteFor(character).has_value();
}

QString charactersNotInWindows1252(QStringView text)
{
    QString lacking;
    QList<char32_t> seen;
    for (const char32_t character : text.toUcs4()) {
        if (inWindows1252(character) || seen.contains(character))
            continue;
        seen.append(character);
        appendCharacter(lacking, character);
    }
    return lacking;
}

QString nearestWindows1252Text(QStringView text)
{
    // Letters written as a base and its accent are joined first, so that "o" and an acute held
    // apart are the "ó" the code page holds.
    const QString joined = text.toString().normalized(QString::NormalizationForm_C);
    QString nearest;
    QString run;
    for (const char32_t character : joined.toUcs4()) {
        if (inWindows1252(character)) {
            appendNearest(nearest, run);
            run.clear();
            appendCharacter(nearest, character);
        } else {
            appendCharacter(run, character);
        }
    }
    appendNearest(nearest, run);
    return nearest;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(characterOf(static_cast<unsigned char>(byte))));
    return text;
}

} // namespace tv
