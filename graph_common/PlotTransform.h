#pragma once
// From plot units to window pixels: 50 pixels per unit, y upwards, origin configurable.
// Rounding is to the nearest whole number, halves to even.

namespace graph_common {

inline constexpr int kPixelsPerUnit = 50;

// Rounds to a pixel, halves to even; values far off the window are clamped (the canvas clips them).
int roundPixel(double v);

// Real rounded to the nearest whole number, halves to even, without any range limit.
double roundHalfEven(double v);

struct PlotTransform {
    int originX = 0;
    int originY = 0;

    // round(50·x + originX + extra); extra = 1 gives the pixel right of a sample.
    int pixelX(double x, int extra = 0) const;
    // originY + extra − round(50·y); extra = 1 gives the pixel below a sample.
    int pixelY(double y, int extra = 0) const;
    // originX + round(50·x): the origin added after rounding (points, markers).
    int pixelXApart(double x) const;
    // round(originY − 50·y): the whole difference rounded at once.
    int pixelYWhole(double y) const;
};

// Origin at the centre of a picture: (round(width / 2) + left, round(height / 2) + top).
PlotTransform centredOn(int left, int top, int width, int height);

} // namespace graph_common
