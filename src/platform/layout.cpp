// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/layout.h"

#include "platform/fonts.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace tv {

// Builds the fonts, labels and buttons of the windows and recolours their widgets, keeping no
// state between calls; labels and buttons are owned by the parent passed in and deleted with it.
QFont windowFont(const QString &face, qreal points, FontStyle style)
{
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(style == FontStyle::Bold);
    font.setItalic(style == FontStyle::Italic);
    condenseIfSubstituted(font);
    return font;
}

void setOpaqueBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    // Without this a child widget does not paint its Window colour, and the parent shows through.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                  const QFont &font, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Set as it comes, in logical pixels within the parent, so callers convert first: twipsRect()
    // turns 1500 twips into 100.
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    // A push button inside a QDialog is autodefault unless told otherwise.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace tv
