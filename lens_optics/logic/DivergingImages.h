#pragma once
// Images on the diverging bench: always virtual, upright and reduced, between the left focus and
// the lens. The quantities, the ray strokes (the refracted ray rises away from the axis as if it
// came from the left focus), the drag limits and where each object's image goes.
#include "lens_optics/logic/ConstructionLines.h"
#include "lens_optics/logic/ImageMarkers.h"

namespace lens_optics {

// The one sentence for every finished image on this bench.
extern const char* const DivergingImageMessage;

struct DivergingImage {
    int d = 0;
    int h = 0;
    int focal = 0;
    int dPrime = 0; // distance of the image left of the lens, positive
    int hPrime = 0; // height of the image tip, on the object's side of the axis
};
// d′ = round(d·F / (d + F)), h′ = round(h·d′ / d); d must be positive.
DivergingImage divergingImage(int d, int h, int focal);
// Where a handler checks it, a distance equal to F is taken as F + 1.
inline int avoidFocus(int d, int focal) {
    return d == focal ? focal + 1 : d;
}

// The point: an 8 × 8 dot; h from its middle, d from its left edge, d₅ from five pixels further.
inline constexpr int DivergingPointSize = 8;
inline constexpr int DivergingPointLeft = 362;
inline constexpr int DivergingPointTop = 318;
int divergingPointHeight(int top);
inline int divergingPointD5(int left) {
    return LensX - (left + 5);
}
// A dragged point or candle whose left edge passes LensX − 20 jumps to LensX − 10; it never
// passes the window's left edge.
int jumpPastLens(int left);

// The candle stands on the axis: its top is AxisY − 106 whenever h is taken; d from left + 5.
inline constexpr int DivergingCandleTop = AxisY - 106;
inline constexpr int DivergingCandleHeight = 106;
inline int divergingCandleD(int left) {
    return LensX - (left + 5);
}

// The segment: h is its height; it starts at 314, 318 and stops at LensX − 3 (and at the
// window's left edge).
inline constexpr int DivergingSegmentLeft = 314;
inline constexpr int DivergingSegmentMaxLeft = LensX - 3;
inline int limitSegmentLeft(int left) {
    return limitLeft(left, DivergingSegmentMaxLeft);
}

// Ray strokes, D being the distance used for drawing (d₅ for the point, d otherwise).
// Parallel to the axis from the object's x to the lens, round(D / 4) steps.
Stroke divergingParallelRay(int objectX, int D, int h);
// From (LensX, AxisY − h), step k ending at (LensX + 4k, AxisY − h − round(k·h / F · 4)).
Stroke divergingRefractedRay(int h, int focal, int steps);
// From (LensX − D, AxisY − h) towards the lens centre, `steps` steps of slope h / D.
Stroke divergingCentralRay(int D, int h, int steps);
// From the lens centre on, step k ending at (LensX + 4k, AxisY + round(k·h / d · 4)).
Stroke divergingCentralBehind(int d, int h, int steps);
// The dotted backward extension of the refracted ray: from the left focus to (LensX, AxisY − h).
RayLine focusLine(int focal, int h);

// Step counts of the table: the refracted ray of the guided point and of the candle and segment
// (26 = round(511 / 20)), the central ray of the candle and segment (128 = round(511 / 4)).
inline constexpr int GuidedRefractedSteps = 26;
inline constexpr int ObjectCentralSteps = 128;

// Image placements.
// The virtual point's marker is drawn at least this large, about the centre its rule gives,
// as a dot drawn with a pen of that width would be.
inline constexpr int VirtualDotMinSide = 8;
// Point on release: size round(8·d′ / d₅), centred on (LensX − d′, AxisY − h′).
Bounds divergingPointOnRelease(const DivergingImage& image, int d5);
// Point on the finish: size round(8·d′ / d), top AxisY − h′ − 2, left LensX − d′.
Bounds divergingPointOnFinish(const DivergingImage& image);
// Candle: height round(106·d′ / d), width round(19·d′ / d), top AxisY − h′, left LensX − d′.
Bounds divergingCandleImage(const DivergingImage& image);
// Segment: its size times d′ / d, top AxisY − h′, left LensX − d′; at least one pixel a side,
// so a far segment's image still shows.
Bounds divergingSegmentImage(const DivergingImage& image, int width, int height);

} // namespace lens_optics
