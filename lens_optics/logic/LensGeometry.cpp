/*
 * Turns a lens kind and a radius into whole-pixel shapes around LensX and AxisY, keeping no state
 * between calls. The halved centre distance places the two circles, the walk round them yields
 * point pairs, and the pairs that pass the lens test become rows, from which the symbol's height
 * follows. A separate path leads from the refractive index to the focal length and the marks of
 * the foci.
 */
#include "lens_optics/logic/LensGeometry.h"

#include "runtime/Round.h"

#include <cmath>

namespace lens_optics {

using runtime::Round;

int centreDistance(LensKind kind, int radius) {
    return Round((kind == LensKind::Converging ? 1.2 : 2.5) * radius);
}

int halfCentreDistance(LensKind kind, int radius) {
    return Round(centreDistance(kind, radius) / 2.0);
}

CirclePair circlePoints(int radius, int halfDistance, int k) {
    const double t = k / 40.0;
    const int c = Round(radius * std::cos(t));
    const int s = Round(radius * std::sin(t));
    // c is added on the left circle and subtracted on the right one, so the two points mirror each
    // other about LensX.
    return {{LensX - halfDistance + c, AxisY + s}, {LensX + halfDistance - c, AxisY + s}};
}

std::vector<CirclePair> circleWalk(LensKind kind, int radius) {
    const int e = halfCentreDistance(kind, radius);
    std::vector<CirclePair> walk;
    walk.reserve(CircleSteps);
    for (int k = 1; k <= CircleSteps; ++k)
        walk.push_back(circlePoints(radius, e, k));
    return walk;
}

bool rowInLens(LensKind kind, int radius, const CirclePair& pair) {
    // Holds when c ≥ e: R = 100 gives e = 60, so c = 61 is kept and c = 59 dropped.
    if (kind == LensKind::Converging) return pair.right.x <= pair.left.x;
    return pair.left.x > LensX - radius && pair.right.x < LensX + radius;
}

std::vector<LensRow> lensRows(LensKind kind, int radius) {
    const int e = halfCentreDistance(kind, radius);
    std::vector<LensRow> rows;
    for (int k = 1; k <= CircleSteps; ++k) {
        const CirclePair pair = circlePoints(radius, e, k);
        if (rowInLens(kind, radius, pair))
            rows.push_back({k, pair.left.y, pair.right.x, pair.left.x});
    }
    return rows;
}

int lensSymbolHeight(const std::vector<LensRow>& rows) {
    if (rows.empty()) return 0;
    // Relies on walk order, not on sorted y. For a converging R = 100 the first row lies 2 pixels
    // below the axis and the last, on the second turn, 79 below it: 77 · 2.15 gives 166.
    return Round((rows.back().y - rows.front().y) * 2.15);
}

int lensSymbolTop(int symbolHeight) {
    return AxisY - Round(symbolHeight / 2.0);
}

std::optional<double> refractiveIndex(int itemIndex) {
    if (itemIndex == 0) return 1.6;
    if (itemIndex == 1) return 2.2;
    return std::nullopt;
}

int focalLengthMm(int radius, double refractiveIndex) {
    // An index of 1 would make this divisor zero. Diamond with R = 30 gives p = 25, then 12.5,
    // which rounds to the even 12.
    const double k = (refractiveIndex - 1) * 2;
    const int p = Round(2 * radius / k);
    return Round(p / 2.0);
}

FocalMarks focalMarks(int focalPx) {
    FocalMarks m;
    m.circleX = {LensX - focalPx, LensX + focalPx, LensX - 2 * focalPx, LensX + 2 * focalPx + 5};
    m.letters = {{{"F", LensX + focalPx},
                  {"F", LensX - focalPx},
                  {"2F", LensX + 2 * focalPx},
                  {"2F", LensX - 2 * focalPx}}};
    return m;
}

} // namespace lens_optics
