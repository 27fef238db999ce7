#pragma once

namespace tv {

// Maps the face names the windows ask for onto faces a Linux desktop has: Liberation Sans for
// "MS Sans Serif", Liberation Serif (metric-compatible) for "Times New Roman", a brush script
// for "Brush Script MT" and a condensed display face for "Playbill".
void installFontSubstitutions();

} // namespace tv
