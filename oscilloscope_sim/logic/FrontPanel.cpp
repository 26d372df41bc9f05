/*
 * Turns the colour slider's Left into a pen colour in two steps, leaving components out of range
 * until the final wrap.
 */
#include "oscilloscope_sim/logic/FrontPanel.h"

namespace oscilloscope_sim {

TraceComponents colourSliderComponents(int left) {
    const int n = left - 889;
    return {255 - 3 * n, 255 - 7 * n, 255 - n};
}

Rgb traceColour(const TraceComponents& c) {
    // Going through unsigned keeps the wrap defined below zero: at Left 926 green is 255 − 259 =
    // −4 and becomes 252.
    const auto low8 = [](int v) { return static_cast<int>(static_cast<std::uint32_t>(v) & 0xFFu); };
    return {low8(c.red), low8(c.green), low8(c.blue)};
}

} // namespace oscilloscope_sim
