/*
 * Samples a function over a half-open interval after making sure that the number of arguments
 * stays within a cap. A cheap estimate is tried first, and the additions are replayed one by one
 * only when it cannot decide.
 */
#include "graph_common/Sampling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace graph_common {

const char* const kSampleCapMessage =
    "Слишком широкий промежуток: у функции может быть не более 20000 значений аргумента.";

SampleCapExceeded::SampleCapExceeded() : runtime::Exception(kSampleCapMessage) {}

int countArguments(double start, double end, double step, int limit) {
    int n = 0;
    // The limit also ends the loop when x + step equals x.
    for (double x = start; x < end && n <= limit; x += step)
        ++n;
    return n;
}

std::optional<int> argumentsBoundWithin(double start, double end, double step, int cap) {
    // Written as !(step > 0) so that a NaN step is refused too.
    if (!(step > 0) || !std::isfinite(start) || !std::isfinite(end)) return std::nullopt;
    const double span = (end - start) / step;
    // Each addition is off by at most half an ulp of |x| <= 2 * magnitude; over cap additions
    // that stays below a quarter step, so the count is at most the span in steps plus two.
    const double magnitude = std::max({std::abs(start), std::abs(end), step});
    const double drift = cap * 2 * magnitude * std::numeric_limits<double>::epsilon();
    if (span + 2 > cap || drift >= step / 4) return std::nullopt;
    // For -5 … 5 with step 0.001 the span is 10000 and the bound 10002.
    return span > 0 ? static_cast<int>(span) + 2 : 0;
}

int checkedArgumentCount(double start, double end, double step, int cap) {
    if (const auto bound = argumentsBoundWithin(start, end, step, cap)) return *bound;
    const int n = countArguments(start, end, step, cap);
    if (n > cap) throw SampleCapExceeded();
    return n;
}

bool exceedsSampleCap(double start, double end, double step, int cap) {
    return !argumentsBoundWithin(start, end, step, cap) &&
           countArguments(start, end, step, cap) > cap;
}

Samples sampleFunction(const std::function<double(double)>& f, double start, double end,
                       double step, int cap) {
    Samples s;
    // n may exceed the real count, so it serves only as capacity.
    const int n = checkedArgumentCount(start, end, step, cap);
    s.x.reserve(static_cast<std::size_t>(n));
    s.y.reserve(static_cast<std::size_t>(n));
    forEachArgument(start, end, step, [&](int, double x) {
        s.y.push_back(f(x));
        s.x.push_back(x);
    });
    return s;
}

} // namespace graph_common
