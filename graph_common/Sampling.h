#pragma once
// Sampling of a function over [start, end): arguments are accumulated by repeated addition
// of the step (never start + i * step), so they carry the residue of the additions.
#include "runtime/Exception.h"

#include <functional>
#include <optional>
#include <vector>

namespace graph_common {

inline constexpr double kSampleStep = 0.001;
// Capacity of a function's sample store.
inline constexpr int kMaxSamples = 20000;

// Calls visit(i, x) for i = 1, 2, ... and x = start, start + step, ... while x < end; returns the
// count.
template <class Visit> int forEachArgument(double start, double end, double step, Visit&& visit) {
    int i = 0;
    for (double x = start; x < end; x += step)
        visit(++i, x);
    return i;
}

// Number of accumulated arguments below end, counting at most limit + 1 (cheap for huge intervals).
int countArguments(double start, double end, double step = kSampleStep, int limit = kMaxSamples);

// An upper bound of the accumulated arguments of [start, end) when it provably lies within cap
// (the interval is short and its numbers small enough for the additions not to drift by a
// step), so the exact count can be skipped; none otherwise.
std::optional<int> argumentsBoundWithin(double start, double end, double step, int cap);

// At most how many arguments sampling [start, end) takes; raises SampleCapExceeded, before any
// evaluation, when they are more than cap.
int checkedArgumentCount(double start, double end, double step, int cap);

// True when [start, end) holds more than cap accumulated arguments (also when the step cannot
// advance).
bool exceedsSampleCap(double start, double end, double step = kSampleStep, int cap = kMaxSamples);

// Raised by sampleFunction before any evaluation when the interval holds more than the cap.
class SampleCapExceeded : public runtime::Exception {
public:
    SampleCapExceeded();
};

// Message of SampleCapExceeded, for windows that refuse such an interval themselves.
extern const char* const kSampleCapMessage;

// Arguments and values of the samples, index 0 holding sample 1.
struct Samples {
    std::vector<double> x;
    std::vector<double> y;
    int count() const { return static_cast<int>(x.size()); }
};

// Samples f over [start, end) by accumulated arguments; throws SampleCapExceeded above cap samples.
Samples sampleFunction(const std::function<double(double)>& f, double start, double end,
                       double step = kSampleStep, int cap = kMaxSamples);

} // namespace graph_common
