#pragma once
// The roots of one function: its graph against the x-axis y = 0, near samples merged into
// points or listed one by one, and the texts of the result lists.
#include "graph_common/Intersections.h"

#include <span>
#include <string>
#include <vector>

namespace function_roots {

enum class SearchKind {
    Merged,    // tolerance 0.002: near samples rounding to the same whole x form one point
    PerSample, // entered tolerance: every near sample is a point
};

struct RootSearchResult {
    double tolerance =
        0; // the tolerance after the search (0 when nothing was near or all coincide)
    int candidateCount = 0;
    std::vector<graph_common::IntersectionPoint> points; // unrounded means, as they are drawn
    int identIndex = 2;                                  // sample number of the coincidence test
    bool coincides =
        false; // the sample at identIndex is exactly 0 (tested by the merged search only)
    std::vector<std::string> pointLines; // coordinates list
    std::vector<std::string> rootLines;  // roots list
    std::string countText;
};

// `x` and `f` hold samples 1 … n at elements 0 … n − 1; `f` may extend past n (the sample
// store), which the coincidence test can read when every sample lies near the axis.
RootSearchResult searchRoots(std::span<const double> x, std::span<const double> f, int n,
                             double tolerance, SearchKind kind);

// Heading of the roots list for the search with 0.002.
std::string rootsHeading(const std::string& functionText);

// The search for y = 0: every argument from −5 below 5 is a root.
struct ZeroRoots {
    std::vector<double> x;
    std::vector<std::string> pointLines;
    std::vector<std::string> rootLines;
    int lastIndex = 0; // the number of the last line, counted on from `firstIndex`
};
ZeroRoots zeroFunctionRoots(int firstIndex);

} // namespace function_roots
