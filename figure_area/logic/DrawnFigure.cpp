/*
 * Turns a stroke of picture points into an estimate of the area it encloses. Stroke gathers the
 * points in pixels and in axis units; splitStroke cuts them into two curves matched by index, and
 * drawnSums adds up the gaps between the curves and the height of the enclosing rectangle.
 * drawnArea scales the ratio of those sums by the given width and height. The arrays count from 1.
 */
#include "figure_area/logic/DrawnFigure.h"

#include "figure_area/logic/FillArea.h"
#include "runtime/Round.h"

#include <algorithm>
#include <cmath>

namespace figure_area {

// One unit is 50 pixels and the origin lies at pixel (830, 252): x = 880 gives 1. The picture's y
// grows downward, so y = 202 gives 1 as well.
double strokeUnitX(int x) {
    return (10.0 * x - 8300) / 500;
}
double strokeUnitY(int y) {
    return (2520 - 10.0 * y) / 500;
}

Stroke::Stroke()
    : x(kStrokeCapacity + 1), y(kStrokeCapacity + 1), px(kStrokeCapacity + 1),
      py(kStrokeCapacity + 1) {}

bool Stroke::add(int pictureX, int pictureY) {
    if (count >= kStrokeCapacity) return false;
    ++count;
    x[count] = strokeUnitX(pictureX);
    y[count] = strokeUnitY(pictureY);
    px[count] = pictureX;
    py[count] = pictureY;
    return true;
}

Extremes strokeExtremes(const Stroke& s) {
    Extremes e;
    if (s.count < 1) return e;
    e.minPX = e.maxPX = s.px[1];
    e.minPY = e.maxPY = s.py[1];
    e.minX = e.maxX = s.x[1];
    e.minY = e.maxY = s.y[1];
    for (int i = 2; i <= s.count; ++i) {
        e.minPX = std::min<double>(e.minPX, s.px[i]);
        e.maxPX = std::max<double>(e.maxPX, s.px[i]);
        e.minPY = std::min<double>(e.minPY, s.py[i]);
        e.maxPY = std::max<double>(e.maxPY, s.py[i]);
        e.minX = std::min(e.minX, s.x[i]);
        e.maxX = std::max(e.maxX, s.x[i]);
        e.minY = std::min(e.minY, s.y[i]);
        e.maxY = std::max(e.maxY, s.y[i]);
    }
    return e;
}

int halfCount(int n) {
    return runtime::Round(n / 2.0);
}
int quarterCount(int n) {
    return runtime::Round(n / 4.0);
}

Halves::Halves()
    : x1(kCurveCapacity + 1), f1(kCurveCapacity + 1), x2(kCurveCapacity + 1),
      f2(kCurveCapacity + 1), curve1Y(kCurveCapacity + 1), curve2Y(kCurveCapacity + 1) {}

Halves splitStroke(const Stroke& s) {
    Halves halves;
    const int n = s.count;
    const int h = halves.h = halfCount(n);
    halves.q = quarterCount(n);
    halves.secondCount = n - h;
    for (int i = 1; i <= h; ++i) {
        halves.f1[i] = s.py[i];
        halves.x1[i] = s.px[i];
        halves.curve1Y[i] = s.y[i];
    }
    // Index h of the second curve keeps point h when the second half is shorter.
    auto put = [&](int to, int from) {
        halves.f2[to] = s.py[from];
        halves.x2[to] = s.px[from];
        halves.curve2Y[to] = s.y[from];
    };
    // With n = 7 and h = 4 the second curve has only 3 points; drawnSums reads both curves up to
    // h, so index 4 must hold a real point.
    if (h >= 1 && n - h < h) put(h, h);
    for (int i = h + 1; i <= n; ++i)
        put(i - h, i);
    return halves;
}

bool strokeEnclosesArea(const Stroke& s, const Extremes& e) {
    // A flat stroke would make the rectangle sum in drawnSums zero and leave the ratio without a
    // base.
    return s.count >= 4 && e.maxY > e.minY;
}

DrawnSums drawnSums(const Halves& halves, const Extremes& e) {
    DrawnSums sums;
    for (int i = 1; i <= halves.h; ++i) {
        sums.rectPixels += e.maxY - e.minY;
        sums.figurePixels += std::fabs(halves.curve2Y[i] - halves.curve1Y[i]);
    }
    return sums;
}

double drawnArea(const DrawnSums& sums, double width, double height) {
    return pixelRatio(sums.figurePixels, sums.rectPixels) * width * height * 1.1;
}

} // namespace figure_area
