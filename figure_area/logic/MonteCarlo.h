#pragma once
// Monte Carlo area: random points thrown into a rectangle that grows to enclose both
// graphs between the limits; the hits lie between the graphs, bounds included.
#include "figure_area/logic/ZeroedVector.h"

#include <functional>

namespace figure_area {

inline constexpr int kMaxPoints = 20000;

using Function = std::function<double(double)>;

struct MonteCarlo {
    MonteCarlo();
    double fillLeft = 0, fillRight = 0;
    double rectTop = 0, rectBottom = 0;
    double funcMax1 = 0, funcMin1 = 0, funcMax2 = 0, funcMin2 = 0;
    double rectWidth = 0;
    // Points of the last pass, indexed from 1; they survive between runs.
    ZeroedVector<double> randomX, randomY, randomF1, randomF2;
    // Number of points the last pass stored.
    int pointCount = 0;
};

// The limits of the figure: left, right and the width.
void setLimits(MonteCarlo& m, double left, double right);

// Range pass before the first run: the rectangle's top from 0, its bottom where it was,
// extremes from the stored first point, then `count` points (at most the capacity).
void rangePass(MonteCarlo& m, int count, const Function& f1, const Function& f2);

// The points of a run: the top from 0, the extremes of function 1 restarted from the
// stored first point, those of function 2 and the bottom continued; then n points.
void runPoints(MonteCarlo& m, int n, const Function& f1, const Function& f2);

// Point p lies in the rectangle (bounds included).
bool insideRectangle(const MonteCarlo& m, int p);
// Point p lies between the two graphs (bounds included, either order).
bool isHit(const MonteCarlo& m, int p);
int countHits(const MonteCarlo& m, int n);

// Width × height, replaced by the whole number when within 0.001 of it.
double rectangleArea(double width, double top, double bottom);

// The share of hits times the rectangle's area.
double monteCarloArea(int hits, int n, double rectArea);

// The number of points typed by the pupil is accepted.
bool pointCountAccepted(int n);

} // namespace figure_area
