// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace tv {

void installFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(
        QStringLiteral("Brush Script MT"),
        {QStringLiteral("Kaushan Script"), QStringLiteral("Liberation Serif")});
    QFont::insertSubstitutions(QStringLiteral("Playbill"), {QStringLiteral("Liberation Serif"),
                                                            QStringLiteral("DejaVu Serif")});
}

void condenseIfSubstituted(QFont &font)
{
    // "Playbill" sets a word in about half the width of an ordinary serif face.
    if (font.family() == QLatin1String("Playbill"))
        font.setStretch(55);
}

} // namespace tv
