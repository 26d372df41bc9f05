/*
 * Works out where the lamp's image falls, whether the screen can catch it, and which rectangles to
 * draw. A lamp position goes through objectDistance into lampImage, and the resulting LampImage
 * feeds the texts, the sharpness tests and the drawing bounds. Its kind decides which fields mean
 * anything: f and H stay 0 for None and Infinite, so the functions that need a distance test kind
 * or rely on the caller having done so.
 */
#include "lens_optics/logic/LabImage.h"

#include "lens_optics/logic/LabLens.h"
#include "runtime/NumberText.h"
#include "runtime/Round.h"

#include <algorithm>
#include <cstdlib>

namespace lens_optics::lab {

using runtime::Round;

int objectDistance(int lampLeft) {
    return CentreX - (lampLeft + LampFootX);
}

LampImage lampImage(int d, int focalLength, int lampHeight) {
    LampImage image;
    image.d = d;
    if (d <= 0) return image;
    // Must come before the formula, whose divisor d - focalLength would be zero.
    if (d == focalLength) {
        image.kind = ImageKind::Infinite;
        return image;
    }
    image.kind = d > focalLength ? ImageKind::Real : ImageKind::Virtual;
    // With F = 100, d = 384 gives f = 135 and H = 48; d = 50 gives f = -100 and H = -274.
    image.f = Round(double(d) * focalLength / (d - focalLength));
    image.H = Round(double(lampHeight) * image.f / d);
    return image;
}

namespace {
std::string quantityText(const LampImage& image, int value) {
    switch (image.kind) {
    case ImageKind::None:
        return "";
    case ImageKind::Infinite:
        return "∞";
    default:
        return runtime::IntToStr(value);
    }
}
} // namespace

std::string imageDistanceText(const LampImage& image) {
    return quantityText(image, image.f);
}
std::string imageHeightText(const LampImage& image) {
    return quantityText(image, image.H);
}

bool isSharp(const LampImage& image, int focalLength, int screenAxisLeft) {
    if (image.kind != ImageKind::Real || image.d <= focalLength) return false;
    const int imageX = CentreX + image.f;
    // Both comparisons are strict, so an axis at 600 accepts imageX from 598 to 602.
    return screenAxisLeft - 3 < imageX && imageX < screenAxisLeft + 3;
}

int limitLampLeft(int left) {
    return std::clamp(left, 0, LampMaxLeft);
}

int limitScreenLeft(int left, int benchWidth) {
    // std::clamp needs an upper bound of at least 0, so benchWidth must be 289 or more. A bench of
    // 1024 allows left up to 735.
    return std::clamp(left, 0, benchWidth - ScreenRightHalfOffset - ScreenHalfWidth);
}

bool sharpImageReachable(const LampImage& image, int focalLength, int benchWidth) {
    if (image.kind != ImageKind::Real || image.d <= focalLength) return false;
    // The axis may stand up to 2 pixels either side of the image.
    const int imageX = CentreX + image.f;
    const int nearestAxis = ScreenAxisOffset;
    // Passing benchWidth as the position makes the clamp return the rightmost allowed left; for
    // 1024 the axis can reach 735 + 128 = 863.
    const int farthestAxis = limitScreenLeft(benchWidth, benchWidth) + ScreenAxisOffset;
    return imageX + 2 >= nearestAxis && imageX - 2 <= farthestAxis;
}

int screenReading(int rightHalfLeft) {
    return rightHalfLeft - CentreX - 18;
}

Bounds realImageBounds(const LampImage& image, int screenAxisLeft, int lampHeight) {
    Bounds b;
    b.height = Round(double(lampHeight) * image.f / image.d);
    b.width = Round(double(LampWidth) * image.f / image.d);
    b.top = AxisY;
    // Centred on the screen's axis, not on CentreX + image.f, so the picture follows the screen.
    b.left = screenAxisLeft - Round(b.width / 2.0);
    return b;
}

std::optional<VirtualImageView> virtualImageView(const LampImage& image, const Bounds& bench,
                                                 int lampHeight) {
    if (image.kind != ImageKind::Virtual) return std::nullopt;
    // The absolute value keeps the sizes positive, so the rectangle has an ordinary top-left
    // corner. For d = 50 and f = -100 the height is 274 and top is 110.
    const int distance = std::abs(image.f);
    Bounds b;
    b.height = Round(double(lampHeight) * distance / image.d);
    b.width = Round(double(LampWidth) * distance / image.d);
    b.top = AxisY - b.height;
    b.left = CentreX + image.f - Round(b.width / 2.0);
    // Intersects the picture with the bench; touching edges leave no area and count as not
    // visible.
    const int left = std::max(b.left, bench.left);
    const int top = std::max(b.top, bench.top);
    const int right = std::min(b.left + b.width, bench.left + bench.width);
    const int bottom = std::min(b.top + b.height, bench.top + bench.height);
    if (right <= left || bottom <= top) return std::nullopt;
    return VirtualImageView{b, {left, top, right - left, bottom - top}};
}

} // namespace lens_optics::lab
