#pragma once
// The figure drawn with the mouse: the stroke's points, its halves (the first half and the
// second half renumbered from 1, paired by order along the stroke), their extremes, the
// column sums and the area estimate.
#include "figure_area/logic/ZeroedVector.h"

namespace figure_area {

// The stroke store: a stroke that would grow past it stops recording, so each half always
// fits the 20000 places of a curve.
inline constexpr int kStrokeCapacity = 40000;
inline constexpr int kCurveCapacity = kStrokeCapacity / 2;

// Graph units of a point of the picture (pixels of the drawing picture).
double strokeUnitX(int x);
double strokeUnitY(int y);

struct Stroke {
    Stroke();
    int count = 0;
    // Indexed from 1: graph units and picture pixels.
    ZeroedVector<double> x, y;
    ZeroedVector<int> px, py;
    void clear() { count = 0; }
    // Records a point; false (and nothing recorded) when the store is full.
    bool add(int pictureX, int pictureY);
};

struct Extremes {
    double minPX = 0, maxPX = 0, minPY = 0, maxPY = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};
Extremes strokeExtremes(const Stroke& s);

// n points give h = round(n ÷ 2) and q = round(n ÷ 4), halves to even.
int halfCount(int n);
int quarterCount(int n);

struct Halves {
    Halves();
    int h = 0, q = 0;
    // Points of the second half (n − h).
    int secondCount = 0;
    // Indexed from 1: pixels (x, y) of the first half and of the second half, and heights.
    ZeroedVector<double> x1, f1, x2, f2, curve1Y, curve2Y;
};

// The first curve holds points 1 … h, the second points h+1 … n renumbered from 1; when the
// second is shorter, its index h keeps point h.
Halves splitStroke(const Stroke& s);

// A stroke too short or too flat to enclose an area.
bool strokeEnclosesArea(const Stroke& s, const Extremes& e);

struct DrawnSums {
    double rectPixels = 0;
    double figurePixels = 0;
};
// Σ(maxY − minY) and Σ|curve2 − curve1| over 1 … h, in graph units.
DrawnSums drawnSums(const Halves& halves, const Extremes& e);

// Mean pairwise height ÷ full height × width × height × 1.1.
double drawnArea(const DrawnSums& sums, double width, double height);

} // namespace figure_area
