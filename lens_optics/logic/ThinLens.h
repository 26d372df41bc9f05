#pragma once
// The thin-lens quantities of an image construction on the converging bench, in pixels:
// object distance d and height h, image distance d′ and height h′, and the length of the rays
// drawn behind the lens.
#include "lens_optics/logic/LensGeometry.h"

namespace lens_optics {

// Right client edge of the converging bench: rays that never meet run up to it.
inline constexpr int BenchRightEdge = 1016;

// The point object's reference: its left edge and the middle of the dot.
int objectDistance(int referenceX);
int pointHeight(int top, int height);
// The left-edge limits of a dragged object: it cannot reach the lens, and it stays on the bench
// (an object dragged past the window's edge could never be grabbed again).
inline constexpr int DragMaxLeft = LensX - 6;
inline int limitLeft(int left, int maxLeft = DragMaxLeft) {
    return left > maxLeft ? maxLeft : left < 0 ? 0 : left;
}
// The top edge of a dragged object of that height, kept so that it lies wholly on a bench of
// that height.
inline int limitTop(int top, int height, int benchHeight) {
    return top > benchHeight - height ? benchHeight - height : top < 0 ? 0 : top;
}

struct ConvergingImage {
    int d = 0;
    int h = 0;
    int focal = 0;       // F, the focal distance in pixels
    int dPrime = 0;      // negative for a virtual image (left of the lens); 0 at the focus
    int hPrime = 0;      // positive below the axis
    int behindSteps = 0; // L: 4-pixel steps of each ray behind the lens; ≤ 0 draws nothing
    // No object built yet (all zero) is not an object at the focus.
    bool atFocus() const { return d > 0 && d == focal; }
    bool real() const { return d > focal; }
    bool virtualImage() const { return d > 0 && d < focal; }
    // F < d < 1.3·F: the image is far off the screen and only a quarter of the rays is drawn.
    bool farImage() const { return d > focal && d < 1.3 * focal; }
};

// d′ = round(d·F / (d − F)), h′ = round(h·d′ / d), L = round(d′ / 16) for F < d < 1.3·F and
// round(d′ / 4) otherwise. An object at the focus has no image: both refracted rays are then
// parallel and run to the right edge of the bench (d′ and h′ stay 0, nothing is divided by 0).
ConvergingImage convergingImage(int d, int h, int focal);

// Texts of the image-distance and image-height labels: millimetres (d′ / 2) and pixels,
// or "∞" for an object at the focus.
std::string imageDistanceText(const ConvergingImage& image);
std::string imageHeightText(const ConvergingImage& image);

} // namespace lens_optics
