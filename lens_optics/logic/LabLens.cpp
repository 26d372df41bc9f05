/*
 * Adapts the shared bench geometry to the laboratory: it calls the lens_optics functions and
 * shifts their points to this window's centre and axis. Steps of the circle walk become lens rows,
 * and lensBodyStrokes reduces those rows to one stroke per pixel line. Several functions and
 * constants share a name with their bench counterparts, so the lens_optics:: qualifier decides
 * which is meant.
 */
#include "lens_optics/logic/LabLens.h"

#include "runtime/Round.h"

#include <map>

namespace lens_optics::lab {

using runtime::Round;

namespace {
// The bench functions work around (LensX, AxisY); the laboratory lies this far from it.
constexpr int ShiftX = CentreX - lens_optics::LensX;
constexpr int ShiftY = AxisY - lens_optics::AxisY;

Point shifted(Point p) {
    return {p.x + ShiftX, p.y + ShiftY};
}
} // namespace

int centreDistance(int radius) {
    return Round(1.4 * radius);
}

int halfCentreDistance(int radius) {
    // Halves the already rounded distance: radius 45 gives 63, then 32.
    return Round(centreDistance(radius) / 2.0);
}

CirclePair circlePoints(int radius, int k) {
    const CirclePair bench = lens_optics::circlePoints(radius, halfCentreDistance(radius), k);
    return {shifted(bench.left), shifted(bench.right)};
}

std::vector<CirclePair> circleWalk(int radius) {
    std::vector<CirclePair> walk;
    walk.reserve(CircleSteps);
    for (int k = 1; k <= CircleSteps; ++k)
        walk.push_back(circlePoints(radius, k));
    return walk;
}

std::vector<LensRow> lensRows(int radius) {
    std::vector<LensRow> rows;
    for (int k = 1; k <= CircleSteps; ++k) {
        const CirclePair pair = circlePoints(radius, k);
        // The centres are less than 2·R apart, so the circles overlap and the right circle bounds
        // the body on the left. Hence the row runs from pair.right.x to pair.left.x.
        if (rowInLens(LensKind::Converging, radius, pair))
            rows.push_back({k, pair.left.y, pair.right.x, pair.left.x});
    }
    return rows;
}

std::vector<Stroke> lensBodyStrokes(const std::vector<LensRow>& rows) {
    std::map<int, Stroke> widest;
    for (const LensRow& r : rows)
        for (int dy = 0; dy < 3; ++dy) {
            const Stroke s{r.y + dy, r.fromX, r.toX};
            auto [it, added] = widest.try_emplace(s.y, s);
            if (!added && s.toX - s.fromX > it->second.toX - it->second.fromX) it->second = s;
        }
    std::vector<Stroke> strokes;
    strokes.reserve(widest.size());
    // The map is ordered by y, so the strokes come out from top to bottom.
    for (const auto& [y, s] : widest)
        strokes.push_back(s);
    return strokes;
}

std::optional<int> modelFocalLength(int radius, int materialItem) {
    const std::optional<double> n = refractiveIndex(materialItem);
    if (!n) return std::nullopt;
    const double k = (*n - 1) * 2;
    // An index of 1.5 would make k = 1 and the focal length equal to the radius.
    return Round(radius / k);
}

FocalMarks focalMarks(int focalLength) {
    FocalMarks marks = lens_optics::focalMarks(focalLength);
    for (int& x : marks.circleX)
        x += ShiftX;
    for (FocalLetter& l : marks.letters)
        l.x += ShiftX;
    return marks;
}

} // namespace lens_optics::lab
