#pragma once
// The generator experiments without widgets: the frequency knob, the traces of the three
// set-ups, the figure on the X input and the places of the two half-screen masks.
#include "oscilloscope_sim/logic/FrontPanel.h"
#include "oscilloscope_sim/logic/Sweep.h"

#include <vector>

namespace oscilloscope_sim {

// The generator's frequency knob runs along its track from Left 160 to 360.
inline constexpr SliderRange GeneratorKnob{160, 360};
// Generator frequency 1 … 201 from the knob's Left.
inline constexpr int generatorFrequencyAt(int left) {
    return left - 159;
}

// The generator alone on Y1: f = generator frequency, amplitude 2 × gain, step 0.05. The
// switch draws it from x = 906 with the end margin 8, the knob's release from x = 900.
enum class Y1Start { Switch, Knob };
TraceShape generatorY1Trace(int generatorFrequency, int gain, Y1Start start);

// The rectified displays: the full sine at the internal frequency (amplitude 2 × gain, step
// 0.05) and, for the bridge, the same sine inverted; a mask then covers one half.
enum class Rectifier { Diode, Bridge };
std::vector<TraceShape> rectifiedTraces(Rectifier r, int internalFrequency, int gain);

// The figure on the X input: from the screen centre, the point
// (cx + Round(2G cos(b·φ)), cy − Round(2G sin(a·φ))) for φ = 0, 0.005, … while
// Round(225 φ / 2bπ) < 224, with a the internal and b the generator frequency.
struct XFigure {
    int internalFrequency = 1;
    int generatorFrequency = 1;
    int gain = 0;
    PixelPoint centre{1012, 214};
};
SweepRequest xFigureRequest(const XFigure& x, Rgb colour);
// Every line-to point of an undisturbed figure, in order (tests, benchmarks).
std::vector<PixelPoint> xFigurePoints(const XFigure& x);

// A mask's vertical place (Left 900 and Width 225 never change).
struct MaskPlace {
    int top = 0;
    int height = 0;
    bool operator==(const MaskPlace&) const = default;
};
inline constexpr MaskPlace UpperMaskFull{122, 92};
inline constexpr MaskPlace UpperMaskParked{1, 1};
inline constexpr MaskPlace LowerMaskFull{214, 92};
inline constexpr MaskPlace LowerMaskParked{122, 1};

// Which half of the screen a set-up covers, and where that puts the two masks.
enum class CoveredHalf { Upper, Lower };
struct MaskPlaces {
    MaskPlace upper; // Image55
    MaskPlace lower; // Image81
};
MaskPlaces masksCovering(CoveredHalf half);

} // namespace oscilloscope_sim
