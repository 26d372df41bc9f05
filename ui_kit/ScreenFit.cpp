#include "ui_kit/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace kit {

double fitScale(const QSize& available, const QSize& largestWindow) {
    if (available.isEmpty() || largestWindow.isEmpty()) return 1.0;
    const double sx = double(available.width()) / largestWindow.width();
    const double sy = double(available.height()) / largestWindow.height();
    const double s = std::min(sx, sy);
    if (s >= 1.0) return 1.0;
    // Round down to a step of 0.05 so the scaled window still fits, but never below 0.5.
    return std::max(0.5, std::floor(s * 20.0 + 1e-9) / 20.0);
}

} // namespace kit
