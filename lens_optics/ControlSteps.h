#pragma once
// Small steps the object constructions repeat: show or hide a group of controls, place a control
// at computed bounds, read a control's logical bounds, draw a construction line.
#include "lens_optics/logic/ConstructionLines.h"
#include "lens_optics/logic/ImageMarkers.h"
#include "ui_kit/Kit.h"

#include <initializer_list>

namespace lens_optics {

inline void showAll(std::initializer_list<kit::Control*> controls) {
    for (kit::Control* c : controls)
        c->Show();
}
inline void hideAll(std::initializer_list<kit::Control*> controls) {
    for (kit::Control* c : controls)
        c->Hide();
}
inline void placeControl(kit::Control* c, const Bounds& b) {
    c->SetBounds(b.left, b.top, b.width, b.height);
}
inline Bounds boundsOf(const kit::Control* c) {
    return {c->Left(), c->Top(), c->Width(), c->Height()};
}
inline void drawLine(kit::Canvas& canvas, const RayLine& l) {
    canvas.line(l.from.x, l.from.y, l.to.x, l.to.y);
}
inline QString number(int v) {
    return QString::number(v);
}

} // namespace lens_optics
