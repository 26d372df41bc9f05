/*
 * Scales an object's size by dPrime / d and places the result at its image point, with helpers
 * that keep tiny markers visible. The raising helpers work on finished rectangles, so they come
 * after the placement.
 */
#include "lens_optics/logic/ImageMarkers.h"

#include "lens_optics/logic/LensGeometry.h"
#include "runtime/Round.h"

namespace lens_optics {

using runtime::Round;

namespace {
int scaled(int side, int d, int dPrime) {
    return Round(static_cast<double>(side) * dPrime / d);
}
} // namespace

Bounds imageMarker(int objectWidth, int objectHeight, int d, int dPrime, int hPrime) {
    Bounds b;
    // Sizes come first because the centring uses them. With objectWidth = 5, d = 50 and dPrime =
    // -100 the width is -10, and left moves 5 pixels right of the image point.
    b.width = scaled(objectWidth, d, dPrime);
    b.height = scaled(objectHeight, d, dPrime);
    b.top = AxisY + hPrime - Round(b.height / 2.0);
    b.left = LensX + dPrime - Round(b.width / 2.0);
    return b;
}

Bounds guidedPointMarker(int d, int dPrime, int hPrime) {
    const int side = scaled(5, d, dPrime);
    return {LensX + dPrime, AxisY + hPrime, side, side};
}

Bounds raiseSmallSides(Bounds b, int minSide) {
    // A negative side also counts as smaller and becomes minSide.
    if (b.width < minSide) b.width = minSide;
    if (b.height < minSide) b.height = minSide;
    return b;
}

Bounds raiseSmallSidesAboutCentre(Bounds b, int minSide) {
    if (b.width < minSide) {
        // The shift needs the old width, so it precedes the assignment. Width 2 raised to 8 moves
        // left by -3, and the centre stays at the old left + 1.
        b.left += Round((b.width - minSide) / 2.0);
        b.width = minSide;
    }
    if (b.height < minSide) {
        b.top += Round((b.height - minSide) / 2.0);
        b.height = minSide;
    }
    return b;
}

} // namespace lens_optics
