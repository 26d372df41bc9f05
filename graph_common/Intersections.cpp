/*
 * Finds where two sampled functions meet and condenses the finds into points. scanNearSamples
 * keeps the samples whose values differ by less than the tolerance; scanCrossings adds sign
 * changes that fall between two samples. Such a list can then go through mergeNearSamples, which
 * makes one point per run of neighbours, or pointPerSample; both express the grouping as sizes and
 * leave the averaging to pointsFromSizes.
 */
#include "graph_common/Intersections.h"

#include "graph_common/PlotTransform.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace graph_common {

std::vector<NearSample> scanNearSamples(std::span<const double> x, std::span<const double> f1,
                                        std::span<const double> f2, double tolerance) {
    std::vector<NearSample> near;
    const std::size_t n = std::min({x.size(), f1.size(), f2.size()});
    for (std::size_t i = 0; i < n; ++i) {
        // The comparison is strict: a tolerance of 0 finds nothing, not even equal values. NaN is
        // not near either.
        if (std::fabs(f1[i] - f2[i]) < tolerance)
            near.push_back({static_cast<int>(i) + 1, x[i], (f1[i] + f2[i]) / 2});
    }
    return near;
}

namespace {

// The crossing between samples i and i + 1 (elements), if f1 − f2 changes sign there, neither
// sample is near, and the difference shrinks towards the change from both sides.
std::optional<NearSample> crossingBetween(std::span<const double> x, std::span<const double> f1,
                                          std::span<const double> f2, std::size_t i, std::size_t n,
                                          double tolerance) {
    const auto d = [&](std::size_t k) { return f1[k] - f2[k]; };
    const double left = d(i), right = d(i + 1);
    const bool signChanges = (left < 0 && right > 0) || (left > 0 && right < 0);
    if (!signChanges || !std::isfinite(left) || !std::isfinite(right)) return {};
    // A near sample is already listed by scanCrossings itself, so a crossing beside it would
    // report the same place twice.
    if (std::fabs(left) < tolerance || std::fabs(right) < tolerance) return {};
    // Tells a root from a jump at a pole. Differences 3, 1, -1, -3 shrink towards the change and
    // pass; 5, 20, -20, -5 grow towards it and are rejected. At either end of the data the absent
    // neighbour counts as passed.
    const bool shrinksFromLeft = i == 0 || std::fabs(d(i - 1)) > std::fabs(left);
    const bool shrinksFromRight = i + 2 >= n || std::fabs(d(i + 2)) > std::fabs(right);
    if (!shrinksFromLeft || !shrinksFromRight) return {};
    // Linear interpolation: differences 1 and -3 give t = 1 / 4, a quarter of the way to the right
    // sample. The signs differ, so the divisor is not 0.
    const double t = left / (left - right);
    const double midLeft = (f1[i] + f2[i]) / 2, midRight = (f1[i + 1] + f2[i + 1]) / 2;
    return NearSample{static_cast<int>(i) + 1, x[i] + t * (x[i + 1] - x[i]),
                      midLeft + t * (midRight - midLeft), true};
}

} // namespace

std::vector<NearSample> scanCrossings(std::span<const double> x, std::span<const double> f1,
                                      std::span<const double> f2, double tolerance) {
    std::vector<NearSample> found;
    const std::size_t n = std::min({x.size(), f1.size(), f2.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (std::fabs(f1[i] - f2[i]) < tolerance)
            found.push_back({static_cast<int>(i) + 1, x[i], (f1[i] + f2[i]) / 2});
        else if (i + 1 < n)
            if (auto c = crossingBetween(x, f1, f2, i, n, tolerance)) found.push_back(*c);
    }
    return found;
}

bool everySampleNear(std::span<const double> f1, std::span<const double> f2, double tolerance) {
    const std::size_t n = std::min(f1.size(), f2.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!(std::fabs(f1[i] - f2[i]) < tolerance)) return false;
    // Empty input is not a coincidence.
    return n > 0;
}

// Near samples numbered 4, 5, 6 and 9 give sizes 3 and 1. A crossing between samples stands alone,
// even next to a neighbouring number.
std::vector<int> runSizes(std::span<const NearSample> near) {
    std::vector<int> sizes;
    for (std::size_t k = 0; k < near.size(); ++k) {
        if (k > 0 && !near[k].between && !near[k - 1].between &&
            near[k].index == near[k - 1].index + 1)
            ++sizes.back();
        else
            sizes.push_back(1);
    }
    return sizes;
}

// The sizes take the samples in order, so they should add up to near.size(). A size of 0 takes
// none and skips the division.
std::vector<IntersectionPoint> pointsFromSizes(std::span<const NearSample> near,
                                               std::span<const int> sizes) {
    std::vector<IntersectionPoint> points;
    points.reserve(sizes.size());
    std::size_t k = 0;
    for (int size : sizes) {
        IntersectionPoint p;
        p.size = size;
        for (int j = 0; j < size && k < near.size(); ++j, ++k) {
            p.sumX += near[k].x;
            p.sumY += near[k].midY;
        }
        if (p.size != 0) {
            p.meanX = p.sumX / p.size;
            p.meanY = p.sumY / p.size;
        }
        points.push_back(p);
    }
    return points;
}

std::vector<IntersectionPoint> mergeNearSamples(std::span<const NearSample> near) {
    const std::vector<int> sizes = runSizes(near);
    return pointsFromSizes(near, sizes);
}

std::vector<IntersectionPoint> pointPerSample(std::span<const NearSample> near) {
    const std::vector<int> sizes(near.size(), 1);
    return pointsFromSizes(near, sizes);
}

// Within 0.005, 2.996 becomes 3 while 2.99 stays as it is.
double snapToWhole(double v, double within) {
    const double whole = roundHalfEven(v);
    return std::fabs(v - whole) < within ? whole : v;
}

ListedPoint roundForList(const IntersectionPoint& p, double xWithin, double yWithin) {
    return {snapToWhole(p.meanX, xWithin), snapToWhole(p.meanY, yWithin)};
}

} // namespace graph_common
