#pragma once
// The one routine that draws every oscillogram: a phase runs from 0 in fixed steps until
// Round(W × Phase / PhaseSpan) reaches W − m, and each step draws one short line. The phase
// pair is shared by every sweep of the program, so a sweep started inside another (through
// the event loop) ends the outer one when it returns.
#include "oscilloscope_sim/logic/BenchLayout.h"
#include "oscilloscope_sim/logic/FrontPanel.h"

#include <functional>
#include <vector>

namespace oscilloscope_sim {

// 2 × f × π with π in extended precision, the product kept as a double.
double phaseSpanFor(int frequency);

// Whether a sweep goes on: Round(width × phase / span) < width − margin.
bool sweepContinues(double phase, double span, int width, int margin);

// The screen the sweeps draw on: `Image5`'s Left and Width and the stored centre line.
struct ScreenLine {
    int left = 900;
    int width = 225;
    int centerY = 214;
};

// A sine trace across the screen: f whole periods, amplitude in pixels, phase step,
// horizontal offset e and end margin m, optionally inverted.
struct TraceShape {
    int frequency = 1;
    double amplitude = 0;
    double step = 0.005;
    int offset = 0;
    int margin = 1;
    bool inverted = false;
};

// The point of the trace at `phase`.
PixelPoint tracePoint(const TraceShape& t, const ScreenLine& screen, double phase, double span);
// Every line-to point of an undisturbed trace sweep, in order (tests, benchmarks).
std::vector<PixelPoint> tracePoints(const TraceShape& t, const ScreenLine& screen);

// One sweep as the engine runs it.
struct SweepRequest {
    double span = 0; // PhaseSpan
    double step = 0.005;
    int width = 225;  // W of the end condition
    int margin = 1;   // m of the end condition
    PixelPoint start; // the move-to before the first segment
    // The point at the running phase; `span` is the shared PhaseSpan, which a sweep started
    // inside this one may have changed.
    std::function<PixelPoint(double phase, double span)> pointAt;
    Rgb colour;
    int penWidth = 3;
    int delayMs = 0;
    // The delay follows every this many segments (the last ones of a sweep wait for none).
    int segmentsPerPause = 1;
    // Callers that keep a display up to date rewrite it here, after each segment.
    std::function<void()> afterSegment;
};

// A delayed sweep of f periods draws f segments between its delays, so it takes as long at
// any frequency as at frequency 1 (the power-on line about one second) and keeps its shape.
int segmentsPerPause(int frequency);

// A trace sweep request: start at (left + e, centre), the trace formula per phase.
SweepRequest traceRequest(const TraceShape& t, const ScreenLine& screen, Rgb colour, int penWidth,
                          int delayMs = 0);

// Where a sweep draws and how it yields; the window implements it.
class SweepSurface {
public:
    virtual ~SweepSurface() = default;
    virtual void setPen(const Rgb& colour, int width) = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    virtual void pause(int ms) = 0;
    // Lets the window process pending input and repaints; handlers may start sweeps here.
    virtual void yield() = 0;
};

class SweepEngine {
public:
    // Sweeps nested deeper than this are not run inside the innermost one but taken over by
    // it: it runs them one after another in its own frame, so dragging a slider through a
    // long sweep restarts it any number of times in bounded stack.
    static constexpr int MaxNesting = 16;

    explicit SweepEngine(SweepSurface& surface) : surface_(surface) {}

    // Runs a sweep to its end (or until a sweep started inside it ends it).
    void run(SweepRequest request);

    // Ends every running sweep after its current segment, and lets no further sweep run
    // until resume(): the window is closing and its handlers must return at once.
    void stopAll() { stopped_ = true; }
    void resume() { stopped_ = false; }
    bool stopped() const { return stopped_; }

    double Phase = 0;
    double PhaseSpan = 0;

    int depth() const { return depth_; }
    int deepestNesting() const { return deepest_; }
    long long segmentsDrawn() const { return segments_; }
    void resetCounters() { deepest_ = 0, segments_ = 0; }

private:
    void begin(const SweepRequest& r);
    bool goesOn(const SweepRequest& r) const;
    // `drawn` counts the sweep's segments, for its delays.
    void segment(const SweepRequest& r, int& drawn);

    SweepSurface& surface_;
    int depth_ = 0;
    int deepest_ = 0;
    long long segments_ = 0;
    bool stopped_ = false;
    std::vector<SweepRequest> deferred_;
};

} // namespace oscilloscope_sim
