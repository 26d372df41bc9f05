#pragma once
// The characteristic rays as chains of 4-pixel steps in x: a start point and the end point of
// every step. The window draws each step as a line from the pen position and pauses after it.
#include "lens_optics/logic/LensGeometry.h"

#include <vector>

namespace lens_optics {

struct Stroke {
    Point start;
    std::vector<Point> steps; // empty when the step count is 0 or less
};

// Parallel to the axis from the object point (LensX − d, AxisY − h) to the lens: round(d / 4)
// steps.
Stroke parallelRayToLens(int d, int h);
// From (LensX, AxisY − h) through the focus behind the lens, `steps` steps of slope h / F.
Stroke refractedThroughFocus(int h, int focal, int steps);
// From the object point to the lens centre, round(d / 4) steps of slope h / d.
Stroke centralRayToCentre(int d, int h);
// From the lens centre on with the same slope, `steps` steps.
Stroke centralRayBehindCentre(int d, int h, int steps);
// Step k's end point of the ray through the focus.
Point refractedRayPoint(int h, int focal, int k);

} // namespace lens_optics
