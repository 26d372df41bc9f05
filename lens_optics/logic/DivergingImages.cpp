/*
 * Computes the virtual image of the diverging lens, then the rays and marker rectangles that show
 * it. divergingImage comes first, since the placement functions read its dPrime and hPrime. The
 * ray functions take plain distances and differ only in the origin, step count and slope they hand
 * to chain. Both dPrime and hPrime are positive here, so they are subtracted from LensX and AxisY
 * to go left and up.
 */
#include "lens_optics/logic/DivergingImages.h"

#include "runtime/Round.h"

namespace lens_optics {

using runtime::Round;

const char* const DivergingImageMessage = "Изображение мнимое, неперевёрнутое, уменьшенное.";

namespace {

// Step k ends at (start.x + 4k, start.y + round(k·num / den · 4)); a start given apart from the
// first step's origin lets the parallel ray leave from the object's own x.
Stroke chain(Point start, int originX, int count, int num, int den) {
    // Every y is computed from start, not from the previous step, so rounding errors do not add
    // up. With h = 50 and focal = 100 the refracted ray passes num = -50, den = 100, and step 1
    // ends 2 pixels higher.
    Stroke s{start, {}};
    for (int k = 1; k <= count; ++k)
        s.steps.push_back(
            {originX + 4 * k, start.y + Round(static_cast<double>(k) * num / den * 4)});
    return s;
}

int scaled(int side, int num, int den) {
    return Round(static_cast<double>(side) * num / den);
}

} // namespace

DivergingImage divergingImage(int d, int h, int focal) {
    DivergingImage im{d, h, focal, 0, 0};
    // With d = focal = 100 this gives 50; h = 40 then gives hPrime = 20, taken from the already
    // rounded dPrime.
    im.dPrime = Round(static_cast<double>(d) * focal / (d + focal));
    im.hPrime = Round(static_cast<double>(h) * im.dPrime / d);
    return im;
}

int divergingPointHeight(int top) {
    return AxisY - top - Round(DivergingPointSize / 2.0);
}

int jumpPastLens(int left) {
    // The jump also catches positions beyond the lens, so the distance taken from left + 5 is
    // still 5 and can be divided by.
    return left > LensX - 20 ? LensX - 10 : limitLeft(left);
}

Stroke divergingParallelRay(int objectX, int D, int h) {
    // Slope 0 / 1 keeps y constant. Steps are 4 pixels wide, so D = 102 takes 26 of them and ends
    // 2 pixels past LensX.
    return chain({objectX, AxisY - h}, LensX - D, Round(D / 4.0), 0, 1);
}

Stroke divergingRefractedRay(int h, int focal, int steps) {
    return chain({LensX, AxisY - h}, LensX, steps, -h, focal);
}

Stroke divergingCentralRay(int D, int h, int steps) {
    return chain({LensX - D, AxisY - h}, LensX - D, steps, h, D);
}

Stroke divergingCentralBehind(int d, int h, int steps) {
    return chain({LensX, AxisY}, LensX, steps, h, d);
}

RayLine focusLine(int focal, int h) {
    // Its slope h / focal equals that of the refracted ray, which starts at this line's end, so
    // the two look like one straight line.
    return {{LensX - focal, AxisY}, {LensX, AxisY - h}};
}

Bounds divergingPointOnRelease(const DivergingImage& image, int d5) {
    // The size follows d5 while the position follows image.dPrime: d5 = 100 and dPrime = 50 give a
    // side of 4.
    const int side = scaled(DivergingPointSize, image.dPrime, d5);
    return {LensX - image.dPrime - Round(side / 2.0), AxisY - image.hPrime - Round(side / 2.0),
            side, side};
}

Bounds divergingPointOnFinish(const DivergingImage& image) {
    const int side = scaled(DivergingPointSize, image.dPrime, image.d);
    return {LensX - image.dPrime, AxisY - image.hPrime - 2, side, side};
}

Bounds divergingCandleImage(const DivergingImage& image) {
    // When image.h is the candle's 106, hPrime equals the scaled height and the picture's foot
    // lands exactly on the axis.
    return {LensX - image.dPrime, AxisY - image.hPrime, scaled(19, image.dPrime, image.d),
            scaled(DivergingCandleHeight, image.dPrime, image.d)};
}

Bounds divergingSegmentImage(const DivergingImage& image, int width, int height) {
    return raiseSmallSides({LensX - image.dPrime, AxisY - image.hPrime,
                            scaled(width, image.dPrime, image.d),
                            scaled(height, image.dPrime, image.d)},
                           1);
}

} // namespace lens_optics
