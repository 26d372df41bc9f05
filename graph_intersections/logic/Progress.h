#pragma once
// The percentage shown while a function is tabulated: each function fills half of 100.

namespace graph_intersections {

// round(n / ((end − start) / step) · 50) + base; an interval so short that this would
// overflow shows base + 50 instead of failing.
int progressPercent(int n, double start, double end, double step, int base);

} // namespace graph_intersections
