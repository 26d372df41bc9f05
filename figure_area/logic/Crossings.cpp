#include "figure_area/logic/Crossings.h"

#include "graph_common/Intersections.h"
#include "runtime/NumberText.h"

#include <cmath>

namespace figure_area {

Crossings findCrossings(const GraphSamples& s, bool sameText, double tolerance) {
    Crossings result;
    std::vector<graph_common::NearSample> candidates;
    for (int i = 1; i <= s.count; ++i) {
        const double d = s.f1[i] - s.f2[i];
        if (sameText) {
            if (d == 0) result.coincide = true;
        } else if (std::fabs(d) < tolerance) {
            candidates.push_back({i, s.x1[i], (s.f1[i] + s.f2[i]) / 2});
        }
    }
    for (const graph_common::IntersectionPoint& p : graph_common::mergeNearSamples(candidates))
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
