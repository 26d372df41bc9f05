// Part of window class TForm1.
// The lamp-circuit experiment: source switch and voltage knob, knife switch, rheostat
// slider, lamp glow and the three traces. The rows of Devices.cpp name these handlers.
#include "oscilloscope_sim/logic/LampCircuit.h"
#include "oscilloscope_sim/windows/BenchWindow.h"

#include "runtime/NumberText.h"

#include <array>

namespace oscilloscope_sim {

namespace {

constexpr double WiredStep = 0.2; // traces drawn by the switches and the live slider
constexpr double KnobStep = 0.005;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

std::array<Shape*, 6> glowShapes(TForm1& f) {
    return {f.Shape5, f.Shape6, f.Shape7, f.Shape11, f.Shape12, f.Shape13};
}

void showGlow(TForm1& f, bool shown) {
    for (Shape* s : glowShapes(f))
        s->SetVisible(shown);
}

// The glow takes the colour of the live slider's offset from the rheostat's left terminal.
void colourGlow(TForm1& f) {
    const std::optional<Rgb> c = glowColour(f.Image27->Left() - f.Image28->Left());
    if (!c) return;
    const QColor colour(c->red, c->green, c->blue);
    for (Shape* s : glowShapes(f)) {
        s->setBrushColor(colour);
        s->setPenColor(colour);
    }
}

void writeMeters(TForm1& f) {
    f.Label30->setCaption(text(runtime::FloatToStr(f.SourceVoltage)));
    f.Label31->setCaption(text(runtime::FloatToStr(f.SourceCurrent)));
}

// The source voltage alone, in the trace colour.
TraceSweep sourceTrace(TForm1& f, double step, int penWidth) {
    TraceSweep t;
    t.frequency = f.InternalFrequency();
    t.amplitude = PixelsPerVolt * f.SourceVoltage;
    t.step = step;
    t.penWidth = penWidth;
    t.colour = f.TraceColor;
    return t;
}

// Rheostat in red, source in the trace colour, lamp in yellow; `u` is the source voltage the
// caller read, the source trace reads it again from the voltmeter.
void drawThreeTraces(TForm1& f, double u) {
    TraceSweep t = sourceTrace(f, WiredStep, 3);
    t.colour = Qt::red;
    t.amplitude = PixelsPerVolt * f.RheostatVoltage;
    f.traceSweep(t);

    t = sourceTrace(f, WiredStep, 3);
    t.amplitude = PixelsPerVolt * runtime::StrToFloat(f.Label30->caption().toStdString());
    f.traceSweep(t);

    t = sourceTrace(f, WiredStep, 3);
    t.colour = Qt::yellow;
    t.amplitude = PixelsPerVolt * (u - f.RheostatVoltage);
    f.traceSweep(t);
}

void redrawLampWires(TForm1& f) {
    f.canvas().setPenWidth(4);
    f.canvas().setPenColor(TForm1::WireColor);
    f.wire(f.Image34, f.Image28);
    f.wire(f.Image29, f.Image13);
    f.wire(f.Image14, f.Image20);
    f.wire(f.Image19, f.Image35);
    f.canvas().setPenColor(f.TraceColor);
    f.wire(f.Image34, f.Image44);
    f.wire(f.Image35, f.Image46);
}

// A knob dragged along its track: the pointer's travel, the partner knob at the same Top,
// then the cut to the track. The partner takes the cut Top too, so the knob that shows
// next never stands off the track.
int dragKnob(TForm1& f, Picture* knob, Picture* partner, int y) {
    const int top = VoltageKnob.cut(knob->Top() + y - f.DragStartY);
    knob->SetTop(top);
    partner->SetTop(top);
    return top;
}

} // namespace

// ---- source before wiring ----

void TForm1::Image54Click() {
    Image53->Show();
    Image54->Hide();
    Image16->Show();
    Image16->SetEnabled(true);
    ++SourcePower;
}

void TForm1::Image53Click() {
    Image54->Show();
    Image53->Hide();
    Image16->Show();
    Image16->SetEnabled(true);
    SourcePower = 0;
}

// ---- voltage knob: passive (sets the voltage) and live (also redraws the source trace) ----

void TForm1::Image16MouseDown(int x, int y) {
    BodyMouseDown(x, y);
}

void TForm1::Image16MouseMove(int, int y) {
    Label30->SetVisible(SourcePower != 0);
    if (DragActive) dragKnob(*this, Image16, Image40, y);
    // The ammeter follows the knob too, so it never shows a current the voltage does not give.
    const KnobReading reading = knobReading(Image16->Top());
    SourceVoltage = reading.voltage.value;
    SourceCurrent = reading.current.value;
    writeMeters(*this);
}

void TForm1::Image16MouseUp() {
    DragActive = false;
}

void TForm1::Image40MouseDown(int x, int y) {
    BodyMouseDown(x, y);
    InputClicksA = 1;
    InputClicksB = 1;
    traceSweep(sourceTrace(*this, KnobStep, 2));
}

void TForm1::Image40MouseMove(int, int y) {
    refreshScreen();
    if (DragActive) dragKnob(*this, Image40, Image16, y);
    const KnobReading reading = knobReading(Image40->Top());
    SourceVoltage = reading.voltage.value;
    SourceCurrent = reading.current.value;
    writeMeters(*this);
    TraceSweep t = sourceTrace(*this, KnobStep, 3);
    // The meters are written again after every segment; the text is made only when a
    // handler run inside the sweep changed the values.
    t.afterSegment = [this, v = SourceVoltage, i = SourceCurrent]() mutable {
        if (v == SourceVoltage && i == SourceCurrent) return;
        v = SourceVoltage, i = SourceCurrent;
        writeMeters(*this);
    };
    traceSweep(t);
}

void TForm1::Image40MouseUp() {
    DragActive = false;
}

// ---- knife switch before wiring: only its look ----

void TForm1::Image15Click() {
    kit::hideAll({Image15, Image21});
    kit::showAll({Image12, Image18});
}

void TForm1::Image12Click() {
    kit::hideAll({Image12, Image18});
    kit::showAll({Image15, Image21});
}

// ---- source switch after wiring ----

void TForm1::Image33Click() {
    refreshScreen();
    Image27->SetLeft(Image3->Left());
    kit::showAll({Label37, Label30});
    ++SourcePower;
    Image16->Hide();
    Image40->Show();

    traceSweep(sourceTrace(*this, WiredStep, 3));

    Image32->Show();
    Image40->SetEnabled(true);
    Image37->Hide();
    Image36->Show();
    Image3->Show();

    ++SourceOnCount;
    if (SourceOnCount > 1 && SwitchClosedCount > 1) {
        showGlow(*this, true); // in the colour the glow has
        Image38->Show();
        Image39->Hide();
        Label31->Show();
        Image27->Show();
        Image3->Hide();
        const double u = SourceVoltage;
        refreshScreen();
        drawThreeTraces(*this, u);
    }
}

void TForm1::Image32Click() {
    SourcePower = 0;
    kit::hideAll({Image38, Label31, Label37});
    Image39->Show();
    refreshScreen();

    kit::hideAll({Image32, Image36});
    Image37->Show();
    Label30->Hide();
    Image40->SetEnabled(false);
    Image40->Hide();
    Image27->Hide();
    kit::showAll({Image3, Image33, Image16});

    showGlow(*this, false);
    Image2->Show();

    --SourceOnCount;
    Image3->SetLeft(Image27->Left());
    refreshScreen();
}

// ---- knife switch after wiring ----

void TForm1::Image24Click() {
    Image40->SetTop(Image16->Top());
    if (SourcePower == 0) {
        Image16->Show();
        Image40->Hide();
    } else {
        Image16->Hide();
    }
    Image40->Show();

    const double u = SourceVoltage;

    for (Picture* input : {Image42, Image43, Image56, Image57})
        input->SetEnabled(true);
    Label31->Show();
    Image32->SetEnabled(true);
    Image38->Show();
    Image39->Hide();

    // The rheostat on Y2 (red), the lamp on Y3 (yellow).
    canvas().setPenWidth(4);
    canvas().setPenColor(Qt::red);
    wire(Image28, Image43);
    wire(Image29, Image42);
    canvas().setPenColor(Qt::yellow);
    wire(Image13, Image56);
    wire(Image14, Image57);

    kit::hideAll({Image24, Image21});
    kit::showAll({Image18, Image23});
    Image27->SetLeft(Image3->Left());
    Image3->Show();

    ++SwitchClosedCount;
    if (SourceOnCount > 1 && SwitchClosedCount > 1) {
        showGlow(*this, true);
        Label31->Show();
        Image27->Show();
        Image3->Hide();
        colourGlow(*this);
    }

    refreshScreen();
    drawThreeTraces(*this, u);
    redrawLampWires(*this);
}

void TForm1::Image23Click() {
    Image16->SetTop(Image40->Top());
    if (SourcePower == 0) {
        Image16->Show();
        Image40->Hide();
    }
    Image38->Hide();
    Image39->Show();
    Image23->Hide();
    kit::showAll({Image24, Image21});
    Image18->Hide();

    Image3->SetLeft(Image27->Left());
    Image21->SetBounds(Image18->Left(), Image18->Top(), Image21->Width(), Image21->Height());
    Image24->SetBounds(Image21->Left() + 114, Image21->Top() + 8, Image24->Width(),
                       Image24->Height());

    Image27->Hide();
    kit::showAll({Image3, Image2});
    showGlow(*this, false);
    Label31->Hide();

    refreshScreen();
    --SwitchClosedCount;
    traceSweep(sourceTrace(*this, WiredStep, 3));
    redrawLampWires(*this);
}

// ---- rheostat sliders: passive (moves only) and live (voltages, glow, three traces) ----

void TForm1::Image3MouseDown(int x, int y) {
    BodyMouseDown(x, y);
}

void TForm1::Image3MouseMove(int x, int) {
    if (!DragActive) return;
    const int left = Image3->Left() + x - DragStartX;
    refreshScreen();
    Image3->SetBounds(rheostatSliderCut(left, Image28->Left(), Image29->Left()), Image25->Top() - 4,
                      Image3->Width(), Image3->Height());
}

void TForm1::Image3MouseUp() {
    DragActive = false;
}

void TForm1::Image27MouseDown(int x, int y) {
    BodyMouseDown(x, y);
    showGlow(*this, true);
    colourGlow(*this);
}

void TForm1::Image27MouseMove(int x, int) {
    if (DragActive) {
        const int left = Image27->Left() + x - DragStartX;
        Image27->SetBounds(rheostatSliderCut(left, Image28->Left(), Image29->Left()),
                           Image25->Top() - 4, Image27->Width(), Image27->Height());
        colourGlow(*this);
    }
    const double u = SourceVoltage;
    RheostatVoltage = rheostatVoltage(Image27->Left(), Image28->Left(), u).value;
    refreshScreen();
    drawThreeTraces(*this, u);
}

void TForm1::Image27MouseUp() {
    DragActive = false;
    colourGlow(*this);
}

} // namespace oscilloscope_sim
