#pragma once
// Fonts of the layouts, given by family and pixel height. A layout's family this machine lacks
// is named by the installed face that stands in for it (the application's substitution table):
// the toolkit then finds the face at once instead of running a fallback search for every font.
#include <QFont>

namespace kit {

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

inline QFont font(const QString& family, int pixelSize, int style = Regular) {
    QFont f(QFont::substitute(family));
    f.setPixelSize(pixelSize);
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    f.setUnderline(style & Underline);
    return f;
}

} // namespace kit
