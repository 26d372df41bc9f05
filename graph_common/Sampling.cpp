#include "graph_common/Sampling.h"

namespace graph_common {

const char* const kSampleCapMessage =
    "Слишком широкий промежуток: у функции может быть не более 20000 значений аргумента.";

SampleCapExceeded::SampleCapExceeded() : runtime::Exception(kSampleCapMessage) {}

int countArguments(double start, double end, double step, int limit) {
    int n = 0;
    for (double x = start; x < end && n <= limit; x += step)
        ++n;
    return n;
}

bool exceedsSampleCap(double start, double end, double step, int cap) {
    return countArguments(start, end, step, cap) > cap;
}

Samples sampleFunction(const std::function<double(double)>& f, double start, double end,
                       double step, int cap) {
    Samples s;
    const int n = countArguments(start, end, step, cap);
    if (n > cap) throw SampleCapExceeded();
    s.x.reserve(static_cast<std::size_t>(n));
    s.y.reserve(static_cast<std::size_t>(n));
    forEachArgument(start, end, step, [&](int, double x) {
        s.y.push_back(f(x));
        s.x.push_back(x);
    });
    return s;
}

} // namespace graph_common
