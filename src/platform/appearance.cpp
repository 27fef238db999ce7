// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/appearance.h"

#include "platform/fonts.h"

#include <QPalette>
#include <QWidget>

namespace tv {

QFont windowFont(const QString &face, qreal points, FontStyle style)
{
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(style == FontStyle::Bold);
    font.setItalic(style == FontStyle::Italic);
    // Goes by the family asked for, not the face found: "Playbill" is set to a stretch of 55, any
    // other face is left as it is.
    condenseIfSubstituted(font);
    return font;
}

void setOpaqueBackground(QWidget *widget, const QColor &colour)
{
    // Works on a copy of the palette, so roles not set here, such as the text colours, survive.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    // Without this a child widget would let its parent's ground show through, whatever its palette
    // says.
    widget->setAutoFillBackground(true);
}

QFont platformDefaultFont()
{
    return windowFont(QStringLiteral("Sans Serif"), 9);
}

void setOwnGround(QWidget *widget, const QColor &colour)
{
    setOpaqueBackground(widget, colour);
    setTextColour(widget, colours::Black);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    // ButtonText is left alone, so buttons keep the theme's.
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

} // namespace tv
