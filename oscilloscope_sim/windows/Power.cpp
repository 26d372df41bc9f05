// Part of window class TForm1.
// The oscilloscope's power, its three sliders (colour, gain, internal frequency) and the
// eight-position frequency knob, each ending in a trace sweep.
#include "oscilloscope_sim/windows/BenchWindow.h"

namespace oscilloscope_sim {

// Turns the front panel's settings into trace sweeps. scopeSweep packs the current Gain and
// TraceColor with a frequency, step and delay chosen by the caller, and traceSweep draws the
// result. The sliders share DragActive and DragStartX: a press starts the drag, moves change the
// setting, and the release ends the drag and draws. Power-on enables the colour slider, and using
// that one enables the gain and frequency sliders.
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
    scope.Image5->Show();
    scope.Image8->SetEnabled(true);
    generator.Image47->SetEnabled(true);
    tools.Image73->SetEnabled(true);
    scope.ImagVykl->Hide();
    scope.ImagVkluch->Show();
    scope.Kontrlamp->Show();
    scope.ImagHlazok->Hide();
    kit::showAll({scope.Label37, scope.Label8});
    refreshScreen();
    scope.Shape3->setBrushStyle(kit::BrushStyle::Clear);
    scope.Shape14->setBrushStyle(kit::BrushStyle::Clear);
    scope.Shape14->setPenColor(kit::colors::clGray);
    computeScreenCenter();
    // Comes last because other handlers can run inside a sweep, so the panel must already be in
    // its powered state.
    traceSweep(scopeSweep(InternalFrequency(), 0.1, 15));
}

void TForm1::ImagVkluchClick() {
    PowerOn = false;
    scope.ImagVykl->Show();
    scope.ImagVkluch->Hide();
    scope.Kontrlamp->Hide();
    scope.Image5->Hide();
    scope.ImagHlazok->Show();
    kit::hideAll({scope.Label37, scope.Label8});
    // Shape14 lies over the screen picture, so a solid brush covers the screen; ImagVyklClick
    // uncovers it with a clear brush.
    scope.Shape14->setBrushStyle(kit::BrushStyle::Solid);
    scope.Shape14->setBrushColor(kit::colors::clMedGray);
    scope.Shape14->setPenColor(kit::colors::clGray);
    scope.Shape3->setBrushStyle(kit::BrushStyle::Solid);
    scope.Shape3->setBrushColor(kit::colors::clMedGray);
}

// ---- frequency slider ----

void TForm1::Image7MouseDown(int x, int y) {
    BodyMouseDown(x, y);
    setScreenFlag(true);
}

void TForm1::Image7MouseMove(int x, int) {
    if (!DragActive) return;
    // The pointer's travel since the press is added to Left: with Left 100, a press at x 5 and a
    // move to x 12, the slider goes to 107 before the cut.
    scope.Image7->SetLeft(FrequencySlider.cut(scope.Image7->Left() + x - DragStartX));
    SliderFrequency = sliderFrequencyAt(scope.Image7->Left());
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
    // Runs before the drag test, so a move without a press clears the flag too.
    setScreenFlag(false);
    if (!DragActive) return;
    scope.Image9->SetLeft(GainSlider.cut(scope.Image9->Left() + x - DragStartX));
    Gain = gainAt(scope.Image9->Left());
}

void TForm1::Image9MouseUp() {
    DragActive = false;
    traceSweep(scopeSweep(InternalFrequency(), 0.005, 0));
}

// ---- colour slider ----

void TForm1::setTraceColourFromSlider() {
    const TraceComponents c = colourSliderComponents(scope.Image8->Left());
    TraceRed = c.red;
    TraceGreen = c.green;
    TraceBlue = c.blue;
    const Rgb rgb = traceColour(c);
    TraceColor = QColor(rgb.red, rgb.green, rgb.blue);
}

void TForm1::Image8Click() {
    tools.Image41->SetEnabled(true);
}

void TForm1::Image8MouseDown(int x, int y) {
    tools.Image41->SetEnabled(true);
    scope.Image9->SetEnabled(true);
    scope.Image7->SetEnabled(true);
    BodyMouseDown(x, y);
    computeScreenCenter();
    traceSweep(scopeSweep(InternalFrequency(), 0.005, 15));
}

void TForm1::Image8MouseMove(int x, int) {
    scope.Image9->SetEnabled(true);
    scope.Image7->SetEnabled(true);
    setScreenFlag(false);
    if (!DragActive) return;
    scope.Image8->SetLeft(ColourSlider.cut(scope.Image8->Left() + x - DragStartX));
    setTraceColourFromSlider();
    // Colour is redrawn during the drag; gain and frequency wait for the release.
    traceSweep(scopeSweep(InternalFrequency(), 0.005, 0));
}

void TForm1::Image8MouseUp() {
    DragActive = false;
    traceSweep(scopeSweep(InternalFrequency(), 0.005, 0));
}

// ---- frequency knob ----

void Scope::showKnobPosition(int n) {
    // n counts from 1, so n = 3 shows KnobPictures[2] and hides the other seven. A value outside 1
    // to 8 would hide them all.
    for (int i = 0; i < 8; ++i)
        KnobPictures[i]->SetVisible(i == n - 1);
}

void TForm1::KnobLabelClick(int n) {
    scope.showKnobPosition(n);
    refreshScreen();
    computeScreenCenter();
    // The sweep takes n directly, because the internal frequency is set only after it returns.
    traceSweep(scopeSweep(n, 0.005, 0));
    SetInternalFrequency(n);
}

} // namespace oscilloscope_sim
