/*
 * Collects candidate samples, then turns them into points. Graphs taken as the same leave at most
 * one candidate; otherwise a scan chosen by the variant gathers them. The same variant then
 * decides whether candidates are merged or become a point each. The point count finally fixes
 * identIndex, which a caller can hand to graphsCoincide.
 */
#include "graph_intersections/logic/IntersectionSearch.h"

#include <cmath>

namespace graph_intersections {

using graph_common::NearSample;

SearchResult searchIntersections(std::span<const double> x1, std::span<const double> f1,
                                 std::span<const double> f2, double tolerance, bool sameFormula,
                                 SearchVariant variant, NearSample previousFirst) {
    SearchResult r;
    r.tolerance = tolerance;
    r.sameGraph = sameFormula || graph_common::everySampleNear(f1, f2, tolerance);
    if (r.sameGraph) {
        // An empty span has no first sample to read, so near stays empty and the nothingNear
        // branch below takes over.
        if (!f2.empty() && !x1.empty() && !f1.empty()) {
            if (std::fabs(f1[0] - f2[0]) < tolerance)
                r.near.push_back({1, x1[0], (f1[0] + f2[0]) / 2});
            else
                r.near.push_back(previousFirst);
            r.tolerance = 0;
        }
    } else {
        r.near = variant == SearchVariant::Merging
                     ? graph_common::scanCrossings(x1, f1, f2, tolerance)
                     : graph_common::scanNearSamples(x1, f1, f2, tolerance);
    }
    if (r.near.empty()) {
        r.tolerance = 0;
        r.nothingNear = true;
    }
    r.points = variant == SearchVariant::Merging ? graph_common::mergeNearSamples(r.near)
                                                 : graph_common::pointPerSample(r.near);
    // One past the point count: 2 points give 3, while no points give 2 rather than 1.
    r.identIndex = r.points.empty() ? 2 : static_cast<int>(r.points.size()) + 1;
    return r;
}

bool graphsCoincide(std::span<const double> f1, std::span<const double> f2, int index) {
    if (index < 1 || static_cast<std::size_t>(index) > f1.size() ||
        static_cast<std::size_t>(index) > f2.size())
        return false;
    return f1[static_cast<std::size_t>(index - 1)] == f2[static_cast<std::size_t>(index - 1)];
}

} // namespace graph_intersections
