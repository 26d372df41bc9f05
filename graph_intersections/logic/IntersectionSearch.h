#pragma once
// The search for the points where the graphs of both sides meet, on samples that belong to
// the same arguments (after the plotting has narrowed both to their common interval).
#include "graph_common/Intersections.h"

#include <span>
#include <vector>

namespace graph_intersections {

enum class SearchVariant {
    Merging,        // neighbouring near samples of one whole number form a point
    PointPerSample, // every near sample is a point
};

struct SearchResult {
    std::vector<graph_common::NearSample> near; // the candidates; their count is CandidateCount
    std::vector<graph_common::IntersectionPoint> points;
    double tolerance =
        0; // the tolerance afterwards: 0 when nothing was near or the sides are equal
    bool nothingNear = false;
    int identIndex = 2;     // the sample at which the coincidence of the graphs is tested
    bool sameGraph = false; // equal texts, or every sample near: each sample is listed
};

// x1, f1, f2 hold samples 1 … n2. With equal formula texts, or graphs near at every sample,
// only the first sample counts as near and the tolerance becomes 0; when even that one is not
// near (tolerance 0), the candidate kept from the previous search (`previousFirst`) stands in,
// as the candidate store is reused. The merging search also finds the steep crossings between
// two samples.
SearchResult searchIntersections(std::span<const double> x1, std::span<const double> f1,
                                 std::span<const double> f2, double tolerance, bool sameFormula,
                                 SearchVariant variant, graph_common::NearSample previousFirst);

// The graphs count as coinciding when both values at sample `index` (from 1) are exactly equal.
bool graphsCoincide(std::span<const double> f1, std::span<const double> f2, int index);

} // namespace graph_intersections
