#include "figure_area/logic/PlotPixels.h"

#include "runtime/Round.h"

#include <cmath>

namespace figure_area {

namespace {
// Far outside any window, small enough for integer arithmetic on the result.
constexpr double kPixelLimit = 1 << 24;
} // namespace

int roundPixel(double v) {
    if (!std::isnan(v)) v = std::fmax(-kPixelLimit, std::fmin(kPixelLimit, v));
    return runtime::Round(v);
}

} // namespace figure_area
