// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace tv {

// Layouts are given in twips; 15 twips make one logical pixel (1440 twips an inch at 96 logical
// pixels an inch). Qt's high-DPI scaling enlarges the whole layout on dense screens.
constexpr int twips(int value)
{
    return value / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

// The faces the windows ask for; installFontSubstitutions() maps them onto the desktop's.
inline const QString MsSansSerif = QStringLiteral("MS Sans Serif");
inline const QString TimesNewRoman = QStringLiteral("Times New Roman");
inline const QString BrushScript = QStringLiteral("Brush Script MT");
inline const QString Playbill = QStringLiteral("Playbill");

// The colours the windows are drawn in.
namespace colours {
inline const QColor White{255, 255, 255};
inline const QColor Red{255, 0, 0};
inline const QColor Green{0, 255, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Cyan{0, 255, 255};
inline const QColor Yellow{255, 255, 0};
inline const QColor Magenta{255, 0, 255};
} // namespace colours

// A font by face, point size and style, as the windows ask for it.
enum class FontStyle { Normal, Bold, Italic };
QFont windowFont(const QString &face, qreal points, FontStyle style = FontStyle::Normal);

// Gives a widget an opaque background of its own.
void setOpaqueBackground(QWidget *widget, const QColor &colour);
void setTextColour(QWidget *widget, const QColor &colour);

// A plain-text label at a place in twips; transparent unless given a background.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                  const QFont &font, Qt::Alignment alignment);

// A push button at a place in twips. It is neither a default nor an autodefault button, so
// Enter in its window does not press it.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &place);

} // namespace tv
