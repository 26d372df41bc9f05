/*
 * Computes the lamp circuit's readings, slider limits and glow colour from control positions.
 * Voltages and currents pass through their displayed text, so later arithmetic uses the number the
 * user sees.
 */
#include "oscilloscope_sim/logic/LampCircuit.h"

#include "runtime/NumberText.h"

namespace oscilloscope_sim {

ShownValue shown(double value) {
    ShownValue s;
    s.text = runtime::FloatToStr(value);
    s.value = runtime::StrToFloat(s.text);
    return s;
}

KnobReading knobReading(int top) {
    double voltage = 0, current = 0;
    // A top at or below the track's bottom (465 or more) runs no round and reads zero.
    for (int p = VoltageKnob.maxLeft; p > top; --p) {
        voltage += 0.31;
        current += 0.031;
    }
    return {shown(voltage), shown(current)};
}

int rheostatSliderCut(int left, int leftTerminalLeft, int rightTerminalLeft) {
    if (left > rightTerminalLeft - 50) left = rightTerminalLeft - 50;
    // Applied last, so the left bound wins when the terminals are under 82 pixels apart: at 100
    // and 150 the result is 132.
    if (left < leftTerminalLeft + 32) left = leftTerminalLeft + 32;
    return left;
}

ShownValue rheostatVoltage(int sliderLeft, int leftTerminalLeft, double sourceVoltage) {
    return shown((sliderLeft - (leftTerminalLeft + 32)) * sourceVoltage / 260);
}

std::optional<Rgb> glowColour(int offset) {
    struct Band {
        int last, red, green;
    };
    static constexpr Band bands[] = {
        {45, 0, 128},    {60, 20, 140},   {75, 40, 152},   {90, 60, 164},   {105, 80, 176},
        {120, 100, 188}, {135, 120, 200}, {145, 140, 212}, {155, 160, 220}, {165, 180, 228},
        {175, 190, 232}, {185, 200, 236}, {195, 210, 240}};
    if (offset < 32) return std::nullopt;
    // The first match wins, so the bands must stay in ascending order: offset 50 fails 45 and
    // takes the band ending at 60.
    for (const Band& b : bands)
        if (offset <= b.last) return Rgb{b.red, b.green, 255};
    return std::nullopt;
}

} // namespace oscilloscope_sim
