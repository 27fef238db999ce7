// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;

namespace tv {

// Maps the face names the windows ask for onto faces a Linux desktop has: Liberation Sans for
// "MS Sans Serif", Liberation Serif (metric-compatible) for "Times New Roman", a brush script
// for "Brush Script MT", and for "Playbill", a condensed poster face, Liberation Serif drawn
// condensed; each is followed by a Japanese face for the letters the Latin ones lack.
void installFontSubstitutions();

// Narrows a font whose face stands for a condensed one, as its substitute is not.
void condenseIfSubstituted(QFont &font);

} // namespace tv
