// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How well a text reads on its ground: the contrast ratio of two colours as the Web Content
// Accessibility Guidelines define it, from 1 (the same colour) to 21 (black on white).

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>

namespace tv::tests {

inline double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

inline double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a control's text is drawn in and on. `themeGround` tells a ground that is the theme's own
// (a button's face, a list's or name box's base in the desktop's colour) from one the game paints.
struct TextOnGround
{
    QColor text;
    QColor ground;
    bool themeGround = false;
};

// The colour a widget stands on: that of the nearest widget, itself included, that fills its
// background, or of its window.
inline QColor groundOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return {};
}

// The text and ground of a control that shows words (or, for a plain frame, a border drawn in
// the text colour); nothing for other controls.
inline std::optional<TextOnGround> textOnGround(const QWidget *control)
{
    const QPalette &palette = control->palette();
    // A label or frame stands on the theme's ground where that is the theme's window colour,
    // as on Qt's own dialogs.
    const auto onGround = [](const QColor &text, const QColor &ground) {
        return TextOnGround{text, ground,
                            ground == QApplication::palette().color(QPalette::Window)};
    };
    const auto onRole = [&](QPalette::ColorRole text, QPalette::ColorRole ground) {
        const QColor groundColour = palette.color(ground);
        return TextOnGround{palette.color(text), groundColour,
                            groundColour == QApplication::palette().color(ground)};
    };
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty())
            return std::nullopt;
        return onGround(palette.color(label->foregroundRole()), groundOf(label));
    }
    if (const auto *frame = qobject_cast<const QFrame *>(control);
        frame && frame->frameShadow() == QFrame::Plain && frame->frameShape() == QFrame::Box)
        return onGround(palette.color(QPalette::WindowText), groundOf(frame->parentWidget()));
    if (qobject_cast<const QPushButton *>(control))
        return onRole(QPalette::ButtonText, QPalette::Button);
    if (qobject_cast<const QLineEdit *>(control) ||
        qobject_cast<const QAbstractItemView *>(control))
        return onRole(QPalette::Text, QPalette::Base);
    return std::nullopt;
}

} // namespace tv::tests
