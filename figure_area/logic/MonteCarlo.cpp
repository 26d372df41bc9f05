/*
 * Estimates an area from the share of random points that fall between two functions. The passes
 * work on one MonteCarlo object: setLimits comes first, then rangePass finds the rectangle's
 * height, and runPoints throws the points that countHits tests. A pass starts from values left at
 * index 1 by the one before, so the order of calls changes the results. The share is finally
 * scaled by the rectangle's area.
 */
#include "figure_area/logic/MonteCarlo.h"

#include "runtime/Random.h"

#include <algorithm>
#include <cmath>

namespace figure_area {

MonteCarlo::MonteCarlo()
    : randomX(kMaxPoints + 1), randomY(kMaxPoints + 1), randomF1(kMaxPoints + 1),
      randomF2(kMaxPoints + 1) {}

void setLimits(MonteCarlo& m, double left, double right) {
    m.fillLeft = left;
    m.fillRight = right;
    m.rectWidth = right - left;
}

namespace {

// One point: random x between the limits, random y in the current rectangle, both values,
// then the extremes and the rectangle follow.
void throwPoints(MonteCarlo& m, int count, const Function& f1, const Function& f2) {
    count = std::min(count, kMaxPoints);
    for (int p = 1; p <= count; ++p) {
        m.randomX[p] = m.fillLeft + runtime::Random::real() * (m.fillRight - m.fillLeft);
        // The rectangle here is the one left by the earlier points; this point's own function
        // values widen it only for the next.
        m.randomY[p] = m.rectBottom + runtime::Random::real() * (m.rectTop - m.rectBottom);
        m.randomF1[p] = f1(m.randomX[p]);
        m.randomF2[p] = f2(m.randomX[p]);
        // Set after both evaluations, so a function that throws at point p leaves the count at p −
        // 1.
        m.pointCount = p;
        m.funcMax1 = std::max(m.funcMax1, m.randomF1[p]);
        m.funcMax2 = std::max(m.funcMax2, m.randomF2[p]);
        m.funcMin1 = std::min(m.funcMin1, m.randomF1[p]);
        m.funcMin2 = std::min(m.funcMin2, m.randomF2[p]);
        m.rectBottom = std::min(m.funcMin1, m.funcMin2);
        m.rectTop = std::max(m.funcMax1, m.funcMax2);
    }
}

} // namespace

void rangePass(MonteCarlo& m, int count, const Function& f1, const Function& f2) {
    m.rectTop = 0;
    m.funcMax1 = m.funcMin1 = m.randomF1[1];
    m.funcMax2 = m.funcMin2 = m.randomF2[1];
    m.pointCount = 0;
    throwPoints(m, count, f1, f2);
}

void runPoints(MonteCarlo& m, int n, const Function& f1, const Function& f2) {
    m.rectTop = 0;
    m.funcMax1 = m.randomF1[1];
    m.funcMin1 = m.randomF2[1];
    m.pointCount = 0;
    throwPoints(m, n, f1, f2);
}

bool insideRectangle(const MonteCarlo& m, int p) {
    const double x = m.randomX[p], y = m.randomY[p];
    return m.fillLeft <= x && x <= m.fillRight && m.rectBottom <= y && y <= m.rectTop;
}

bool isHit(const MonteCarlo& m, int p) {
    const double y = m.randomY[p], a = m.randomF1[p], b = m.randomF2[p];
    return (a <= y && y <= b) || (b <= y && y <= a);
}

int countHits(const MonteCarlo& m, int n) {
    int hits = 0;
    for (int p = 1; p <= n; ++p)
        if (isHit(m, p)) ++hits;
    return hits;
}

double rectangleArea(double width, double top, double bottom) {
    const double area = width * (top - bottom);
    const double whole = std::nearbyint(area);
    return std::fabs(whole - area) < 0.001 ? whole : area;
}

double monteCarloArea(int hits, int n, double rectArea) {
    // The cast keeps the fraction: 500 hits of 1000 on an area of 2 give 1, where integer division
    // would give 0. n must not be 0.
    return static_cast<double>(hits) / n * rectArea;
}

bool pointCountAccepted(int n) {
    return n >= 1 && n <= kMaxPoints;
}

} // namespace figure_area
