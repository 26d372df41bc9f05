#pragma once
// The two graphs as samples: arguments accumulated from the start by repeated addition of
// the step while below the end, both functions evaluated at each, and the pixel of each
// sample. Arrays are indexed from 1, as the window's lists and limits count them.
#include "figure_area/logic/PlotPixels.h"
#include "figure_area/logic/ZeroedVector.h"
#include "graph_common/Sampling.h"

#include <functional>

namespace figure_area {

// The step and the capacity are those of every graphing program.
using graph_common::kMaxSamples;
using graph_common::kSampleStep;

// One evaluation of a formula: its value and the argument read back from the evaluator.
struct Evaluation {
    double value = 0;
    double x = 0;
};
using Evaluator = std::function<Evaluation(double x)>;

// An evaluator over a plain function (the argument reads back unchanged).
Evaluator plainEvaluator(std::function<double(double)> f);

struct GraphSamples {
    GraphSamples();
    // Number of stored samples (1 … count are valid).
    int count = 0;
    ZeroedVector<double> x1, f1, x2, f2;
    ZeroedVector<int> px1, py1, px2, py2;
};

// Fills x1, f1, x2, f2 for x = start, start + step, … while x < end (at most the capacity).
// The count grows only after a complete sample, so an evaluation error leaves the samples
// made before it.
void sampleGraphs(GraphSamples& s, double start, double end, double step, const Evaluator& f1,
                  const Evaluator& f2);

// The drawing pass: the same accumulated arguments, pixel arrays filled, and
// visit(n, px, py1, py2) called for each stored sample with the pixels to set.
void plotGraphs(GraphSamples& s, double start, double end, double step, const PlotOrigin& o,
                const std::function<void(int n, int px, int py1, int py2)>& visit);

} // namespace figure_area
