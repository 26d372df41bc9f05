#pragma once
// Bench geometry without widgets: where wires end on a terminal and how a dragged device
// carries its parts and where its Left is cut.
#include "runtime/Bounds.h"

#include <optional>
#include <span>
#include <string_view>

namespace oscilloscope_sim {

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// The point a wire ends at: (Left + Round(Height / 2), Top + Round(Width / 2)). Height goes
// with Left and width with Top, as the bench always did; for square terminals it is the centre.
PixelPoint anchorPoint(int left, int top, int width, int height);

// A part that follows a dragged body at a fixed offset from the body's Left and Top.
struct CarriedPart {
    std::string_view name;
    int dx = 0;
    int dy = 0;
};

struct DragRule {
    std::string_view body;
    std::optional<int> maxLeft; // only Left has a bound, and only an upper one
    std::span<const CarriedPart> parts;
    bool becomesOpaque = false; // the lamp picture stops being transparent on its first drag
    bool resetsSliders = false; // informational: the rheostat's sliders go back to offset 24
};

// The rule for a draggable body, or nullptr when the control is not one.
const DragRule* dragRuleFor(std::string_view body);
// Every draggable body, for the window that wires them up.
std::span<const DragRule> dragRules();

// Left after a drag step: the pointer's travel added, then cut to the maximum if larger.
int draggedLeft(const DragRule& rule, int left, int pointerX, int dragStartX);

// Where devices may stand: the window's client area right of the tool panel's frame.
inline constexpr runtime::Bounds Bench{126, 0, 1226 - 126, 812};

// The shift that brings a device's outline (its body and every carried part at the place a
// drag step gives them) wholly onto the bench, the least one; none when it is already there.
// An outline wider or taller than the bench keeps its left or top edge on it.
PixelPoint shiftOntoBench(const runtime::Bounds& outline, const runtime::Bounds& bench = Bench);

} // namespace oscilloscope_sim
