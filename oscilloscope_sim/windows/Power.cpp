// Part of window class TForm1.
// The oscilloscope's power, its three sliders (colour, gain, internal frequency) and the
// eight-position frequency knob, each ending in a trace sweep.
#include "oscilloscope_sim/windows/BenchWindow.h"

namespace oscilloscope_sim {

TraceSweep TForm1::scopeSweep(int frequency, double step, int delayMs) const {
    TraceSweep t;
    t.frequency = frequency;
    t.amplitude = 2.0 * Gain;
    t.step = step;
    t.penWidth = 3;
    t.colour = TraceColor;
    t.delayMs = delayMs;
    return t;
}

void TForm1::ImagVyklClick() {
    PowerOn = true;
    Image5->Show();
    Image8->SetEnabled(true);
    Image47->SetEnabled(true);
    Image73->SetEnabled(true);
    ImagVykl->Hide();
    ImagVkluch->Show();
    Kontrlamp->Show();
    ImagHlazok->Hide();
    kit::showAll({Label37, Label8});
    refreshScreen();
    Shape3->setBrushStyle(kit::BrushStyle::Clear);
    Shape14->setBrushStyle(kit::BrushStyle::Clear);
    Shape14->setPenColor(kit::colors::clGray);
    computeScreenCenter();
    traceSweep(scopeSweep(InternalFrequency(), 0.1, 15));
}

void TForm1::ImagVkluchClick() {
    PowerOn = false;
    ImagVykl->Show();
    ImagVkluch->Hide();
    Kontrlamp->Hide();
    Image5->Hide();
    ImagHlazok->Show();
    kit::hideAll({Label37, Label8});
    Shape14->setBrushStyle(kit::BrushStyle::Solid);
    Shape14->setBrushColor(kit::colors::clMedGray);
    Shape14->setPenColor(kit::colors::clGray);
    Shape3->setBrushStyle(kit::BrushStyle::Solid);
    Shape3->setBrushColor(kit::colors::clMedGray);
}

// ---- frequency slider ----

void TForm1::Image7MouseDown(int x, int y) {
    BodyMouseDown(x, y);
    setScreenFlag(true);
}

void TForm1::Image7MouseMove(int x, int) {
    if (!DragActive) return;
    Image7->SetLeft(FrequencySlider.cut(Image7->Left() + x - DragStartX));
    SliderFrequency = sliderFrequencyAt(Image7->Left());
    SetInternalFrequency(SliderFrequency);
}

void TForm1::Image7MouseUp() {
    DragActive = false;
    refreshScreen();
    SetInternalFrequency(SliderFrequency);
    traceSweep(scopeSweep(SliderFrequency, 0.005, 0));
}

// ---- gain slider ----

void TForm1::Image9MouseDown(int x, int y) {
    BodyMouseDown(x, y);
    setScreenFlag(true);
}

void TForm1::Image9MouseMove(int x, int) {
    setScreenFlag(false);
    if (!DragActive) return;
    Image9->SetLeft(GainSlider.cut(Image9->Left() + x - DragStartX));
    Gain = gainAt(Image9->Left());
}

void TForm1::Image9MouseUp() {
    DragActive = false;
    traceSweep(scopeSweep(InternalFrequency(), 0.005, 0));
}

// ---- colour slider ----

void TForm1::setTraceColourFromSlider() {
    const TraceComponents c = colourSliderComponents(Image8->Left());
    TraceRed = c.red;
    TraceGreen = c.green;
    TraceBlue = c.blue;
    const Rgb rgb = traceColour(c);
    TraceColor = QColor(rgb.red, rgb.green, rgb.blue);
}

void TForm1::Image8Click() {
    Image41->SetEnabled(true);
}

void TForm1::Image8MouseDown(int x, int y) {
    Image41->SetEnabled(true);
    Image9->SetEnabled(true);
    Image7->SetEnabled(true);
    BodyMouseDown(x, y);
    computeScreenCenter();
    traceSweep(scopeSweep(InternalFrequency(), 0.005, 15));
}

void TForm1::Image8MouseMove(int x, int) {
    Image9->SetEnabled(true);
    Image7->SetEnabled(true);
    setScreenFlag(false);
    if (!DragActive) return;
    Image8->SetLeft(ColourSlider.cut(Image8->Left() + x - DragStartX));
    setTraceColourFromSlider();
    traceSweep(scopeSweep(InternalFrequency(), 0.005, 0));
}

void TForm1::Image8MouseUp() {
    DragActive = false;
    traceSweep(scopeSweep(InternalFrequency(), 0.005, 0));
}

// ---- frequency knob ----

void TForm1::showKnobPosition(int n) {
    for (int i = 0; i < 8; ++i)
        KnobPictures[i]->SetVisible(i == n - 1);
}

void TForm1::KnobLabelClick(int n) {
    showKnobPosition(n);
    refreshScreen();
    computeScreenCenter();
    traceSweep(scopeSweep(n, 0.005, 0));
    SetInternalFrequency(n);
}

} // namespace oscilloscope_sim
