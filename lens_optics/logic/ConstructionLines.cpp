/*
 * Builds the two rays as pairs, each part before the lens followed by its continuation, both
 * continuations sharing behindSteps.
 */
#include "lens_optics/logic/ConstructionLines.h"

namespace lens_optics {

std::array<Stroke, 4> convergingRays(const ConvergingImage& image) {
    return {parallelRayToLens(image.d, image.h),
            refractedThroughFocus(image.h, image.focal, image.behindSteps),
            centralRayToCentre(image.d, image.h),
            centralRayBehindCentre(image.d, image.h, image.behindSteps)};
}

} // namespace lens_optics
