/*
 * Evaluates two functions over a run of arguments, then maps the stored values to pixels.
 * sampleGraphs has to run before plotGraphs, with the same start, end and step, because the second
 * pass takes its heights from the stored samples but works out the arguments anew. The two are
 * matched by n alone.
 */
#include "figure_area/logic/Sampling.h"

namespace figure_area {

Evaluator plainEvaluator(std::function<double(double)> f) {
    return [f = std::move(f)](double x) { return Evaluation{f(x), x}; };
}

GraphSamples::GraphSamples()
    : x1(kMaxSamples + 1), f1(kMaxSamples + 1), x2(kMaxSamples + 1), f2(kMaxSamples + 1),
      px1(kMaxSamples + 1), py1(kMaxSamples + 1), px2(kMaxSamples + 1), py2(kMaxSamples + 1) {}

void sampleGraphs(GraphSamples& s, double start, double end, double step, const Evaluator& f1,
                  const Evaluator& f2) {
    s.count = 0;
    graph_common::forEachArgument(start, end, step, [&](int n, double x) {
        // The return skips just this argument; past the capacity the walk goes on without storing.
        if (n > kMaxSamples) return;
        const Evaluation e1 = f1(x);
        const Evaluation e2 = f2(x);
        s.f1[n] = e1.value;
        s.x1[n] = e1.x;
        s.f2[n] = e2.value;
        s.x2[n] = e2.x;
        s.count = n;
    });
}

void plotGraphs(GraphSamples& s, double start, double end, double step, const PlotOrigin& o,
                const std::function<void(int, int, int, int)>& visit) {
    const int count = s.count;
    graph_common::forEachArgument(start, end, step, [&](int n, double x) {
        if (n > count) return;
        const int px = o.pixelX(x);
        s.px1[n] = s.px2[n] = px;
        s.py1[n] = o.pixelYWhole(s.f1[n]);
        s.py2[n] = o.pixelYWhole(s.f2[n]);
        visit(n, px, o.pixelY(s.f1[n]), o.pixelY(s.f2[n]));
    });
}

} // namespace figure_area
