/*
 * Finds the roots of a sampled function by comparing it with a second graph that is zero
 * everywhere, and writes the result lists. searchRoots scans the samples, forms points, tests for
 * a function lying on the axis and only then formats the lines. That order matters because the
 * rounding uses the tolerance, which the earlier steps may set to 0. zeroFunctionRoots needs no
 * samples and lists the arguments directly.
 */
#include "function_roots/logic/RootSearch.h"

#include "function_roots/logic/FamilyTable.h"
#include "graph_common/Sampling.h"
#include "runtime/NumberText.h"

namespace function_roots {

using runtime::FloatToStr;
using runtime::IntToStr;

RootSearchResult searchRoots(std::span<const double> x, std::span<const double> f, int n,
                             double tolerance, SearchKind kind) {
    RootSearchResult r;
    r.tolerance = tolerance;
    // A negative n counts as no samples; x and f must each hold at least n elements.
    const auto count = static_cast<std::size_t>(std::max(0, n));
    const std::vector<double> axis(count, 0.0);
    // The merged search also finds the crossings too steep for a sample to fall near.
    const auto near =
        kind == SearchKind::Merged
            ? graph_common::scanCrossings(x.first(count), f.first(count), axis, tolerance)
            : graph_common::scanNearSamples(x.first(count), f.first(count), axis, tolerance);
    r.candidateCount = static_cast<int>(near.size());
    if (near.empty()) {
        r.tolerance = 0;
        r.pointLines.push_back("Точек пересечения нет");
        r.rootLines.push_back("Корней уравнения нет");
    }
    r.points = kind == SearchKind::Merged ? graph_common::mergeNearSamples(near)
                                          : graph_common::pointPerSample(near);
    const int groups = static_cast<int>(r.points.size());
    r.countText =
        (kind == SearchKind::Merged ? "Количество точек пересечения: "
                                    : "Количество точек пересечения основных и приближенных: ") +
        IntToStr(groups);

    // The test reads the sample after as many samples as there are points: 3 points give number 4,
    // element 3. Without points it is number 2, element 1.
    r.identIndex = groups > 0 ? groups + 1 : 2;
    const auto ident = static_cast<std::size_t>(r.identIndex - 1);
    // f may be shorter than the tested position, so the bound is checked before the read.
    if (kind == SearchKind::Merged && ident < f.size() && f[ident] == 0) {
        r.coincides = true;
        r.tolerance = 0;
    }

    const std::string gap = kind == SearchKind::Merged ? "         " : "           ";
    for (int g = 1; g <= groups; ++g) {
        // Only the listed copy is rounded; r.points keeps the exact means for drawing.
        const auto listed = graph_common::roundForList(r.points[static_cast<std::size_t>(g - 1)],
                                                       graph_common::kSampleStep, r.tolerance);
        const std::string xPart = "x(" + IntToStr(g) + ")=" + FloatToStr(listed.x);
        r.pointLines.push_back(xPart + gap + "y(" + IntToStr(g) + ")=" + FloatToStr(listed.y));
        r.rootLines.push_back(xPart);
    }
    return r;
}

// "-3" gives "y=-3", while "sin(x)" gives an equation set to 0.
std::string rootsHeading(const std::string& functionText) {
    if (isConstantSpelling(functionText)) return "y=" + functionText;
    return "Корни уравнения:  " + functionText + "=0";
}

// Numbering continues from firstIndex: the number is raised before it is written, so 0 starts the
// list at x(1) and 5 at x(6). The second part of the line reuses the raised number.
ZeroRoots zeroFunctionRoots(int firstIndex) {
    ZeroRoots z;
    z.lastIndex = firstIndex;
    z.x.reserve(10001);
    z.pointLines.reserve(10001);
    z.rootLines.reserve(10001);
    graph_common::forEachArgument(-5, 5, graph_common::kSampleStep, [&](int, double x) {
        const std::string xPart = "x(" + IntToStr(++z.lastIndex) + ")=" + FloatToStr(x);
        z.x.push_back(x);
        z.pointLines.push_back(xPart + "      y(" + IntToStr(z.lastIndex) + ")=0");
        z.rootLines.push_back(xPart);
    });
    return z;
}

} // namespace function_roots
