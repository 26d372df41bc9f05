// Part of window class TForm1.
// The generator experiments: the generator alone on Y1 or X, with a diode or a diode
// bridge, and the half-screen masks. The rows of Devices.cpp name these handlers.
#include "oscilloscope_sim/logic/Generator.h"
#include "oscilloscope_sim/windows/BenchWindow.h"

#include "runtime/NumberText.h"

namespace oscilloscope_sim {

namespace {

void showFrequencyDisplays(TForm1& f, bool shown) {
    for (Label* l : {f.Label38, f.Label8, f.Label37})
        l->SetVisible(shown);
}

void setGeneratorFrequency(TForm1& f, int frequency) {
    f.GeneratorFrequency = frequency;
    f.Label38->setCaption(QString::fromStdString(runtime::IntToStr(frequency)));
}

// The generator's outputs and the Y1 and X inputs, which the pupil wires by terminal clicks.
void enableGeneratorTerminals(TForm1& f, bool enabled) {
    for (Picture* t : {f.Image48, f.Image49, f.Image44, f.Image46, f.Image51, f.Image52})
        t->SetEnabled(enabled);
}

// A knob dragged along the generator's track; returns whether it moved.
bool dragGeneratorKnob(TForm1& f, Picture* knob, int x) {
    if (!f.DragActive) return false;
    knob->SetLeft(GeneratorKnob.cut(knob->Left() + x - f.DragStartX));
    return true;
}

void drawY1Trace(TForm1& f, Y1Start start) {
    const TraceShape shape = generatorY1Trace(f.GeneratorFrequency, f.Gain, start);
    TraceSweep t;
    t.frequency = shape.frequency;
    t.amplitude = shape.amplitude;
    t.step = shape.step;
    t.offset = shape.offset;
    t.margin = shape.margin;
    t.colour = f.TraceColor;
    f.traceSweep(t);
}

void drawRectified(TForm1& f, Rectifier r) {
    for (const TraceShape& shape : rectifiedTraces(r, f.InternalFrequency(), f.Gain)) {
        TraceSweep t;
        t.frequency = shape.frequency;
        t.amplitude = shape.amplitude;
        t.step = shape.step;
        t.inverted = shape.inverted;
        t.colour = f.TraceColor;
        f.traceSweep(t);
    }
}

void place(TForm1& f, Picture* mask, MaskPlace at) {
    f.placeMask(mask, at.top, at.height);
}

void cover(TForm1& f, CoveredHalf half) {
    const MaskPlaces places = masksCovering(half);
    place(f, f.Image55, places.upper);
    place(f, f.Image81, places.lower);
}

void hideMasks(TForm1& f) {
    kit::hideAll({f.Image81, f.Image55});
}

void showMasks(TForm1& f) {
    kit::showAll({f.Image81, f.Image55});
}

void redrawBridgeWires(TForm1& f) {
    kit::Canvas& c = f.canvas();
    c.setPenWidth(4);
    c.setPenColor(TForm1::WireColor);
    f.wire(f.Image48, f.Image82);
    f.wire(f.Image49, f.Image83);
    c.setPenColor(QColor(255, 0, 0));
    f.wire(f.Image71, f.Image85);
    c.setPenColor(QColor(0, 0, 0));
    f.wire(f.Image72, f.Image84);
    c.setPenColor(f.TraceColor);
    f.wire(f.Image71, f.Image46);
    f.wire(f.Image72, f.Image44);
}

void lightLamp(TForm1& f, bool lit) {
    f.Image90->SetVisible(lit);
    f.Image89->SetVisible(!lit);
}

// A circuit's own knob appears where the last knob moved to (every knob carries Image4).
void showCircuitKnob(TForm1& f, Picture* knob) {
    knob->SetLeft(f.Image4->Left());
    knob->Show();
}

} // namespace

void TForm1::placeMask(Picture* mask, int top, int height) {
    mask->SetBounds(mask->Left(), top, mask->Width(), height);
    // Parked, a mask is one pixel high and shows no picture: squeezed into one row it would
    // paint a strip over the screen frame's top row or the window's background.
    const bool parked = height <= 1;
    if (parked && mask->hasPicture())
        mask->clearPicture();
    else if (!parked && !mask->hasPicture())
        mask->loadSvg(asset(mask == Image55 ? "screen-half-upper.svg" : "screen-half-lower.svg"));
}

// ---- idle knob: sets the generator frequency only ----

void TForm1::Image59MouseDown(int x, int y) {
    BodyMouseDown(x, y);
}

void TForm1::Image59MouseMove(int x, int) {
    if (!dragGeneratorKnob(*this, Image59, x)) return;
    Image4->SetLeft(Image59->Left());
    Image45->SetLeft(Image59->Left());
    setGeneratorFrequency(*this, generatorFrequencyAt(Image59->Left()));
}

void TForm1::Image59MouseUp() {
    DragActive = false;
}

// ---- the generator alone ----

void TForm1::Image11Click() {
    showFrequencyDisplays(*this, true);
    Image4->SetLeft(Image59->Left());
    Image4->Show();
    kit::hideAll({Image59, Image45, Image88});
    Image6->Show();
    Image11->Hide();
    enableGeneratorTerminals(*this, true);
    if (InputClicksB > 1) {
        drawY1Trace(*this, Y1Start::Switch);
    } else {
        Image59->Show();
        Image4->Hide();
    }
}

void TForm1::Image6Click() {
    Image11->Show();
    kit::hideAll({Image6, Image88, Image45, Image4});
    Image59->SetLeft(Image4->Left());
    Image59->Show();
    refreshScreen();
    enableGeneratorTerminals(*this, false);
    kit::hideAll({Label38, Label8, Label37});
}

void TForm1::Image4MouseDown(int x, int y) {
    BodyMouseDown(x, y);
    setScreenFlag(true);
}

void TForm1::Image4MouseMove(int x, int) {
    setScreenFlag(false);
    if (!dragGeneratorKnob(*this, Image4, x)) return;
    Image45->SetLeft(Image4->Left());
    const int frequency = generatorFrequencyAt(Image4->Left());
    setGeneratorFrequency(*this, frequency);
    SetInternalFrequency(frequency);
}

void TForm1::Image4MouseUp() {
    DragActive = false;
    drawY1Trace(*this, Y1Start::Knob);
}

void TForm1::Image45MouseDown(int x, int y) {
    BodyMouseDown(x, y);
    setScreenFlag(true);
    InputClicksA = 1;
    InputClicksB = 1;
}

void TForm1::Image45MouseMove(int x, int) {
    setScreenFlag(false);
    if (!dragGeneratorKnob(*this, Image45, x)) return;
    Image4->SetLeft(Image45->Left());
    setGeneratorFrequency(*this, generatorFrequencyAt(Image45->Left()));
    SliderFrequency = InternalFrequency();
}

void TForm1::Image45MouseUp() {
    DragActive = false;
    const XFigure figure{
        InternalFrequency(), GeneratorFrequency, Gain, {ScreenCenterX, ScreenCenterY}};
    const QColor c = TraceColor;
    runSweep(xFigureRequest(figure, Rgb{c.red(), c.green(), c.blue()}));
}

// ---- the diode circuit ----

void TForm1::Image94Click() {
    lightLamp(*this, true);
    Image93->Show();
    Image94->Hide();
    showCircuitKnob(*this, Image95);
    kit::hideAll({Image59, Image88, Image4});
    showFrequencyDisplays(*this, true);
    refreshScreen();
    drawRectified(*this, Rectifier::Diode);
    Image81->Show();
}

void TForm1::Image93Click() {
    showFrequencyDisplays(*this, false);
    refreshScreen();
    Image81->Hide();
    lightLamp(*this, false);
    Image94->Show();
    Image93->Hide();
    Image59->Show();
    Image95->Hide();
}

void TForm1::Image95MouseDown(int x, int y) {
    BodyMouseDown(x, y);
    refreshScreen();
    hideMasks(*this);
}

void TForm1::Image95MouseMove(int x, int) {
    setScreenFlag(false);
    if (!dragGeneratorKnob(*this, Image95, x)) return;
    for (Picture* k : {Image45, Image59, Image4})
        k->SetLeft(Image95->Left());
    const int frequency = generatorFrequencyAt(Image4->Left());
    setGeneratorFrequency(*this, frequency);
    SetInternalFrequency(frequency);
}

void TForm1::Image95MouseUp() {
    DragActive = false;
    drawRectified(*this, Rectifier::Diode);
    showMasks(*this);
}

void TForm1::Image74Click() {
    hideMasks(*this);
    Image74->Hide();
    Image96->Show();
    cover(*this, CoveredHalf::Upper);
    kit::hideAll({Image45, Image4, Image88});
    kit::showAll({Image59, Image11});
    Image92->Hide();
    drawRectified(*this, Rectifier::Diode);
    showMasks(*this);
}

void TForm1::Image96Click() {
    hideMasks(*this);
    Image96->Hide();
    Image74->Show();
    cover(*this, CoveredHalf::Lower);
    drawRectified(*this, Rectifier::Diode);
    showMasks(*this);
}

// ---- the bridge circuit ----

void TForm1::Image92Click() {
    lightLamp(*this, true);
    Image91->Show();
    Image92->Hide();
    showCircuitKnob(*this, Image88);
    Image59->Hide();
    showFrequencyDisplays(*this, true);
    refreshScreen();
    enableGeneratorTerminals(*this, true);
    // Until the bridge is reversed once both masks stand at their full places (unless the
    // diode circuit moved them), so this display ends with the whole screen covered.
    drawRectified(*this, Rectifier::Bridge);
    showMasks(*this);
}

void TForm1::Image91Click() {
    showFrequencyDisplays(*this, false);
    refreshScreen();
    Image81->Hide();
    lightLamp(*this, false);
    Image92->Show();
    Image91->Hide();
    Image59->Show();
    Image88->Hide();
}

void TForm1::Image88MouseDown(int x, int y) {
    BodyMouseDown(x, y);
    refreshScreen();
    hideMasks(*this);
}

void TForm1::Image88MouseMove(int x, int) {
    setScreenFlag(false);
    if (!dragGeneratorKnob(*this, Image88, x)) return;
    for (Picture* k : {Image45, Image59, Image4})
        k->SetLeft(Image88->Left());
    const int frequency = generatorFrequencyAt(Image4->Left());
    setGeneratorFrequency(*this, frequency);
    SetInternalFrequency(frequency);
}

void TForm1::Image88MouseUp() {
    DragActive = false;
    drawRectified(*this, Rectifier::Bridge);
    showMasks(*this);
}

void TForm1::Image87Click() {
    Image48->SetEnabled(true);
    Button3->Show();
    Button2->Hide();
    Image97->Show();
    Image87->Hide();
    for (Picture* t : {Image82, Image83, Image84, Image85, Image72})
        t->SetEnabled(false);
    Label38->Show();

    refreshScreen();
    enableGeneratorTerminals(*this, false);

    hideMasks(*this);
    cover(*this, CoveredHalf::Upper);
    kit::hideAll({Image45, Image4, Image59, Image11, Image6, Image92});
    showCircuitKnob(*this, Image88);

    drawRectified(*this, Rectifier::Bridge);
    showMasks(*this);
    redrawBridgeWires(*this);
}

void TForm1::Image97Click() {
    hideMasks(*this);
    Image87->Show();
    Image97->Hide();
    cover(*this, CoveredHalf::Lower);
    drawRectified(*this, Rectifier::Bridge);
    showMasks(*this);
    redrawBridgeWires(*this);
}

} // namespace oscilloscope_sim
