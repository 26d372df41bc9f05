/*
 * Lists the axis lines and ticks as plain segments around an origin in pixels, where y grows
 * downwards, leaving the drawing to the caller.
 */
#include "graph_intersections/logic/Axes.h"

namespace graph_intersections {

std::vector<Segment> axesWithTicks(int ox, int oy) {
    std::vector<Segment> s{{ox, oy + 240, ox, oy - 240, 2}, {ox - 240, oy, ox + 240, oy, 2}};
    auto vertical = [&](int x) { s.push_back({x, oy - 3, x, oy + 3, 1}); };
    auto horizontal = [&](int y) { s.push_back({ox - 3, y, ox + 3, y, 1}); };
    for (int d = 50; d <= 200; d += 50)
        vertical(ox + d);
    // Passes through d = 0 too, which puts a tick on the origin itself.
    for (int d = 250; d >= -200; d -= 50)
        vertical(ox + d);
    for (int d = 50; d <= 200; d += 50)
        horizontal(oy - d);
    for (int d = -250; d <= 200; d += 50)
        horizontal(oy + d);
    return s;
}

std::vector<Segment> axesAfterDelete(int ox, int oy) {
    return {{ox, oy + 240, ox, oy - 240, 2}, {ox - 240, oy + 1, ox + 240, oy + 1, 2}};
}

} // namespace graph_intersections
