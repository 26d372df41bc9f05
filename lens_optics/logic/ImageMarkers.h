#pragma once
// Where an image marker goes: the object's size scaled by d′ / d (negative for a virtual image,
// so the control is drawn in the rectangle ending at its stored top-left point), centred on the
// image point (LensX + d′, AxisY + h′).
#include "runtime/Bounds.h"

namespace lens_optics {

using Bounds = runtime::Bounds;

// Each side round(side·d′ / d); stored top = AxisY + h′ − round(height / 2), stored left =
// LensX + d′ − round(width / 2).
Bounds imageMarker(int objectWidth, int objectHeight, int d, int dPrime, int hPrime);
// The guided construction's marker: round(5·d′ / d) square with its top-left corner on the
// image point.
Bounds guidedPointMarker(int d, int dPrime, int hPrime);
// Raises each side smaller than `minSide` to it, keeping the top-left corner.
Bounds raiseSmallSides(Bounds b, int minSide = 4);
// Raises each side smaller than `minSide` to it, keeping the centre (for positive sides): a
// marker the size rule makes a few pixels wide still shows as a dot where the rule puts it.
Bounds raiseSmallSidesAboutCentre(Bounds b, int minSide);

} // namespace lens_optics
