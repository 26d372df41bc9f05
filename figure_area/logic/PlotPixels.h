#pragma once
// From graph units to window pixels: 50 pixels per unit, y upwards, origin configurable.

namespace figure_area {

inline constexpr int kPixelsPerUnit = 50;

// Nearest whole pixel, halves to even; values far off the window are clamped (the canvas
// clips them), so huge function values near a pole still plot.
int roundPixel(double v);

struct PlotOrigin {
    int x = 0;
    int y = 0;
    // round(50·x + origin x)
    int pixelX(double gx) const { return roundPixel(kPixelsPerUnit * gx + x); }
    // origin y − round(50·y), the pixel set on the canvas
    int pixelY(double gy) const { return y - roundPixel(kPixelsPerUnit * gy); }
    // round(origin y − 50·y), the pixel stored for hatching
    int pixelYWhole(double gy) const { return roundPixel(y - kPixelsPerUnit * gy); }
};

// Origins of the window: while the first formula is typed, and while plotting.
inline constexpr PlotOrigin kEntryOrigin{818, 378};
inline constexpr PlotOrigin kPlotOrigin{830, 252};

} // namespace figure_area
