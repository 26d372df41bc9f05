// Part of window class TForm1.
// The generator experiments: the generator alone on Y1 or X, with a diode or a diode
// bridge, and the half-screen masks. The rows of Devices.cpp name these handlers.
#include "oscilloscope_sim/logic/Generator.h"
#include "oscilloscope_sim/windows/BenchWindow.h"

#include "runtime/NumberText.h"

namespace oscilloscope_sim {

// The steps the generator's handlers share, on the bench's parts.
struct GeneratorSteps {
    static void showFrequencyDisplays(TForm1& f, bool shown) {
        for (Label* l : {f.generator.Label38, f.scope.Label8, f.scope.Label37})
            l->SetVisible(shown);
    }

    // Changes the number and the generator's own display, and nothing on the screen; a handler
    // that wants the trace to follow has to set the internal frequency and draw as well.
    static void setGeneratorFrequency(TForm1& f, int frequency) {
        f.GeneratorFrequency = frequency;
        f.generator.Label38->setCaption(QString::fromStdString(runtime::IntToStr(frequency)));
    }

    // The generator's outputs and the Y1 and X inputs, which the pupil wires by terminal clicks.
    static void enableGeneratorTerminals(TForm1& f, bool enabled) {
        for (Picture* t : {f.generator.Image48, f.generator.Image49, f.scope.Image44,
                           f.scope.Image46, f.scope.Image51, f.scope.Image52})
            t->SetEnabled(enabled);
    }

    // A knob dragged along the generator's track; returns whether it moved.
    static bool dragGeneratorKnob(TForm1& f, Picture* knob, int x) {
        // The pointer is measured from the knob, so the distance from the press point is added to
        // its current Left: a knob at 200, pressed at 5 and now at 12, asks for 207, which cut
        // then holds to the track. A false result tells the caller to leave the frequency and the
        // other knobs alone.
        if (!f.DragActive) return false;
        knob->SetLeft(GeneratorKnob.cut(knob->Left() + x - f.DragStartX));
        return true;
    }

    // A trace of the generator's experiments in the trace colour.
    static void drawShape(TForm1& f, const TraceShape& shape) {
        // Copies the shape's figures into a sweep request and adds the colour, which the shape
        // does not carry.
        TraceSweep t;
        t.frequency = shape.frequency;
        t.amplitude = shape.amplitude;
        t.step = shape.step;
        t.offset = shape.offset;
        t.margin = shape.margin;
        t.inverted = shape.inverted;
        t.colour = f.TraceColor;
        f.traceSweep(t);
    }

    static void drawY1Trace(TForm1& f, Y1Start start) {
        drawShape(f, generatorY1Trace(f.GeneratorFrequency, f.Gain, start));
    }

    // Takes the internal frequency and not GeneratorFrequency, so the knob handlers of these
    // circuits must call SetInternalFrequency before the release draws. A rectifier may need
    // several traces, and they are drawn in the order given.
    static void drawRectified(TForm1& f, Rectifier r) {
        for (const TraceShape& shape : rectifiedTraces(r, f.InternalFrequency(), f.Gain))
            drawShape(f, shape);
    }

    static void place(TForm1& f, Picture* mask, MaskPlace at) {
        f.placeMask(mask, at.top, at.height);
    }

    // Both masks are placed whichever half is covered, so neither keeps its place from the
    // previous setting.
    static void cover(TForm1& f, CoveredHalf half) {
        const MaskPlaces places = masksCovering(half);
        place(f, f.scope.Image55, places.upper);
        place(f, f.scope.Image81, places.lower);
    }

    static void hideMasks(TForm1& f) { kit::hideAll({f.scope.Image81, f.scope.Image55}); }

    static void showMasks(TForm1& f) { kit::showAll({f.scope.Image81, f.scope.Image55}); }

    // The pen is set before each group of wires, and the order leaves it at width 4 in the trace
    // colour. The last two wires lead from the lamp to the scope's input.
    static void redrawBridgeWires(TForm1& f) {
        kit::Canvas& c = f.canvas();
        c.setPenWidth(4);
        c.setPenColor(TForm1::WireColor);
        f.wire(f.generator.Image48, f.diodePanel.Image82);
        f.wire(f.generator.Image49, f.diodePanel.Image83);
        c.setPenColor(QColor(255, 0, 0));
        f.wire(f.lowVoltageLamp.Image71, f.diodePanel.Image85);
        c.setPenColor(QColor(0, 0, 0));
        f.wire(f.lowVoltageLamp.Image72, f.diodePanel.Image84);
        c.setPenColor(f.TraceColor);
        f.wire(f.lowVoltageLamp.Image71, f.scope.Image46);
        f.wire(f.lowVoltageLamp.Image72, f.scope.Image44);
    }

    // The two pictures get opposite states, so exactly one bulb is visible after the call.
    static void lightLamp(TForm1& f, bool lit) {
        f.lowVoltageLamp.Image90->SetVisible(lit);
        f.lowVoltageLamp.Image89->SetVisible(!lit);
    }

    // A circuit's own knob appears where the last knob moved to (every knob carries Image4).
    static void showCircuitKnob(TForm1& f, Picture* knob) {
        // Works even while Image4 is hidden, because a hidden control keeps its Left. The place is
        // copied before Show, so the knob does not appear at its old spot first.
        knob->SetLeft(f.generator.Image4->Left());
        knob->Show();
    }
};

namespace {
using S = GeneratorSteps;
} // namespace

void TForm1::placeMask(Picture* mask, int top, int height) {
    // Left and width are kept; a mask moves and stretches only vertically.
    mask->SetBounds(mask->Left(), top, mask->Width(), height);
    // Parked, a mask is one pixel high and shows no picture: squeezed into one row it would
    // paint a strip over the screen frame's top row or the window's background.
    const bool parked = height <= 1;
    // The picture is loaded or cleared only when the state changes, so repeated calls at full
    // height do not load it again. At height 1 the mask loses its picture; at a greater height an
    // empty mask gets the upper or lower drawing according to which control it is.
    if (parked && mask->hasPicture())
        mask->clearPicture();
    else if (!parked && !mask->hasPicture())
        mask->loadSvg(
            asset(mask == scope.Image55 ? "screen-half-upper.svg" : "screen-half-lower.svg"));
}

// ---- idle knob: sets the generator frequency only ----

void TForm1::Image59MouseDown(int x, int y) {
    BodyMouseDown(x, y);
}

void TForm1::Image59MouseMove(int x, int) {
    if (!S::dragGeneratorKnob(*this, generator.Image59, x)) return;
    // The hidden knobs follow, so whichever is shown next starts at this place and agrees with the
    // frequency.
    generator.Image4->SetLeft(generator.Image59->Left());
    generator.Image45->SetLeft(generator.Image59->Left());
    S::setGeneratorFrequency(*this, generatorFrequencyAt(generator.Image59->Left()));
}

void TForm1::Image59MouseUp() {
    DragActive = false;
}

// ---- the generator alone ----

void TForm1::Image11Click() {
    S::showFrequencyDisplays(*this, true);
    generator.Image4->SetLeft(generator.Image59->Left());
    generator.Image4->Show();
    kit::hideAll({generator.Image59, generator.Image45, generator.Image88});
    generator.Image6->Show();
    generator.Image11->Hide();
    S::enableGeneratorTerminals(*this, true);
    // The own knob stays only when InputClicksB has passed 1, and the trace is drawn at once.
    // Otherwise the lines above are partly undone: the idle knob returns, while the switch stays
    // on and the terminals stay enabled for wiring.
    if (InputClicksB > 1) {
        S::drawY1Trace(*this, Y1Start::Switch);
    } else {
        generator.Image59->Show();
        generator.Image4->Hide();
    }
}

void TForm1::Image6Click() {
    generator.Image11->Show();
    kit::hideAll({generator.Image6, generator.Image88, generator.Image45, generator.Image4});
    // Hands the place back to the idle knob before it is shown, the reverse of what switching on
    // does, so the frequency survives switching off.
    generator.Image59->SetLeft(generator.Image4->Left());
    generator.Image59->Show();
    refreshScreen();
    S::enableGeneratorTerminals(*this, false);
    kit::hideAll({generator.Label38, scope.Label8, scope.Label37});
}

void TForm1::Image4MouseDown(int x, int y) {
    BodyMouseDown(x, y);
    setScreenFlag(true);
}

void TForm1::Image4MouseMove(int x, int) {
    // The flag set by the press is cleared before the drag is tested, so a move without a pressed
    // button clears it too.
    setScreenFlag(false);
    if (!S::dragGeneratorKnob(*this, generator.Image4, x)) return;
    generator.Image45->SetLeft(generator.Image4->Left());
    const int frequency = generatorFrequencyAt(generator.Image4->Left());
    S::setGeneratorFrequency(*this, frequency);
    SetInternalFrequency(frequency);
}

void TForm1::Image4MouseUp() {
    DragActive = false;
    // The trace is drawn once, on release, with the frequency the last move left behind.
    S::drawY1Trace(*this, Y1Start::Knob);
}

void TForm1::Image45MouseDown(int x, int y) {
    BodyMouseDown(x, y);
    setScreenFlag(true);
    // Sets both counters back to 1, so a later click on Image11 finds InputClicksB not above 1 and
    // brings back the idle knob instead of drawing.
    InputClicksA = 1;
    InputClicksB = 1;
}

void TForm1::Image45MouseMove(int x, int) {
    setScreenFlag(false);
    if (!S::dragGeneratorKnob(*this, generator.Image45, x)) return;
    generator.Image4->SetLeft(generator.Image45->Left());
    S::setGeneratorFrequency(*this, generatorFrequencyAt(generator.Image45->Left()));
    // This knob changes the generator's frequency but not the internal one, which is kept aside
    // here; the figure drawn on release needs the two separately.
    SliderFrequency = InternalFrequency();
}

void TForm1::Image45MouseUp() {
    DragActive = false;
    // The figure is built from both frequencies, the gain and the screen's centre. The colour is
    // passed as plain red, green and blue numbers.
    const XFigure figure{
        InternalFrequency(), GeneratorFrequency, Gain, {ScreenCenterX, ScreenCenterY}};
    const QColor c = TraceColor;
    runSweep(xFigureRequest(figure, Rgb{c.red(), c.green(), c.blue()}));
}

// ---- the diode circuit ----

void TForm1::Image94Click() {
    S::lightLamp(*this, true);
    generator.Image93->Show();
    generator.Image94->Hide();
    S::showCircuitKnob(*this, generator.Image95);
    kit::hideAll({generator.Image59, generator.Image88, generator.Image4});
    S::showFrequencyDisplays(*this, true);
    // The screen is refreshed before the trace is drawn and the mask is shown last, so that it
    // covers the finished trace.
    refreshScreen();
    S::drawRectified(*this, Rectifier::Diode);
    scope.Image81->Show();
}

void TForm1::Image93Click() {
    S::showFrequencyDisplays(*this, false);
    refreshScreen();
    scope.Image81->Hide();
    S::lightLamp(*this, false);
    generator.Image94->Show();
    generator.Image93->Hide();
    generator.Image59->Show();
    generator.Image95->Hide();
}

void TForm1::Image95MouseDown(int x, int y) {
    BodyMouseDown(x, y);
    // The old trace and the masks go at the press, so the screen is clear while the knob moves;
    // the release draws the new trace and brings the masks back.
    refreshScreen();
    S::hideMasks(*this);
}

void TForm1::Image95MouseMove(int x, int) {
    setScreenFlag(false);
    if (!S::dragGeneratorKnob(*this, generator.Image95, x)) return;
    // Keeps the other knobs level with this one. The frequency is then read from Image4, which has
    // the same Left by now, so reading it before this loop would give the previous value.
    for (Picture* k : {generator.Image45, generator.Image59, generator.Image4})
        k->SetLeft(generator.Image95->Left());
    const int frequency = generatorFrequencyAt(generator.Image4->Left());
    S::setGeneratorFrequency(*this, frequency);
    SetInternalFrequency(frequency);
}

void TForm1::Image95MouseUp() {
    DragActive = false;
    S::drawRectified(*this, Rectifier::Diode);
    S::showMasks(*this);
}

void TForm1::Image74Click() {
    S::hideMasks(*this);
    diodePanel.Image74->Hide();
    diodePanel.Image96->Show();
    // Turning the diode changes which half is covered, not the call that draws: the rectified
    // trace is requested in the same way for both directions. The masks are placed while hidden
    // and shown after drawing.
    S::cover(*this, CoveredHalf::Upper);
    kit::hideAll({generator.Image45, generator.Image4, generator.Image88});
    kit::showAll({generator.Image59, generator.Image11});
    generator.Image92->Hide();
    S::drawRectified(*this, Rectifier::Diode);
    S::showMasks(*this);
}

void TForm1::Image96Click() {
    S::hideMasks(*this);
    diodePanel.Image96->Hide();
    diodePanel.Image74->Show();
    S::cover(*this, CoveredHalf::Lower);
    S::drawRectified(*this, Rectifier::Diode);
    S::showMasks(*this);
}

// ---- the bridge circuit ----

void TForm1::Image92Click() {
    S::lightLamp(*this, true);
    generator.Image91->Show();
    generator.Image92->Hide();
    // Copies the place from Image4, which the idle knob keeps in step, so the bridge's knob takes
    // over without a jump.
    S::showCircuitKnob(*this, generator.Image88);
    generator.Image59->Hide();
    S::showFrequencyDisplays(*this, true);
    refreshScreen();
    S::enableGeneratorTerminals(*this, true);
    // Until the bridge is reversed once both masks stand at their full places (unless the
    // diode circuit moved them), so this display ends with the whole screen covered.
    S::drawRectified(*this, Rectifier::Bridge);
    S::showMasks(*this);
}

void TForm1::Image91Click() {
    S::showFrequencyDisplays(*this, false);
    refreshScreen();
    scope.Image81->Hide();
    S::lightLamp(*this, false);
    generator.Image92->Show();
    generator.Image91->Hide();
    generator.Image59->Show();
    generator.Image88->Hide();
}

void TForm1::Image88MouseDown(int x, int y) {
    BodyMouseDown(x, y);
    refreshScreen();
    S::hideMasks(*this);
}

void TForm1::Image88MouseMove(int x, int) {
    setScreenFlag(false);
    if (!S::dragGeneratorKnob(*this, generator.Image88, x)) return;
    // As in the diode circuit, Image4 must be moved before the frequency is read from it.
    for (Picture* k : {generator.Image45, generator.Image59, generator.Image4})
        k->SetLeft(generator.Image88->Left());
    const int frequency = generatorFrequencyAt(generator.Image4->Left());
    S::setGeneratorFrequency(*this, frequency);
    SetInternalFrequency(frequency);
}

void TForm1::Image88MouseUp() {
    DragActive = false;
    S::drawRectified(*this, Rectifier::Bridge);
    S::showMasks(*this);
}

void TForm1::Image87Click() {
    generator.Image48->SetEnabled(true);
    buttons.Button3->Show();
    buttons.Button2->Hide();
    diodePanel.Image97->Show();
    diodePanel.Image87->Hide();
    // Closes the panel's outer terminals and one of the lamp's, so clicks on them no longer reach
    // the wiring handlers.
    for (Picture* t : {diodePanel.Image82, diodePanel.Image83, diodePanel.Image84,
                       diodePanel.Image85, lowVoltageLamp.Image72})
        t->SetEnabled(false);
    generator.Label38->Show();

    // Runs before the masks, the trace and the wires, which are put on the refreshed screen in
    // that order.
    refreshScreen();
    S::enableGeneratorTerminals(*this, false);

    S::hideMasks(*this);
    S::cover(*this, CoveredHalf::Upper);
    kit::hideAll({generator.Image45, generator.Image4, generator.Image59, generator.Image11,
                  generator.Image6, generator.Image92});
    S::showCircuitKnob(*this, generator.Image88);

    S::drawRectified(*this, Rectifier::Bridge);
    S::showMasks(*this);
    S::redrawBridgeWires(*this);
}

void TForm1::Image97Click() {
    S::hideMasks(*this);
    diodePanel.Image87->Show();
    diodePanel.Image97->Hide();
    // Reverses the cover chosen by Image87Click; the wires are drawn again last, after the masks
    // are shown.
    S::cover(*this, CoveredHalf::Lower);
    S::drawRectified(*this, Rectifier::Bridge);
    S::showMasks(*this);
    S::redrawBridgeWires(*this);
}

} // namespace oscilloscope_sim
