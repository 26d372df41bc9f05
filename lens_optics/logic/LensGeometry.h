#pragma once
// Geometry of the two lens benches: the frame, the two circles whose overlap (converging)
// or gap (diverging) is the lens, its rows, the focal length and the marks of the foci.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace lens_optics {

// x of the lens centre and of the axis of symmetry; y of the main optical axis.
inline constexpr int LensX = 511;
inline constexpr int AxisY = 376;
// Steps of the circle walk: t = k / 40 for k = 1..400, a bit more than one and a half turns.
inline constexpr int CircleSteps = 400;

enum class LensKind { Converging, Diverging };

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Distance between the circle centres: round(1.2·R) converging, round(2.5·R) diverging.
int centreDistance(LensKind kind, int radius);
// Half of it, e = round(centreDistance / 2): the centres lie at LensX ∓ e.
int halfCentreDistance(LensKind kind, int radius);

// The points of step k (1..400) on the left and on the right circle, both at one height.
struct CirclePair {
    Point left;
    Point right;
};
CirclePair circlePoints(int radius, int halfDistance, int k);
// Every step's pair in step order.
std::vector<CirclePair> circleWalk(LensKind kind, int radius);

// A row of the lens body: from the right-circle point to the left-circle point at height y.
struct LensRow {
    int k = 0;
    int y = 0;
    int fromX = 0;
    int toX = 0;
    friend bool operator==(const LensRow&, const LensRow&) = default;
};
// Whether step k's row belongs to the lens: overlap of the circles (converging) or the gap
// between them cut off at R on either side of the centre (diverging).
bool rowInLens(LensKind kind, int radius, const CirclePair& pair);
// The rows of the lens in drawing order (k ascending); rows repeat where the walk turns again.
std::vector<LensRow> lensRows(LensKind kind, int radius);

// The lens symbol (a vertical line with arrowheads) spans the first and last filled rows of
// the build, stretched by 2.15; its top lies half its height above the axis.
int lensSymbolHeight(const std::vector<LensRow>& rows);
int lensSymbolTop(int symbolHeight);

// Refractive index of the material box's item: 0 glass 1.6, 1 diamond 2.2, else none.
std::optional<double> refractiveIndex(int itemIndex);
// Focal length in whole millimetres, computed in pixels (2 per millimetre) and halved, each
// step rounded half to even as the bench shows it (diamond R = 33 gives 14, glass R = 33 28).
int focalLengthMm(int radius, double refractiveIndex);
// The focal distance used for drawing: two pixels per millimetre.
inline int focalPx(int focalLengthMm) {
    return 2 * focalLengthMm;
}

// The four red circles of F and 2F on both sides (the right 2F one 5 pixels further out) and
// the four letters with their left edges.
struct FocalLetter {
    std::string text;
    int x = 0;
};
struct FocalMarks {
    std::array<int, 4> circleX{}; // centres on the axis
    std::array<FocalLetter, 4> letters;
};
FocalMarks focalMarks(int focalPx);
// A mark's circle: a 6 × 6 box centred on (x, AxisY), right and bottom excluded.
inline constexpr int FocalMarkHalf = 3;
// y of the letters' top edge: background and converging overlay marks, diverging overlay marks.
inline constexpr int FocalLetterY = AxisY + 5;
inline constexpr int DivergingOverlayLetterY = AxisY + 8;

} // namespace lens_optics
