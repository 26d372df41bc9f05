/*
 * Finds where two sampled graphs meet and turns the result into list lines. Identical texts and
 * graphs near at every sample are settled first; otherwise crossings are scanned, neighbouring
 * ones merged, and their mean arguments snapped before crossingLines numbers them from 1.
 */
#include "figure_area/logic/Crossings.h"

#include "graph_common/Intersections.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace figure_area {

Crossings findCrossings(const GraphSamples& s, bool sameText, double tolerance) {
    Crossings result;
    const auto n = static_cast<std::size_t>(std::max(0, s.count));
    const auto samples = [n](std::span<const double> v) {
        return v.subspan(1, n); // the arrays count from 1
    };
    if (sameText) {
        // One sample with a zero difference is enough. Where both values are NaN or the same
        // infinity the difference is NaN, so a formula undefined at every sample does not
        // coincide.
        for (int i = 1; i <= s.count; ++i)
            if (s.f1[i] - s.f2[i] == 0) result.coincide = true;
        return result;
    }
    // Graphs written differently can still lie on each other: no single crossing stands out.
    if (graph_common::everySampleNear(samples(s.f1), samples(s.f2), tolerance)) {
        result.coincide = true;
        return result;
    }
    const auto found =
        graph_common::scanCrossings(samples(s.x1), samples(s.f1), samples(s.f2), tolerance);
    for (const graph_common::IntersectionPoint& p : graph_common::mergeNearSamples(found))
        result.points.push_back(graph_common::snapToWhole(p.meanX, 0.001));
    return result;
}

std::vector<std::string> crossingLines(const Crossings& c) {
    if (c.coincide) return {kCoincideLine};
    std::vector<std::string> lines;
    for (std::size_t g = 0; g < c.points.size(); ++g)
        lines.push_back("x(" + runtime::IntToStr(static_cast<long long>(g + 1)) +
                        ")=" + runtime::FloatToStr(c.points[g]));
    return lines;
}

} // namespace figure_area
