#pragma once
// Straight construction lines drawn in one piece (no steps), and the four characteristic rays
// of an object on the converging bench in drawing order.
#include "lens_optics/logic/RayStrokes.h"
#include "lens_optics/logic/ThinLens.h"

#include <array>

namespace lens_optics {

struct RayLine {
    Point from;
    Point to;
    friend bool operator==(const RayLine&, const RayLine&) = default;
};

// The parallel ray to the lens, the refracted ray through the focus (L steps), the central ray
// to the lens centre and the central ray behind it (L steps).
std::array<Stroke, 4> convergingRays(const ConvergingImage& image);

} // namespace lens_optics
