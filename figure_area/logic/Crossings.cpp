#include "figure_area/logic/Crossings.h"

#include "runtime/NumberText.h"
#include "runtime/Round.h"

#include <cmath>

namespace figure_area {

std::vector<int> groupSizes(const std::vector<double>& candidates) {
    std::vector<int> sizes;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        if (k > 0 && runtime::Round(candidates[k - 1]) == runtime::Round(candidates[k]))
            ++sizes.back();
        else
            sizes.push_back(1);
    }
    return sizes;
}

Crossings findCrossings(const GraphSamples& s, bool sameText, double tolerance) {
    Crossings result;
    std::vector<double> candidates;
    for (int i = 1; i <= s.count; ++i) {
        const double d = s.f1[i] - s.f2[i];
        if (sameText) {
            if (d == 0) result.coincide = true;
        } else if (std::fabs(d) < tolerance) {
            candidates.push_back(s.x1[i]);
        }
    }
    std::size_t first = 0;
    for (int size : groupSizes(candidates)) {
        double sum = 0;
        for (std::size_t k = first; k < first + static_cast<std::size_t>(size); ++k)
            sum += candidates[k];
        first += static_cast<std::size_t>(size);
        double mean = sum / size;
        const double whole = std::nearbyint(mean);
        if (std::fabs(mean - whole) < 0.001) mean = whole;
        result.points.push_back(mean);
    }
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
