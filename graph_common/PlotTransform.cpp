/*
 * Turns plot coordinates into window pixels; each method differs in whether the origin is added
 * before or after rounding, which decides where half pixels land.
 */
#include "graph_common/PlotTransform.h"

#include "runtime/Round.h"

#include <cmath>

namespace graph_common {

namespace {
// Far enough outside any window that clipping hides it, small enough for int arithmetic.
constexpr double kPixelLimit = 1 << 24;
} // namespace

// nearbyint follows the current rounding mode, and halves go to even in the default one.
double roundHalfEven(double v) {
    return std::nearbyint(v);
}

int roundPixel(double v) {
    if (std::isnan(v)) return runtime::Round(v); // raises the invalid-operation error
    if (v > kPixelLimit) v = kPixelLimit;
    if (v < -kPixelLimit) v = -kPixelLimit;
    return runtime::Round(v);
}

int PlotTransform::pixelX(double x, int extra) const {
    return roundPixel(kPixelsPerUnit * x + originX + extra);
}

int PlotTransform::pixelY(double y, int extra) const {
    // Only the scaled y is rounded: with originY 386, y = 0.03 gives 386 − round(1.5) = 384.
    return originY + extra - roundPixel(kPixelsPerUnit * y);
}

int PlotTransform::pixelXApart(double x) const {
    return originX + roundPixel(kPixelsPerUnit * x);
}

int PlotTransform::pixelYWhole(double y) const {
    return roundPixel(originY - kPixelsPerUnit * y);
}

PlotTransform centredOn(int left, int top, int width, int height) {
    return {runtime::Round(width / 2.0) + left, runtime::Round(height / 2.0) + top};
}

} // namespace graph_common
