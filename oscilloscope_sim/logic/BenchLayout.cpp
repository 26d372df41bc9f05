#include "oscilloscope_sim/logic/BenchLayout.h"

#include "runtime/Round.h"

#include <algorithm>

namespace oscilloscope_sim {

PixelPoint anchorPoint(int left, int top, int width, int height) {
    return {left + runtime::Round(height / 2.0), top + runtime::Round(width / 2.0)};
}

int draggedLeft(std::optional<int> maxLeft, int left, int pointerX, int dragStartX) {
    const int moved = left + pointerX - dragStartX;
    return maxLeft && moved > *maxLeft ? *maxLeft : moved;
}

namespace {
// The least shift that puts [from, from + size) inside [lo, lo + room), the near edge winning.
int shiftInto(int from, int size, int lo, int room) {
    if (from + size > lo + room) return std::max(lo, lo + room - size) - from;
    return from < lo ? lo - from : 0;
}
} // namespace

PixelPoint shiftOntoBench(const runtime::Bounds& outline, const runtime::Bounds& bench) {
    return {shiftInto(outline.left, outline.width, bench.left, bench.width),
            shiftInto(outline.top, outline.height, bench.top, bench.height)};
}

} // namespace oscilloscope_sim
