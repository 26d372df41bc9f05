/*
 * Describes the generator displays as data for the sweep code: trace shapes for Y1 and the
 * rectifiers, a request that carries the figure's own point formula, and the places of the two
 * masks. Nothing is drawn here.
 */
#include "oscilloscope_sim/logic/Generator.h"

#include "runtime/Round.h"

#include <cmath>

namespace oscilloscope_sim {

namespace {
constexpr double GeneratorStep = 0.05;
constexpr double FigureStep = 0.005;
constexpr int ScreenWidth = 225;
} // namespace

TraceShape generatorY1Trace(int generatorFrequency, int gain, Y1Start start) {
    TraceShape t{generatorFrequency, 2.0 * gain, GeneratorStep};
    // The wider margin makes up for the shift: the last column is 216, so with the screen at 900
    // the trace ends by 900 + 6 + 216 = 1122.
    if (start == Y1Start::Switch) t.offset = 6, t.margin = 8;
    return t;
}

std::vector<TraceShape> rectifiedTraces(Rectifier r, int internalFrequency, int gain) {
    std::vector<TraceShape> traces{{internalFrequency, 2.0 * gain, GeneratorStep}};
    if (r == Rectifier::Bridge) {
        traces.push_back(traces.front());
        traces.back().inverted = true;
    }
    return traces;
}

SweepRequest xFigureRequest(const XFigure& x, Rgb colour) {
    SweepRequest r;
    r.span = phaseSpanFor(x.generatorFrequency);
    r.step = FigureStep;
    r.width = ScreenWidth;
    r.margin = 1;
    r.start = x.centre;
    // The figure is captured by value, so the request may outlive x. The span argument is ignored:
    // a span changed by a nested sweep moves the figure's end, not its points.
    r.pointAt = [x](double phase, double) {
        const double radius = 2.0 * x.gain;
        return PixelPoint{
            x.centre.x + runtime::Round(radius * std::cos(x.generatorFrequency * phase)),
            x.centre.y - runtime::Round(radius * std::sin(x.internalFrequency * phase))};
    };
    r.colour = colour;
    r.penWidth = 3;
    return r;
}

std::vector<PixelPoint> xFigurePoints(const XFigure& x) {
    const SweepRequest r = xFigureRequest(x, {});
    std::vector<PixelPoint> points;
    // Uses the same end test and step as the engine, so the list matches what an uninterrupted
    // sweep draws.
    for (double phase = 0; sweepContinues(phase, r.span, r.width, r.margin); phase += r.step)
        points.push_back(r.pointAt(phase, r.span));
    return points;
}

MaskPlaces masksCovering(CoveredHalf half) {
    if (half == CoveredHalf::Upper) return {UpperMaskFull, LowerMaskParked};
    return {UpperMaskParked, LowerMaskFull};
}

} // namespace oscilloscope_sim
