#pragma once
// The laboratory's lens: the bench geometry moved to this window's frame (centre 512, axis
// 384), circles 1.4·R apart, and the model focal length kept hidden from the pupil.
#include "lens_optics/logic/LensGeometry.h"

#include <optional>
#include <vector>

namespace lens_optics::lab {

// Lens centre and main optical axis of the laboratory; one pixel is one millimetre.
inline constexpr int CentreX = 512;
inline constexpr int AxisY = 384;
// The radius the pupil may type, in millimetres.
inline constexpr int MinRadius = 40;
inline constexpr int MaxRadius = 150;
// y of the focal letters' top edge.
inline constexpr int FocalLetterY = AxisY + 10;

// Distance between the circle centres, Round(1.4·R), and its half e = Round(D / 2).
int centreDistance(int radius);
int halfCentreDistance(int radius);

// Step k's points (1..400) on both circles, in the laboratory's frame.
CirclePair circlePoints(int radius, int k);
std::vector<CirclePair> circleWalk(int radius);
// The rows of the converging lens body in drawing order.
std::vector<LensRow> lensRows(int radius);

// The strokes that redraw the lens body: each row drawn as three segments at y, y + 1 and
// y + 2. All are centred on the lens, so on each line only the widest one shows; the others
// (and the rows the walk draws twice) lie inside it and are left out.
struct Stroke {
    int y = 0;
    int fromX = 0;
    int toX = 0;
    friend bool operator==(const Stroke&, const Stroke&) = default;
};
std::vector<Stroke> lensBodyStrokes(const std::vector<LensRow>& rows);

// F = Round(R / ((n − 1)·2)) for item 0 (glass) or 1 (diamond); none for any other item.
std::optional<int> modelFocalLength(int radius, int materialItem);

// The four red circles and the letters of F and 2F around this window's lens centre.
FocalMarks focalMarks(int focalLength);

} // namespace lens_optics::lab
