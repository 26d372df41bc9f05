#pragma once
// The segment on the converging bench: a thin vertical bar whose image is its rectangle scaled by
// d′ / d, the rays of its guided step, the image growing upwards on its finish, the lines of a
// finished construction and the ray that joins a clicked image point to its object point.
#include "lens_optics/logic/ConstructionLines.h"
#include "lens_optics/logic/ImageMarkers.h"

#include <vector>

namespace lens_optics {

inline constexpr int SegmentWidth = 3;
inline constexpr int SegmentHeight = 60;
inline constexpr int SegmentStartTop = 318;
// The narrowest real image the bar's 2-pixel outline still draws: a far object's image, which
// the scale makes one pixel wide or none, is raised to it.
inline constexpr int SegmentImageMinSide = 2;

// Just beyond 2F: LensX − round(2.04·F).
int segmentStartLeft(int focal);
// Its reference is the upper end: h = AxisY − top.
inline int segmentTipHeight(int top) {
    return AxisY - top;
}

// The segment's rectangle scaled by d′ / d: left LensX + d′, top AxisY + round((h − height)·d′ /
// d), where its lower end is imaged. Negative sizes for a virtual image (the rectangle then ends at
// the stored top-left point). A real image's sides are at least SegmentImageMinSide.
Bounds segmentImage(const ConvergingImage& image, int width, int height);

// The guided step (h is the segment's height): the parallel ray one pixel below the upper end,
// the refracted ray through the focus, the central ray from one pixel below the upper end and the
// central ray behind the centre.
std::array<Stroke, 4> segmentStepRays(int left, const ConvergingImage& image);

// The finish: the image grows upwards from the image point (LensX + d′, AxisY + h′) one pixel per
// step up to AxisY + 1 (h′ − 1 steps, none when h′ < 2), drawn with a pen of width round(3·d′ / d)
// (at least 1); then the image rectangle hangs from the axis at left LensX + d′ − 1, its sides at
// least SegmentImageMinSide.
struct GrowingImage {
    Stroke growth;
    int penWidth = 1;
    Bounds rectangle;
};
GrowingImage growingImage(const ConvergingImage& image, int width, int height);

// The lines drawn at once after a release with a real image: from the upper end along the axis
// direction to the lens, on to the focus and the image tip, and the central ray through the lens
// centre to the image tip.
std::vector<RayLine> realSegmentLines(int left, int top, const ConvergingImage& image);

// After a release with a virtual image: the dotted backward lines to the tip of the dotted image
// rectangle, and the solid rays back to the object and the refracted ray past the window's right
// edge.
struct VirtualSegmentLines {
    std::vector<RayLine> dotted;
    std::vector<RayLine> solid;
};
VirtualSegmentLines virtualSegmentLines(int left, int top, const ConvergingImage& image,
                                        const Bounds& imageRect);

// A click at height `clickY` inside the drawn image rectangle: the image point there, and the
// object point on the segment that the ray through the lens centre joins it to.
struct JoiningRay {
    Point imagePoint;
    Point objectPoint;
    friend bool operator==(const JoiningRay&, const JoiningRay&) = default;
};
JoiningRay joiningRay(const ConvergingImage& image, int segmentTop, int segmentHeight,
                      const Bounds& imageRect, int clickY);

// The right click on a real image: the central ray from (LensX + d′, AxisY + n) through the lens
// centre to (LensX − d, AxisY − round(n·d / d′)), n being the growth's last step count.
RayLine centralRayFromImage(const ConvergingImage& image, int n);

} // namespace lens_optics
