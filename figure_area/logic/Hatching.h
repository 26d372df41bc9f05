#pragma once
// The figure between the limits: sample indices of the limits, the ranges of samples to
// hatch (kept inside the stored samples), the parts between neighbouring crossing points,
// and the random hatching colour.
#include <vector>

namespace figure_area {

// index(x) = round((x − start) ÷ step), halves to even.
int sampleIndex(double x, double argStart, double step);

// The x value under the centre of the marker whose left edge is at `left`.
double markerValue(int left);

struct IndexRange {
    int first = 0;
    int last = -1;
    bool empty() const { return last < first; }
};

// The range first … last kept inside 1 … count (empty when nothing of it is stored).
IndexRange storedRange(int first, int last, int count);

// Index ranges of the parts of the figure between the limits, split at the crossing points
// that lie between them (limits included). With no crossing between the limits the whole
// figure is one part.
std::vector<IndexRange> partRanges(const std::vector<double>& crossings, double left, double right,
                                   double argStart, double step);

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

// Red below the left index, green below the right index, blue below their distance (low
// bytes), drawn from the program's generator in the order blue, green, red.
Rgb hatchColour(int indexLeft, int indexRight, int indexSpan);

// The colour of a column of the multicoloured rectangle: below 120, 200 and 130.
Rgb rectangleColumnColour();

} // namespace figure_area
