#pragma once
// Bench geometry without widgets: where wires end on a terminal and how a dragged device
// is kept on the bench and where its Left is cut.
#include "runtime/Bounds.h"

#include <optional>

namespace oscilloscope_sim {

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// The point a wire ends at: (Left + Round(Height / 2), Top + Round(Width / 2)). Height goes
// with Left and width with Top, as the bench always did; for square terminals it is the centre.
PixelPoint anchorPoint(int left, int top, int width, int height);

// Left after a drag step: the pointer's travel added, then cut to the maximum if larger (only
// Left has a bound, and only an upper one).
int draggedLeft(std::optional<int> maxLeft, int left, int pointerX, int dragStartX);

// Where devices may stand: the window's client area right of the tool panel's frame.
inline constexpr runtime::Bounds Bench{126, 0, 1226 - 126, 812};

// The shift that brings a device's outline (its body and every carried part at the place a
// drag step gives them) wholly onto the bench, the least one; none when it is already there.
// An outline wider or taller than the bench keeps its left or top edge on it.
PixelPoint shiftOntoBench(const runtime::Bounds& outline, const runtime::Bounds& bench = Bench);

} // namespace oscilloscope_sim
