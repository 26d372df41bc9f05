#pragma once
// A rectangle in a window's layout pixels: left, top, width, height. A negative width or
// height stands for the rectangle that ends at (left, top), as mirrored images are placed.
namespace runtime {

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace runtime
