#pragma once
// Small steps the object constructions repeat: place an image picture at computed bounds, draw a
// construction line.
#include "lens_optics/logic/ConstructionLines.h"
#include "lens_optics/logic/ImageMarkers.h"
#include "ui_kit/Kit.h"

#include <algorithm>
#include <cstdlib>

namespace lens_optics {

// A stretched picture given the size of a computed image. One lying wholly off the window (an
// object just beyond the focus makes it thousands of pixels large) is not rendered at that size,
// which nobody could see and which would cost a long stall and much memory.
inline void placePicture(kit::Picture* p, const Bounds& b) {
    const QRect drawn(b.left + std::min(0, b.width), b.top + std::min(0, b.height),
                      std::abs(b.width), std::abs(b.height));
    p->setStretch(p->parentWidget()->rect().intersects(drawn));
    p->SetBounds(b);
}
inline void drawLine(kit::Canvas& canvas, const RayLine& l) {
    canvas.line(l.from.x, l.from.y, l.to.x, l.to.y);
}
inline QString number(int v) {
    return QString::number(v);
}

} // namespace lens_optics
