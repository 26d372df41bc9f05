#pragma once
// Fonts of the layouts, given by family and pixel height.
#include <QFont>

namespace kit {

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

inline QFont font(const QString& family, int pixelSize, int style = Regular) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    f.setUnderline(style & Underline);
    return f;
}

} // namespace kit
