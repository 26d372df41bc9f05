/*
 * Builds sine traces as point lists or as requests, and runs requests segment by segment on a
 * surface. The engine keeps one phase and span for all running sweeps, and each segment yields to
 * the event loop, where a handler may call run again. Such a call nests on the stack up to a
 * limit; beyond it the request is queued for the innermost frame.
 */
#include "oscilloscope_sim/logic/Sweep.h"

#include "runtime/Round.h"

#include <algorithm>
#include <cmath>

namespace oscilloscope_sim {

namespace {
constexpr long double PiExtended = 3.141592653589793238462643383279502884L;
}

double phaseSpanFor(int frequency) {
    return static_cast<double>(2.0L * frequency * PiExtended);
}

bool sweepContinues(double phase, double span, int width, int margin) {
    // With width 225 and margin 1 the last column drawn is 223.
    return runtime::Round(width * phase / span) < width - margin;
}

PixelPoint tracePoint(const TraceShape& t, const ScreenLine& screen, double phase, double span) {
    const double a = t.inverted ? -t.amplitude : t.amplitude;
    // Screen y grows downwards, hence the subtraction: amplitude 80 at a quarter period gives 214
    // − 80 = 134.
    return {screen.left + t.offset + runtime::Round(screen.width * phase / span),
            screen.centerY - runtime::Round(a * std::sin(phase))};
}

std::vector<PixelPoint> tracePoints(const TraceShape& t, const ScreenLine& screen) {
    std::vector<PixelPoint> points;
    const double span = phaseSpanFor(t.frequency);
    for (double phase = 0; sweepContinues(phase, span, screen.width, t.margin); phase += t.step)
        points.push_back(tracePoint(t, screen, phase, span));
    return points;
}

int segmentsPerPause(int frequency) {
    return frequency > 1 ? frequency : 1;
}

SweepRequest traceRequest(const TraceShape& t, const ScreenLine& screen, Rgb colour, int penWidth,
                          int delayMs) {
    SweepRequest r;
    r.span = phaseSpanFor(t.frequency);
    r.step = t.step;
    r.width = screen.width;
    r.margin = t.margin;
    r.start = {screen.left + t.offset, screen.centerY};
    r.pointAt = [t, screen](double phase, double span) {
        return tracePoint(t, screen, phase, span);
    };
    r.colour = colour;
    r.penWidth = penWidth;
    r.delayMs = delayMs;
    r.segmentsPerPause = segmentsPerPause(t.frequency);
    return r;
}

void SweepEngine::begin(const SweepRequest& r) {
    surface_.setPen(r.colour, r.penWidth);
    Phase = 0;
    PhaseSpan = r.span;
    surface_.moveTo(r.start.x, r.start.y);
}

bool SweepEngine::goesOn(const SweepRequest& r) const {
    // After a nested sweep the shared pair stands at that sweep's end, so the outer one normally
    // stops too. With a smaller margin it can still add a few segments: an inner margin of 8 ends
    // at column 217, an outer margin of 1 goes on to 224.
    return !stopped_ && sweepContinues(Phase, PhaseSpan, r.width, r.margin);
}

void SweepEngine::segment(const SweepRequest& r, int& drawn) {
    const PixelPoint p = r.pointAt(Phase, PhaseSpan);
    surface_.lineTo(p.x, p.y);
    ++segments_;
    // The count advances only for delayed sweeps; at frequency 3 the pauses follow segments 3, 6,
    // 9. The max keeps the divisor above zero.
    if (r.delayMs > 0 && ++drawn % std::max(1, r.segmentsPerPause) == 0) surface_.pause(r.delayMs);
    // The phase must advance before the yield: a sweep started there resets the shared phase, and
    // a later step would be added to that sweep's value.
    Phase += r.step;
    surface_.yield();
    if (r.afterSegment) r.afterSegment();
}

void SweepEngine::run(SweepRequest request) {
    // A sweep requested while stopped is dropped, not queued, so resume() does not bring it back.
    if (stopped_) return;
    if (depth_ >= MaxNesting) {
        // Started inside the innermost sweep: that sweep takes it over after its segment.
        deferred_.push_back(std::move(request));
        return;
    }
    struct Depth {
        SweepEngine& e;
        explicit Depth(SweepEngine& engine) : e(engine) {
            if (++e.depth_ > e.deepest_) e.deepest_ = e.depth_;
        }
        ~Depth() {
            // Leaving the innermost allowed frame empties the queue, even through an exception, so
            // no stale request reaches a later sweep.
            if (--e.depth_ == MaxNesting - 1) e.deferred_.clear();
        }
    } depth(*this);

    // The sweeps this frame runs: the own one at the bottom, taken-over ones above it, each
    // begun when it comes to the top, exactly as if it had been started inside the one below.
    struct Active {
        SweepRequest request;
        bool begun = false;
        int drawn = 0;
    };
    std::vector<Active> active;
    active.push_back({std::move(request), false, 0});
    while (!active.empty() && !stopped_) {
        // Beginning resets the shared phase and moves the pen, so it waits until the sweep is on
        // top and about to draw.
        if (!active.back().begun) {
            active.back().begun = true;
            begin(active.back().request);
        }
        if (!goesOn(active.back().request)) {
            active.pop_back();
            continue;
        }
        // Nested calls append to deferred_, not to active, so the references passed here stay
        // valid during the yield.
        segment(active.back().request, active.back().drawn);
        if (!deferred_.empty()) {
            // Pushed in reverse, so the request that came first ends on top and runs first.
            for (auto it = deferred_.rbegin(); it != deferred_.rend(); ++it)
                active.push_back({std::move(*it), false, 0});
            deferred_.clear();
        }
    }
}

} // namespace oscilloscope_sim
