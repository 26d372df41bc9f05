#pragma once
// The axes drawn over the plot after a graph was moved or everything was cleared.
#include <vector>

namespace graph_intersections {

struct Segment {
    int x1, y1, x2, y2;
    int penWidth;
};

// Both axes (pen 2, 240 pixels each way) and the ticks (pen 1, ±3 pixels) every 50 pixels;
// some ticks come twice and the last ones lie 10 pixels past the axis ends.
std::vector<Segment> axesWithTicks(int originX, int originY);

// The two axes drawn back after a graph was deleted (the x-axis one pixel lower).
std::vector<Segment> axesAfterDelete(int originX, int originY);

} // namespace graph_intersections
