#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace tv {

void installFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Brush Script MT"),
                               {QStringLiteral("Kaushan Script"), QStringLiteral("Liberation Serif")});
    QFont::insertSubstitutions(QStringLiteral("Playbill"),
                               {QStringLiteral("Bebas Neue"), QStringLiteral("Liberation Sans Narrow")});
}

} // namespace tv
