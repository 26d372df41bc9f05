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

} // namespace

// The steps the lamp circuit's handlers share, on the bench's parts.
struct LampCircuitSteps {
    static std::array<Shape*, 6> glowShapes(TForm1& f) {
        return {f.lamp.Shape5,  f.lamp.Shape6,  f.lamp.Shape7,
                f.lamp.Shape11, f.lamp.Shape12, f.lamp.Shape13};
    }

    static void showGlow(TForm1& f, bool shown) {
        for (Shape* s : glowShapes(f))
            s->SetVisible(shown);
    }

    // The glow takes the colour of the live slider's offset from the rheostat's left terminal.
    static void colourGlow(TForm1& f) {
        const std::optional<Rgb> c =
            glowColour(f.rheostat.Image27->Left() - f.rheostat.Image28->Left());
        if (!c) return;
        const QColor colour(c->red, c->green, c->blue);
        for (Shape* s : glowShapes(f)) {
            s->setBrushColor(colour);
            s->setPenColor(colour);
        }
    }

    static void writeMeters(TForm1& f) {
        f.source.Label30->setCaption(text(runtime::FloatToStr(f.SourceVoltage)));
        f.source.Label31->setCaption(text(runtime::FloatToStr(f.SourceCurrent)));
    }

    // The source voltage alone, in the trace colour.
    static TraceSweep sourceTrace(TForm1& f, double step, int penWidth) {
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
    static void drawThreeTraces(TForm1& f, double u) {
        TraceSweep t = sourceTrace(f, WiredStep, 3);
        t.colour = Qt::red;
        t.amplitude = PixelsPerVolt * f.RheostatVoltage;
        f.traceSweep(t);

        t = sourceTrace(f, WiredStep, 3);
        t.amplitude =
            PixelsPerVolt * runtime::StrToFloat(f.source.Label30->caption().toStdString());
        f.traceSweep(t);

        t = sourceTrace(f, WiredStep, 3);
        t.colour = Qt::yellow;
        t.amplitude = PixelsPerVolt * (u - f.RheostatVoltage);
        f.traceSweep(t);
    }

    static void redrawLampWires(TForm1& f) {
        f.canvas().setPenWidth(4);
        f.canvas().setPenColor(TForm1::WireColor);
        f.wire(f.source.Image34, f.rheostat.Image28);
        f.wire(f.rheostat.Image29, f.lamp.Image13);
        f.wire(f.lamp.Image14, f.knifeSwitch.Image20);
        f.wire(f.knifeSwitch.Image19, f.source.Image35);
        f.canvas().setPenColor(f.TraceColor);
        f.wire(f.source.Image34, f.scope.Image44);
        f.wire(f.source.Image35, f.scope.Image46);
    }

    // A knob dragged along its track: the pointer's travel, the partner knob at the same Top,
    // then the cut to the track. The partner takes the cut Top too, so the knob that shows
    // next never stands off the track.
    static int dragKnob(TForm1& f, Picture* knob, Picture* partner, int y) {
        const int top = VoltageKnob.cut(knob->Top() + y - f.DragStartY);
        knob->SetTop(top);
        partner->SetTop(top);
        return top;
    }
};

namespace {
using S = LampCircuitSteps;
} // namespace

// ---- source before wiring ----

void TForm1::Image54Click() {
    source.Image53->Show();
    source.Image54->Hide();
    source.Image16->Show();
    source.Image16->SetEnabled(true);
    ++SourcePower;
}

void TForm1::Image53Click() {
    source.Image54->Show();
    source.Image53->Hide();
    source.Image16->Show();
    source.Image16->SetEnabled(true);
    SourcePower = 0;
}

// ---- voltage knob: passive (sets the voltage) and live (also redraws the source trace) ----

void TForm1::Image16MouseDown(int x, int y) {
    BodyMouseDown(x, y);
}

void TForm1::Image16MouseMove(int, int y) {
    source.Label30->SetVisible(SourcePower != 0);
    if (DragActive) S::dragKnob(*this, source.Image16, source.Image40, y);
    // The ammeter follows the knob too, so it never shows a current the voltage does not give.
    const KnobReading reading = knobReading(source.Image16->Top());
    SourceVoltage = reading.voltage.value;
    SourceCurrent = reading.current.value;
    S::writeMeters(*this);
}

void TForm1::Image16MouseUp() {
    DragActive = false;
}

void TForm1::Image40MouseDown(int x, int y) {
    BodyMouseDown(x, y);
    InputClicksA = 1;
    InputClicksB = 1;
    traceSweep(S::sourceTrace(*this, KnobStep, 2));
}

void TForm1::Image40MouseMove(int, int y) {
    refreshScreen();
    if (DragActive) S::dragKnob(*this, source.Image40, source.Image16, y);
    const KnobReading reading = knobReading(source.Image40->Top());
    SourceVoltage = reading.voltage.value;
    SourceCurrent = reading.current.value;
    S::writeMeters(*this);
    TraceSweep t = S::sourceTrace(*this, KnobStep, 3);
    // The meters are written again after every segment; the text is made only when a
    // handler run inside the sweep changed the values.
    t.afterSegment = [this, v = SourceVoltage, i = SourceCurrent]() mutable {
        if (v == SourceVoltage && i == SourceCurrent) return;
        v = SourceVoltage, i = SourceCurrent;
        S::writeMeters(*this);
    };
    traceSweep(t);
}

void TForm1::Image40MouseUp() {
    DragActive = false;
}

// ---- knife switch before wiring: only its look ----

void KnifeSwitch::Image15Click() {
    kit::hideAll({Image15, Image21});
    kit::showAll({Image12, Image18});
}

void KnifeSwitch::Image12Click() {
    kit::hideAll({Image12, Image18});
    kit::showAll({Image15, Image21});
}

// ---- source switch after wiring ----

void TForm1::Image33Click() {
    refreshScreen();
    rheostat.Image27->SetLeft(rheostat.Image3->Left());
    kit::showAll({scope.Label37, source.Label30});
    ++SourcePower;
    source.Image16->Hide();
    source.Image40->Show();

    traceSweep(S::sourceTrace(*this, WiredStep, 3));

    source.Image32->Show();
    source.Image40->SetEnabled(true);
    source.Image37->Hide();
    source.Image36->Show();
    rheostat.Image3->Show();

    ++SourceOnCount;
    if (SourceOnCount > 1 && SwitchClosedCount > 1) {
        S::showGlow(*this, true); // in the colour the glow has
        source.Image38->Show();
        source.Image39->Hide();
        source.Label31->Show();
        rheostat.Image27->Show();
        rheostat.Image3->Hide();
        const double u = SourceVoltage;
        refreshScreen();
        S::drawThreeTraces(*this, u);
    }
}

void TForm1::Image32Click() {
    SourcePower = 0;
    kit::hideAll({source.Image38, source.Label31, scope.Label37});
    source.Image39->Show();
    refreshScreen();

    kit::hideAll({source.Image32, source.Image36});
    source.Image37->Show();
    source.Label30->Hide();
    source.Image40->SetEnabled(false);
    source.Image40->Hide();
    rheostat.Image27->Hide();
    kit::showAll({rheostat.Image3, source.Image33, source.Image16});

    S::showGlow(*this, false);
    lamp.Image2->Show();

    --SourceOnCount;
    rheostat.Image3->SetLeft(rheostat.Image27->Left());
    refreshScreen();
}

// ---- knife switch after wiring ----

void TForm1::Image24Click() {
    source.Image40->SetTop(source.Image16->Top());
    if (SourcePower == 0) {
        source.Image16->Show();
        source.Image40->Hide();
    } else {
        source.Image16->Hide();
    }
    source.Image40->Show();

    const double u = SourceVoltage;

    for (Picture* input : {scope.Image42, scope.Image43, scope.Image56, scope.Image57})
        input->SetEnabled(true);
    source.Label31->Show();
    source.Image32->SetEnabled(true);
    source.Image38->Show();
    source.Image39->Hide();

    // The rheostat on Y2 (red), the lamp on Y3 (yellow).
    canvas().setPenWidth(4);
    canvas().setPenColor(Qt::red);
    wire(rheostat.Image28, scope.Image43);
    wire(rheostat.Image29, scope.Image42);
    canvas().setPenColor(Qt::yellow);
    wire(lamp.Image13, scope.Image56);
    wire(lamp.Image14, scope.Image57);

    kit::hideAll({knifeSwitch.Image24, knifeSwitch.Image21});
    kit::showAll({knifeSwitch.Image18, knifeSwitch.Image23});
    rheostat.Image27->SetLeft(rheostat.Image3->Left());
    rheostat.Image3->Show();

    ++SwitchClosedCount;
    if (SourceOnCount > 1 && SwitchClosedCount > 1) {
        S::showGlow(*this, true);
        source.Label31->Show();
        rheostat.Image27->Show();
        rheostat.Image3->Hide();
        S::colourGlow(*this);
    }

    refreshScreen();
    S::drawThreeTraces(*this, u);
    S::redrawLampWires(*this);
}

void TForm1::Image23Click() {
    source.Image16->SetTop(source.Image40->Top());
    if (SourcePower == 0) {
        source.Image16->Show();
        source.Image40->Hide();
    }
    source.Image38->Hide();
    source.Image39->Show();
    knifeSwitch.Image23->Hide();
    kit::showAll({knifeSwitch.Image24, knifeSwitch.Image21});
    knifeSwitch.Image18->Hide();

    rheostat.Image3->SetLeft(rheostat.Image27->Left());
    knifeSwitch.Image21->SetBounds(knifeSwitch.Image18->Left(), knifeSwitch.Image18->Top(),
                                   knifeSwitch.Image21->Width(), knifeSwitch.Image21->Height());
    knifeSwitch.Image24->SetBounds(knifeSwitch.Image21->Left() + 114,
                                   knifeSwitch.Image21->Top() + 8, knifeSwitch.Image24->Width(),
                                   knifeSwitch.Image24->Height());

    rheostat.Image27->Hide();
    kit::showAll({rheostat.Image3, lamp.Image2});
    S::showGlow(*this, false);
    source.Label31->Hide();

    refreshScreen();
    --SwitchClosedCount;
    traceSweep(S::sourceTrace(*this, WiredStep, 3));
    S::redrawLampWires(*this);
}

// ---- rheostat sliders: passive (moves only) and live (voltages, glow, three traces) ----

void TForm1::Image3MouseDown(int x, int y) {
    BodyMouseDown(x, y);
}

void TForm1::Image3MouseMove(int x, int) {
    if (!DragActive) return;
    const int left = rheostat.Image3->Left() + x - DragStartX;
    refreshScreen();
    rheostat.Image3->SetBounds(
        rheostatSliderCut(left, rheostat.Image28->Left(), rheostat.Image29->Left()),
        rheostat.Image25->Top() - 4, rheostat.Image3->Width(), rheostat.Image3->Height());
}

void TForm1::Image3MouseUp() {
    DragActive = false;
}

void TForm1::Image27MouseDown(int x, int y) {
    BodyMouseDown(x, y);
    S::showGlow(*this, true);
    S::colourGlow(*this);
}

void TForm1::Image27MouseMove(int x, int) {
    if (DragActive) {
        const int left = rheostat.Image27->Left() + x - DragStartX;
        rheostat.Image27->SetBounds(
            rheostatSliderCut(left, rheostat.Image28->Left(), rheostat.Image29->Left()),
            rheostat.Image25->Top() - 4, rheostat.Image27->Width(), rheostat.Image27->Height());
        S::colourGlow(*this);
    }
    const double u = SourceVoltage;
    RheostatVoltage = rheostatVoltage(rheostat.Image27->Left(), rheostat.Image28->Left(), u).value;
    refreshScreen();
    S::drawThreeTraces(*this, u);
}

void TForm1::Image27MouseUp() {
    DragActive = false;
    S::colourGlow(*this);
}

} // namespace oscilloscope_sim
