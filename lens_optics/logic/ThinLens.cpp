/*
 * Computes where and how large the converging lens images an object, and words the result for the
 * labels. The texts depend on the focus case being recognised first, since the distances are then
 * left at 0.
 */
#include "lens_optics/logic/ThinLens.h"

#include "runtime/NumberText.h"
#include "runtime/Round.h"

namespace lens_optics {

using runtime::Round;

int objectDistance(int referenceX) {
    return LensX - referenceX;
}

int pointHeight(int top, int height) {
    return AxisY - (top + Round(height / 2.0));
}

ConvergingImage convergingImage(int d, int h, int focal) {
    ConvergingImage im;
    im.d = d;
    im.h = h;
    im.focal = focal;
    if (d == focal || d <= 0) {
        // Both refracted rays leave the lens with the slope h / F, to the window's edge.
        im.behindSteps = d == focal ? Round((BenchRightEdge - LensX) / 4.0) : 0;
        return im;
    }
    im.dPrime = Round(static_cast<double>(d) * focal / (d - focal));
    // Uses the already rounded d′, so it must follow the line above. With d = 168, F = 56 and h =
    // 40, d′ is 84, h′ is 20 and 21 steps are drawn.
    im.hPrime = Round(static_cast<double>(h) * im.dPrime / d);
    im.behindSteps = im.farImage() ? Round(im.dPrime / 16.0) : Round(im.dPrime / 4.0);
    return im;
}

std::string imageDistanceText(const ConvergingImage& image) {
    if (image.atFocus()) return "\u221E";
    return runtime::IntToStr(Round(image.dPrime / 2.0));
}

std::string imageHeightText(const ConvergingImage& image) {
    if (image.atFocus()) return "\u221E";
    return runtime::IntToStr(image.hPrime);
}

} // namespace lens_optics
