#pragma once
// Erasing the round dots of the intersection points. Read by the windows only: the
// graph_common library itself stays Qt-free.
#include "ui_kit/Canvas.h"

namespace graph_common::windows {

// Erases what `drawDots` draws with the current pen width. A dot of even width is centred
// half a pixel up and left of one of odd width, so a dot one size smaller, drawn before the
// points were enlarged, sticks out of the current one: both widths are erased (smaller dots
// of either parity lie inside one of them). The pen is left erasing at its width.
template <class DrawDots> void eraseDots(kit::Canvas& canvas, DrawDots&& drawDots) {
    const int width = canvas.penWidth();
    canvas.setErasePen();
    drawDots();
    if (width > 1) {
        canvas.setPenWidth(width - 1);
        drawDots();
        canvas.setPenWidth(width);
    }
}

} // namespace graph_common::windows
