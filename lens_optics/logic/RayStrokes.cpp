/*
 * Builds the rays as point lists through one helper, which takes a start, a step count and a slope
 * given as a fraction.
 */
#include "lens_optics/logic/RayStrokes.h"

#include "runtime/Round.h"

namespace lens_optics {

using runtime::Round;

namespace {

// Step k ends at (start.x + 4k, start.y + round(k·slope·4)); the slope is num / den.
Stroke chain(Point start, int count, int num, int den) {
    Stroke s{start, {}};
    if (count <= 0) return s;
    s.steps.reserve(count);
    for (int k = 1; k <= count; ++k) {
        // Each height is computed from the start, so rounding errors do not add up: slope 30 / 100
        // at k = 3 gives 3.6, hence 4.
        const int dy = num == 0 ? 0 : Round(static_cast<double>(k) * num / den * 4);
        s.steps.push_back({start.x + 4 * k, start.y + dy});
    }
    return s;
}

} // namespace

Stroke parallelRayToLens(int d, int h) {
    // The rounded count may miss the lens slightly: d = 102 gives 26 steps, ending 2 pixels past
    // LensX.
    return chain({LensX - d, AxisY - h}, Round(d / 4.0), 0, 1);
}

Stroke refractedThroughFocus(int h, int focal, int steps) {
    return chain({LensX, AxisY - h}, steps, h, focal);
}

Stroke centralRayToCentre(int d, int h) {
    return chain({LensX - d, AxisY - h}, Round(d / 4.0), h, d);
}

Stroke centralRayBehindCentre(int d, int h, int steps) {
    return chain({LensX, AxisY}, steps, h, d);
}

Point refractedRayPoint(int h, int focal, int k) {
    return {LensX + 4 * k, AxisY - h + Round(static_cast<double>(k) * h / focal * 4)};
}

} // namespace lens_optics
