/*
 * Builds the fonts and preset rows of the window by chaining settings onto the kit's plain rows;
 * callers add handlers and alignment to the row they get back, and entries, actions and result
 * lists start hidden.
 */
#include "figure_area/windows/AreaLook.h"

#include "runtime/NumberText.h"

namespace figure_area {

using namespace kit;

QFont bold(int size, const QString& family) {
    // Scales by 0.85 in whole numbers, where the added 10 rounds to the nearest: 13 gives 231 / 20
    // = 11, and 16 gives 282 / 20 = 14. Other families keep their size.
    if (family == "MS Sans Serif") size = (size * 17 + 10) / 20;
    return kit::font(family, size, kit::Bold);
}

QString num(double v) {
    return QString::fromStdString(runtime::FloatToStr(v));
}

Row<Label> prompt(Named<Label> n, Bounds b, const QString& caption, const QFont& font,
                  const QColor& colour) {
    return label(n, b, caption).Font(font).FontColor(colour).WordWrap().Transparent().HandCursor();
}

Row<Label> plate(Named<Label> n, Bounds b, const QString& caption, const QFont& font,
                 const QColor& colour, const QColor& ground) {
    return label(n, b, caption).Font(font).FontColor(colour).Color(ground);
}

Row<Edit> entry(Named<Edit> n, Bounds b, const QFont& font, const QColor& colour) {
    return edit(n, b).Font(font).FontColor(colour).Hidden();
}

Row<PushButton> action(Named<PushButton> n, Bounds b, const QString& caption, const QFont& font,
                       const QColor& colour) {
    return button(n, b, caption).Font(font).FontColor(colour).Hidden();
}

Row<ListBox> resultList(Named<ListBox> n, Bounds b) {
    return listBox(n, b).FontColor(colors::clPurple).Font(bold(13)).Hidden();
}

} // namespace figure_area
