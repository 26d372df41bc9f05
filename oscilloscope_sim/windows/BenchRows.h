#pragma once
// Rows of the bench window's control table that its devices share: a stretched picture of one
// of the window's assets, a device's delete command, and a control read as a slider.
#include "ui_kit/Accessibility.h"
#include "ui_kit/ControlTable.h"
#include "ui_kit/Fonts.h"

#include <functional>

namespace oscilloscope_sim {

QString asset(const char* name);

// A picture filling its bounds; without an asset its content is set by the window.
inline kit::Row<kit::Picture> svgPicture(kit::Named<kit::Picture> n, kit::Bounds b,
                                         const char* svg = nullptr) {
    auto row = kit::picture(n, b).Stretch();
    return svg ? std::move(row).Svg(asset(svg)) : std::move(row);
}

// A device's delete command at a point, hidden until the device is right-clicked; as wide as
// its text.
inline kit::Row<kit::Label> deleteLabel(kit::Named<kit::Label> n, int left, int top,
                                        const QString& caption) {
    return kit::fitLabel(n, left, top, caption)
        .Font(kit::font("MS Sans Serif", 13))
        .FontColor(Qt::black)
        .HandCursor()
        .Hidden();
}

// A knob or slider the pupil drags: its press, move and release handlers of the window `w`.
template <class W>
kit::Row<kit::Picture> knob(W& w, kit::Row<kit::Picture>&& row, void (W::*down)(int, int),
                            void (W::*move)(int, int), void (W::*up)()) {
    return std::move(row).OnMouseDown(&w, down).OnMouseMove(&w, move).OnMouseUp(&w, up);
}

// What a row's `Then` gives a slider or knob: assistive technology reads it as a slider
// from `minimum` to `maximum` with the value `value` gives.
inline auto readAsSlider(double minimum, double maximum, std::function<double()> value) {
    return [=](kit::Picture* p) { kit::describeAsSlider(p, minimum, maximum, value); };
}

} // namespace oscilloscope_sim
