#pragma once
// Rows of the bench window's control table that its devices share: a stretched picture of one
// of the window's assets and a device's delete command (a label as large as its text is the
// kit's fitLabel).
#include "ui_kit/ControlTable.h"
#include "ui_kit/Fonts.h"

namespace oscilloscope_sim {

QString asset(const char* name);

// A picture filling its bounds; without an asset its content is set by the window.
inline kit::ControlRow svgPicture(kit::Picture*& slot, const char* name, kit::Bounds b,
                                  const char* svg = nullptr) {
    kit::ControlRow row = kit::picture(slot, name, b).Flags(kit::Stretch);
    return svg ? std::move(row).Svg(asset(svg)) : std::move(row);
}

// A device's delete command, hidden until the device is right-clicked; as wide as its text,
// whatever the face's width.
inline kit::ControlRow deleteLabel(kit::Label*& slot, const char* name, kit::Bounds b,
                                   const QString& caption) {
    return kit::label(slot, name, b, caption)
        .Font(kit::font("MS Sans Serif", 13))
        .FontColor(Qt::black)
        .Flags(kit::AutoSize | kit::HandCursor | kit::Hidden);
}

} // namespace oscilloscope_sim
