/*
 * Turns x values into sample numbers and cuts the span between two limits into index ranges.
 * sampleIndex can give numbers outside the stored samples, as when a limit lies left of the start,
 * so a range has to pass through storedRange before it indexes the arrays. The colours come from
 * the shared random generator, so the order of the draws decides them.
 */
#include "figure_area/logic/Hatching.h"

#include "runtime/Random.h"
#include "runtime/Round.h"

#include <algorithm>

namespace figure_area {

int sampleIndex(double x, double argStart, double step) {
    return runtime::Round((x - argStart) / step);
}

double markerValue(int left) {
    return (10.0 * left - 8250) / 500;
}

IndexRange storedRange(int first, int last, int count) {
    return {std::max(first, 1), std::min(last, count)};
}

std::vector<IndexRange> partRanges(const std::vector<double>& crossings, double left, double right,
                                   double argStart, double step) {
    std::vector<int> inner;
    for (double c : crossings)
        if (!(left > c) && !(right < c)) inner.push_back(sampleIndex(c, argStart, step));
    const int first = sampleIndex(left, argStart, step);
    const int last = sampleIndex(right, argStart, step);
    if (inner.empty()) return {{first, last}};
    // Neighbouring parts share the index of their crossing; the crossings must be ascending, or a
    // part would run backwards.
    std::vector<IndexRange> parts{{first, inner.front()}};
    for (std::size_t j = 0; j + 1 < inner.size(); ++j)
        parts.push_back({inner[j], inner[j + 1]});
    parts.push_back({inner.back(), last});
    return parts;
}

Rgb hatchColour(int indexLeft, int indexRight, int indexSpan) {
    Rgb c;
    c.blue = runtime::Random::below(indexSpan) % 256;
    c.green = runtime::Random::below(indexRight) % 256;
    c.red = runtime::Random::below(indexLeft) % 256;
    return c;
}

Rgb rectangleColumnColour() {
    Rgb c;
    c.blue = runtime::Random::below(130);
    c.green = runtime::Random::below(200);
    c.red = runtime::Random::below(120);
    return c;
}

} // namespace figure_area
