#pragma once
// Drawing steps shared by the lens benches: circles, lens rows, focal marks, animated lines
// and ray strokes, on either layer (the window's overlay or the background picture's bitmap).
#include "lens_optics/logic/LensGeometry.h"
#include "lens_optics/logic/RayStrokes.h"
#include "ui_kit/Canvas.h"

#include <QColor>

namespace lens_optics {

inline const QColor LensBodyColor{160, 216, 255};
inline const QColor CircleColor{128, 128, 128};
inline const QColor RayColor{0, 0, 255};

// Variants of the lens repaint into the background: red focal circles and letters, letters
// only, or the bare rows.
enum class LensRepaint { WithMarks, Plain, Bare };

// The two circles of the build as single pixels of one colour, no pauses.
void plotCircles(kit::Canvas& canvas, LensKind kind, int radius, const QColor& color);
// The four red focal circles (white inside) and the letters F, F, 2F, 2F at `letterY`.
void drawFocalMarks(kit::Canvas& canvas, int focalPx, int letterY);
void drawFocalLetters(kit::Canvas& canvas, int focalPx, int letterY);
// The lens body again, in one loop over the circle walk with no pauses: per step the marks or
// letters of the variant, then three rows of width 4 at y, y + 1 and y + 2.
void repaintLens(kit::Canvas& canvas, LensKind kind, int radius, int focalPx, LensRepaint variant);
// A chain of `segments` equal steps from `from`, each a line from the pen position, with a
// pause after each.
void animateLine(kit::Canvas& canvas, Point from, int stepX, int stepY, int segments, int pauseMs);
// A ray stroke with the current pen: a line to each step's end, pausing after each.
void drawStroke(kit::Canvas& canvas, const Stroke& stroke, int pauseMs);
// The blue 1-pixel pen of the rays, solid or dotted (the backward extensions).
void setRayPen(kit::Canvas& canvas, kit::PenStyle style = kit::PenStyle::Solid);

} // namespace lens_optics
