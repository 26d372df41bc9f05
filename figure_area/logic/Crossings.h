#pragma once
// Where the two plotted graphs meet: samples whose values differ by less than the
// tolerance, each run of consecutive such samples one point, and a steep crossing between
// two samples one point too; a point is the mean of its arguments, snapped to a whole number
// within 0.001. Graphs near at every sample coincide.
#include "figure_area/logic/Sampling.h"

#include <string>
#include <vector>

namespace figure_area {

inline constexpr double kMatchTolerance = 0.003;

struct Crossings {
    // Ascending crossing points (the group means).
    std::vector<double> points;
    // The graphs lie on each other: the same text, or near at every sample.
    bool coincide = false;
};

// `sameText`: the two formula texts are identical; such graphs have no crossing points of
// their own, only the shared graph.
Crossings findCrossings(const GraphSamples& s, bool sameText, double tolerance = kMatchTolerance);

// The list lines: "x(1)=…", … or the single line for coinciding graphs.
std::vector<std::string> crossingLines(const Crossings& c);

inline constexpr const char* kCoincideLine = "Графики функций совпадают";

} // namespace figure_area
