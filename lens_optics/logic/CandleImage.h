#pragma once
// The candle on the converging bench: its reference point (the flame tip on its buttons and on
// release, its middle while it is dragged), the stretched candle picture that is its image and
// the extra lines of a virtual image.
#include "lens_optics/logic/ConstructionLines.h"
#include "lens_optics/logic/ImageMarkers.h"

#include <string>

namespace lens_optics {

inline constexpr int CandleWidth = 19;
inline constexpr int CandleHeight = 106;
inline constexpr int CandleStartLeft = 224;
inline constexpr int CandleTop = 271; // its foot stands on the axis
// The candle is measured from its flame tip at left + 9: dragged against the lens it stops with
// the object distance 2, which the panel shows as 1 mm, never 0 nor the tip beyond the centre.
inline constexpr int CandleTipX = 9;
inline constexpr int CandleMaxLeft = LensX - CandleTipX - 2;

struct CandleReference {
    int x0 = 0;
    int h = 0;
    friend bool operator==(const CandleReference&, const CandleReference&) = default;
};
// The flame tip: x₀ = left + 9, h = AxisY − top.
CandleReference candleTip(int left, int top);
// The middle of the picture, for the live labels while dragging: x₀ = left + 5,
// h = AxisY − top − round(height / 2).
CandleReference candleMiddle(int left, int top, int height);

// The picture of the image: height round(106·d′ / d), width round(19·d′ / d), top AxisY; a real
// image hangs below the axis with its left at LensX + d′ − 5; a virtual one has negative sizes
// and its stored left at LensX + d′ − 4, so drawn turned it stands upright on the axis.
Bounds candleImage(const ConvergingImage& image);

// After the four rays of a virtual image: 20 more steps of the central ray behind the centre,
// 46 of the refracted ray, and the dotted backward lines to the virtual candle's tip.
struct VirtualCandleLines {
    Stroke centralOn;
    Stroke refractedOn;
    RayLine fromTip;  // candle tip (LensX − d, AxisY − h) to (LensX + d′, AxisY + h′)
    RayLine fromLens; // (LensX, AxisY − h) to (stored left, AxisY + height) of the image picture
};
inline constexpr int VirtualCandleCentralSteps = 20;
inline constexpr int VirtualCandleRefractedSteps = 46;
VirtualCandleLines virtualCandleLines(const ConvergingImage& image, const Bounds& picture);

// The image distance in pixels, as the finish of a guided construction shows it ("∞" at F).
std::string imageDistancePxText(const ConvergingImage& image);

} // namespace lens_optics
