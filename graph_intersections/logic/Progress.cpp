/*
 * Scales n to its share of 50 and adds base, replacing infinite, NaN or huge shares before Round
 * has to convert them.
 */
#include "graph_intersections/logic/Progress.h"

#include "runtime/Round.h"

#include <cmath>

namespace graph_intersections {

int progressPercent(int n, double start, double end, double step, int base) {
    double half = n / ((end - start) / step) * 50;
    if (!std::isfinite(half) || std::fabs(half) > 1e6) half = 50;
    return runtime::Round(half) + base;
}

} // namespace graph_intersections
