/*
 * Turns the candle's position and its image data into bench coordinates, sizes and a label.
 * Heights count upward from the axis while y grows downward, hence the subtractions from AxisY.
 * For a virtual image candleImage has to run first, because virtualCandleLines ends its backward
 * line at that picture's stored corner.
 */
#include "lens_optics/logic/CandleImage.h"

#include "runtime/NumberText.h"
#include "runtime/Round.h"

namespace lens_optics {

using runtime::Round;

CandleReference candleTip(int left, int top) {
    return {left + CandleTipX, AxisY - top};
}

CandleReference candleMiddle(int left, int top, int height) {
    return {left + 5, AxisY - top - Round(height / 2.0)};
}

Bounds candleImage(const ConvergingImage& image) {
    // image.d must not be zero. A virtual image with d = 50 and dPrime = -100 gives scale -2, so
    // the height is -212 and the width -38.
    const double scale = static_cast<double>(image.dPrime) / image.d;
    Bounds b;
    b.height = Round(CandleHeight * scale);
    b.width = Round(CandleWidth * scale);
    b.top = AxisY;
    b.left = LensX + image.dPrime - (image.real() ? 5 : 4);
    return b;
}

VirtualCandleLines virtualCandleLines(const ConvergingImage& image, const Bounds& picture) {
    const int d = image.d;
    const int h = image.h;
    return {centralRayBehindCentre(d, h, VirtualCandleCentralSteps),
            refractedThroughFocus(h, image.focal, VirtualCandleRefractedSteps),
            {{LensX - d, AxisY - h}, {LensX + image.dPrime, AxisY + image.hPrime}},
            {{LensX, AxisY - h}, {picture.left, AxisY + picture.height}}};
}

std::string imageDistancePxText(const ConvergingImage& image) {
    if (image.atFocus()) return "\u221E";
    return runtime::IntToStr(image.dPrime);
}

} // namespace lens_optics
