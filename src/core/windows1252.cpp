// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windows1252.h"

#include <QList>
#include <array>
#include <optional>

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

} // namespace

QByteArray toWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // Characters outside the basic plane, and stray surrogates, become one "?" each.
    for (const char32_t character : text.toUcs4())
        bytes.append(byteFor(character).value_or('?'));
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
        lacking.append(QStringView(QChar::fromUcs4(character)));
    }
    return lacking;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text.append(QChar(code >= 0x80 && code < 0xA0 ? HighControls[code - 0x80] : code));
    }
    return text;
}

} // namespace tv
