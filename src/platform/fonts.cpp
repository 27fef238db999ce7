// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

#include "platform/appearance.h"

#include <QFont>
#include <QStringList>

namespace tv {

namespace {

// Japanese gothic faces, VL PGothic (of the game's packages) first and then those a Japanese
// desktop often has. None of the Latin faces has kana or kanji; behind them, these give the
// game's own windows their Japanese letters in Japanese forms (a Chinese face's kanji differ) and
// in the face every Japanese text was measured with. A face is only asked for the letters the
// faces before it lack, so no Latin letter is ever drawn with one.
const QStringList JapaneseFaces = {QStringLiteral("VL PGothic"), QStringLiteral("IPAPGothic"),
                                   QStringLiteral("IPAexGothic"),
                                   QStringLiteral("Noto Sans CJK JP")};

void substitute(const QString &face, const QStringList &latinFaces)
{
    QFont::insertSubstitutions(face, latinFaces + JapaneseFaces);
}

} // namespace

void installFontSubstitutions()
{
    substitute(MsSansSerif, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    substitute(TimesNewRoman, {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    substitute(BrushScript, {QStringLiteral("Kaushan Script"), QStringLiteral("Liberation Serif")});
    substitute(Playbill, {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

void condenseIfSubstituted(QFont &font)
{
    // "Playbill" sets a word in about half the width of an ordinary serif face.
    if (font.family() == Playbill)
        font.setStretch(55);
}

} // namespace tv
