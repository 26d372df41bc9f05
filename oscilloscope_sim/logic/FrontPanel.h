#pragma once
// The oscilloscope's front-panel rules without widgets: the slider ranges and what each
// slider's place means, and the trace colour of the colour slider.
#include <cstdint>

namespace oscilloscope_sim {

struct SliderRange {
    int minLeft;
    int maxLeft;
    int cut(int left) const { return left < minLeft ? minLeft : (left > maxLeft ? maxLeft : left); }
};

inline constexpr SliderRange ColourSlider{890, 970};
inline constexpr SliderRange GainSlider{1018, 1058};
inline constexpr SliderRange FrequencySlider{880, 1050};

// Gain 0 … 40 from the gain slider's Left.
inline constexpr int gainAt(int left) {
    return left - 1018;
}
// Internal frequency 1 … 171 from the frequency slider's Left.
inline constexpr int sliderFrequencyAt(int left) {
    return left - 879;
}

// The colour components as the colour slider sets them (green goes negative from n = 37 on).
struct TraceComponents {
    int red = 255;
    int green = 255;
    int blue = 255;
};

struct Rgb {
    int red = 255;
    int green = 255;
    int blue = 255;
    bool operator==(const Rgb&) const = default;
};

// n = Left − 889: red 255 − 3n, green 255 − 7n, blue 255 − n.
TraceComponents colourSliderComponents(int left);
// Each component's low 8 bits (two's complement: −312 gives 200).
Rgb traceColour(const TraceComponents& c);

} // namespace oscilloscope_sim
