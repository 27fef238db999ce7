// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace tv {

// The faces the windows ask for; installFontSubstitutions() maps them onto the desktop's.
inline const QString MsSansSerif = QStringLiteral("MS Sans Serif");
inline const QString TimesNewRoman = QStringLiteral("Times New Roman");
inline const QString BrushScript = QStringLiteral("Brush Script MT");
inline const QString Playbill = QStringLiteral("Playbill");

// Every colour the windows are drawn in, in one place, so that a window's look is read here.
namespace colours {
// The standard text colour of the design, where the game paints the ground itself.
inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Red{255, 0, 0};
inline const QColor Green{0, 255, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Cyan{0, 255, 255};
inline const QColor Yellow{255, 255, 0};
inline const QColor Magenta{255, 0, 255};
// The back of the table's face-down hole card.
inline const QColor CardBack{4, 34, 242};
// The title window's ground.
inline const QColor DarkRed{64, 0, 0};
// The ground of the Save and Load dialogs.
inline const QColor DialogGreen{0, 128, 0};
// The About box's ground.
inline const QColor AboutPurple{106, 80, 177};
} // namespace colours

// A font by face, point size and style, as the windows ask for it.
enum class FontStyle { Normal, Bold, Italic };
QFont windowFont(const QString &face, qreal points, FontStyle style = FontStyle::Normal);

// The font of a control the design leaves in the platform's default font: the face and size Qt
// falls back on where the desktop names none, so that a desktop's larger font does not cut the
// words of a control whose size is fixed.
QFont platformDefaultFont();

// Gives a widget an opaque background of its own.
void setOpaqueBackground(QWidget *widget, const QColor &colour);
// Makes a widget a ground the game paints itself (the table, the title, the About box): its
// colour, and black as the text colour of every control on it that has no colour of its own.
// A dark desktop theme's light text would be lost on it; the controls that stand on the theme's
// own ground (buttons, lists, name boxes) keep the theme's colours.
void setOwnGround(QWidget *widget, const QColor &colour);
void setTextColour(QWidget *widget, const QColor &colour);

} // namespace tv
