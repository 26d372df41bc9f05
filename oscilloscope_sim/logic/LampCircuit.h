#pragma once
// The lamp circuit's rules without widgets: the source's voltage knob, the rheostat's
// voltage divider and slider range, and the colour of the lamp's glow.
#include "oscilloscope_sim/logic/FrontPanel.h"

#include <optional>
#include <string>

namespace oscilloscope_sim {

// The voltage knob's track: its Top runs from 387 (top, highest voltage) to 465 (bottom, 0);
// the range's bounds are Tops here.
inline constexpr SliderRange VoltageKnob{387, 465};

// A real value as the meters and the stores write it (up to 15 significant digits, comma)
// and as it reads back from that text.
struct ShownValue {
    std::string text;
    double value = 0;
};
ShownValue shown(double value);

// What the voltmeter and the ammeter show for the knob at `top`: 0.31 V and 0.031 A added
// once per pixel above the bottom of the track, so the text equals the product
// ("3,1" at 455, "23,87" at 388, "24,18" and "2,418" at 387).
struct KnobReading {
    ShownValue voltage;
    ShownValue current;
};
KnobReading knobReading(int top);

// The rheostat's slider runs from its left terminal's Left + 32 to its right terminal's
// Left − 50; the upper bound is applied first.
int rheostatSliderCut(int left, int leftTerminalLeft, int rightTerminalLeft);

// Voltage across the rheostat: (s − (a + 32)) × U / 260 for the slider at Left s and the
// left terminal at Left a, as the store writes it.
ShownValue rheostatVoltage(int sliderLeft, int leftTerminalLeft, double sourceVoltage);

// The trace amplitudes of the lamp circuit: 3.5 pixels per volt.
inline constexpr double PixelsPerVolt = 3.5;

// Brush and pen colour of the glow for the slider at offset d = s − a from the left
// terminal: bands of 15 pixels from 32, of 10 pixels from 136 up to 195. Outside the
// table the glow keeps the colour it has.
std::optional<Rgb> glowColour(int offset);

} // namespace oscilloscope_sim
