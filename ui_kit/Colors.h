/*
 * Defines named colours as constants with fixed red, green and blue parts from 0 to 255. None is
 * read from the desktop's current theme, and all are opaque because no alpha is given.
 */
#pragma once
// The platform's named colours, mapped to fixed values so every machine shows the same.
#include <QColor>

namespace kit::colors {

inline const QColor clBlack{0, 0, 0};
inline const QColor clMaroon{128, 0, 0};
// This is the half-bright green; the full one, {0, 255, 0}, is `clLime`.
inline const QColor clGreen{0, 128, 0};
inline const QColor clOlive{128, 128, 0};
inline const QColor clNavy{0, 0, 128};
inline const QColor clPurple{128, 0, 128};
inline const QColor clTeal{0, 128, 128};
inline const QColor clGray{128, 128, 128};
inline const QColor clSilver{192, 192, 192};
inline const QColor clRed{255, 0, 0};
inline const QColor clLime{0, 255, 0};
inline const QColor clYellow{255, 255, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clFuchsia{255, 0, 255};
inline const QColor clAqua{0, 255, 255};
inline const QColor clWhite{255, 255, 255};
inline const QColor clSkyBlue{166, 202, 240};
inline const QColor clCream{255, 251, 240};
inline const QColor clMoneyGreen{192, 220, 192};
inline const QColor clMedGray{160, 160, 164};
// System colours, as a classic light desktop theme shows them.
inline const QColor clBtnFace{240, 240, 240};
// Same value as `clWhite`, but a separate constant, so changing one leaves the other alone.
// `clMenu` repeats `clBtnFace` in the same way.
inline const QColor clWindow{255, 255, 255};
inline const QColor clWindowText{0, 0, 0};
inline const QColor clHighlight{0, 120, 215};
inline const QColor clActiveCaption{153, 180, 209};
inline const QColor clInactiveCaption{191, 205, 219};
inline const QColor clGradientActiveCaption{185, 209, 234};
inline const QColor clGradientInactiveCaption{215, 228, 242};
inline const QColor clInfoBk{255, 255, 225};
inline const QColor clMenu{240, 240, 240};

} // namespace kit::colors
