#pragma once
// The lamp and its image in the laboratory: the distances of the thin-lens formula, the
// table's texts, where the screen must stand for a sharp image and where the images lie.
#include "runtime/Bounds.h"

#include <optional>
#include <string>

namespace lens_optics::lab {

// The lamp picture: its size, the x of its foot inside it, and the farthest it may go right:
// its foot one millimetre before the lens centre (d = 1), never on or beyond it.
inline constexpr int LampWidth = 49;
inline constexpr int LampHeight = 137;
inline constexpr int LampFootX = 24;
inline constexpr int LampMaxLeft = 487;
inline constexpr int LampStartLeft = 104;
// The lamp's Left kept between the window's left edge and LampMaxLeft.
int limitLampLeft(int left);

// d = 512 − lamp x, with the lamp x at its foot.
int objectDistance(int lampLeft);

enum class ImageKind {
    None,     // the lamp stands in the lens (d <= 0): no image
    Infinite, // the lamp in the focus (d = F): the rays leave parallel
    Real,     // d > F: inverted, behind the lens
    Virtual,  // 0 < d < F: upright, in front of the lens (f < 0)
};

struct LampImage {
    ImageKind kind = ImageKind::None;
    int d = 0;
    int f = 0; // Round(d·F / (d − F)), for real and virtual images
    int H = 0; // Round(h·f / d), negative for a virtual image
};
LampImage lampImage(int d, int focalLength, int lampHeight = LampHeight);

// The table's texts for f and H: the number, "∞" in the focus, empty without an image.
std::string imageDistanceText(const LampImage& image);
std::string imageHeightText(const LampImage& image);

// A real image is sharp when the screen's axis lies within 2 pixels of 512 + f.
bool isSharp(const LampImage& image, int focalLength, int screenAxisLeft);

// The screen: the right half sits 144 pixels right of the left half, the axis 128.
inline constexpr int ScreenRightHalfOffset = 144;
inline constexpr int ScreenAxisOffset = 128;
inline constexpr int ScreenHalfWidth = 145;
// The screen's left half's Left, kept so that both halves lie wholly on a bench that wide.
int limitScreenLeft(int left, int benchWidth);
// Whether the screen, kept on that bench, can stand where the lamp's image is sharp.
bool sharpImageReachable(const LampImage& image, int focalLength, int benchWidth);
// The reading of the screen's distance: right half's Left − 512 − 18 (the axis x − 514).
int screenReading(int rightHalfLeft);

using Bounds = runtime::Bounds;
// The bright inverted bulb hanging below the axis, centred on the screen's axis.
Bounds realImageBounds(const LampImage& image, int screenAxisLeft, int lampHeight = LampHeight);
// The pale upright bulb standing on the axis at 512 + f, |f| / d times the lamp (`whole`), and
// the part of it that lies on the bench (`shown`); none when no part of it does.
struct VirtualImageView {
    Bounds whole;
    Bounds shown;
    bool clipped() const { return whole != shown; }
};
std::optional<VirtualImageView> virtualImageView(const LampImage& image, const Bounds& bench,
                                                 int lampHeight = LampHeight);

} // namespace lens_optics::lab
