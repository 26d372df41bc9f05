// Part of window class TForm1.
// Wiring: terminal clicks start a wire (move-to) or draw one from the shared pen position
// (line-to); the three wiring buttons draw whole circuits with 700 ms pauses between wires;
// "Удалить проводники" repaints the window.
#include "oscilloscope_sim/logic/Generator.h"
#include "oscilloscope_sim/windows/BenchWindow.h"
#include "ui_kit/ListeningPause.h"

namespace oscilloscope_sim {

namespace {
// Used for the wires to Image51, Image52, Image56 and Image57 of the scope; those to Image44 and
// Image46 take TraceColor.
const QColor XWire(160, 216, 255);
constexpr int WirePauseMs = 700;
} // namespace

namespace {
// The wiring buttons' pause: the window takes no input meanwhile, but leaving it ends the
// drawing at once (false), and the clicks waiting behind it are dropped.
bool pauseBetweenWires(TForm1& f) {
    return kit::pauseHearingClose(f, WirePauseMs);
}

// MoveTo only marks where a wire begins and draws nothing; LineTo draws from there and leaves the
// pen at the terminal it reached.
enum class Pen { MoveTo, LineTo };

// Width and colour are set on every click because the sweeps draw with the same canvas and choose
// their own pen. The pen position is shared as well, and nothing here remembers the terminal
// clicked before: a LineTo joins its terminal to wherever the pen last stood. Example:
// Image34Click puts the pen on its anchor, and Image28Click then draws the wire between the two.
void touch(TForm1& f, const kit::Control* terminal, Pen pen, const QColor& colour) {
    kit::Canvas& c = f.canvas();
    c.setPenWidth(4);
    c.setPenColor(colour);
    const PixelPoint a = f.anchorOf(terminal);
    if (pen == Pen::MoveTo)
        c.moveTo(a.x, a.y);
    else
        c.lineTo(a.x, a.y);
}
} // namespace

// Begins the lamp circuit by hand. The clicks go in pairs, start then end: Image34 to Image28,
// Image29 to Image13, Image14 to Image20, Image19 to Image35. These are the four circuit wires
// that Button2Click draws, in the same order.
void TForm1::Image34Click() {
    touch(*this, source.Image34, Pen::MoveTo, Qt::red);
    rheostat.Image28->SetEnabled(true);
}
void TForm1::Image28Click() {
    touch(*this, rheostat.Image28, Pen::LineTo, Qt::red);
}
void TForm1::Image29Click() {
    touch(*this, rheostat.Image29, Pen::MoveTo, Qt::red);
}
void TForm1::Image13Click() {
    touch(*this, lamp.Image13, Pen::LineTo, Qt::red);
}
void TForm1::Image14Click() {
    touch(*this, lamp.Image14, Pen::MoveTo, Qt::red);
}
void TForm1::Image20Click() {
    touch(*this, knifeSwitch.Image20, Pen::LineTo, Qt::red);
}
void TForm1::Image19Click() {
    touch(*this, knifeSwitch.Image19, Pen::MoveTo, Qt::red);
}
// End of the last wire of the lamp circuit; it enables Image33 of the source, which Button2Click
// also does for its finished circuit.
void TForm1::Image35Click() {
    touch(*this, source.Image35, Pen::LineTo, Qt::red);
    source.Image33->SetEnabled(true);
}

// Begins the chain from the generator to the bridge: Image48 to Image82, then Image49 to Image83.
// Each click enables the terminal that comes next, which leads the pupil through the order.
// Image48 itself is enabled by Image68Click or Image86Click.
void TForm1::Image48Click() {
    touch(*this, generator.Image48, Pen::MoveTo, WireColor);
    diodePanel.Image82->SetEnabled(true);
}
void TForm1::Image82Click() {
    touch(*this, diodePanel.Image82, Pen::LineTo, WireColor);
    generator.Image49->SetEnabled(true);
}
void TForm1::Image49Click() {
    touch(*this, generator.Image49, Pen::MoveTo, WireColor);
    diodePanel.Image83->SetEnabled(true);
}
void TForm1::Image83Click() {
    touch(*this, diodePanel.Image83, Pen::LineTo, WireColor);
    rheostat.Image28->SetEnabled(true);
}

// Begins the chain from the low-voltage lamp to the bridge: Image71 to Image85, then Image72 to
// Image84, again with each click enabling the next terminal.
void TForm1::Image71Click() {
    touch(*this, lowVoltageLamp.Image71, Pen::MoveTo, TraceColor);
    diodePanel.Image85->SetEnabled(true);
}
void TForm1::Image85Click() {
    touch(*this, diodePanel.Image85, Pen::LineTo, TraceColor);
    lowVoltageLamp.Image72->SetEnabled(true);
}
void TForm1::Image72Click() {
    touch(*this, lowVoltageLamp.Image72, Pen::MoveTo, TraceColor);
    diodePanel.Image84->SetEnabled(true);
}
// Last link of the chain: with both lamp wires drawn, Image90 takes the place of Image89, the
// picture that Image73Click put on the bench.
void TForm1::Image84Click() {
    touch(*this, diodePanel.Image84, Pen::LineTo, TraceColor);
    lowVoltageLamp.Image89->Hide();
    lowVoltageLamp.Image90->Show();
}

// The input terminals' counters, shared by the terminals of one input.
struct WiringSteps {
    // The two Y1 terminals share InputClicksB; the third click shows the Y1 knob.
    static void y1Clicked(TForm1& f) {
        // The counter is raised before the test, so a count of 2 becomes 3 and passes, as does
        // every later click while it stays above 2. Image52Click writes the same counter, so
        // clicks on the X terminals shift this count too.
        if (++f.InputClicksB > 2) {
            f.generator.Image4->Show();
            f.generator.Image4->SetEnabled(true);
            kit::hideAll({f.generator.Image45, f.generator.Image59});
        }
    }
    // The two X terminals raise each other's counter: both must have been clicked.
    static void xCondition(TForm1& f, int counter) {
        // Image45, Image4 and Image59 exclude each other: this branch and the one in y1Clicked
        // each show one and hide the other two.
        if (counter > 2) {
            f.generator.Image45->Show();
            f.generator.Image45->SetEnabled(true);
            kit::hideAll({f.generator.Image4, f.generator.Image59});
        }
    }
};

namespace {
using S = WiringSteps;
} // namespace

void TForm1::Image44Click() {
    touch(*this, scope.Image44, Pen::LineTo, TraceColor);
    S::y1Clicked(*this);
}

void TForm1::Image46Click() {
    touch(*this, scope.Image46, Pen::LineTo, TraceColor);
    S::y1Clicked(*this);
    rheostat.Image28->SetEnabled(true);
}

// The counter is set from the other one, not raised by itself, so repeated clicks here give the
// same value. Example with both at 1: this click makes InputClicksA 2, which is not enough; a
// click on Image52 then makes InputClicksB 3 and the condition holds.
void TForm1::Image51Click() {
    touch(*this, scope.Image51, Pen::LineTo, XWire);
    InputClicksA = InputClicksB + 1;
    S::xCondition(*this, InputClicksA);
}

void TForm1::Image52Click() {
    touch(*this, scope.Image52, Pen::LineTo, XWire);
    InputClicksB = InputClicksA + 1;
    S::xCondition(*this, InputClicksB);
}

// Y3Clicks is raised by this terminal alone among the handlers here, apart from the two counters
// of the other inputs.
void TForm1::Image56Click() {
    touch(*this, scope.Image56, Pen::LineTo, XWire);
    if (++Y3Clicks > 2) {
        source.Image40->Show();
        source.Image40->SetEnabled(true);
    }
}

void TForm1::Image57Click() {
    touch(*this, scope.Image57, Pen::LineTo, XWire);
    if (InputClicksB + 1 > 2) {
        source.Image40->Show();
        source.Image40->SetEnabled(true);
    }
}

// All switching of pictures and state comes before the first wire, because a pause may end the
// method early; the devices are then already in their wired state even if some wires are not
// drawn.
void TForm1::Button2Click() {
    buttons.Button5->Show();
    kit::hideAll({buttons.Button6, buttons.Button7, buttons.Button3, buttons.Button4});
    // Knife switch to its wired, open state.
    kit::hideAll({knifeSwitch.Image12, knifeSwitch.Image15});
    knifeSwitch.Image24->Show();
    knifeSwitch.Image24->SetEnabled(true);
    knifeSwitch.Image21->Show();
    kit::hideAll({knifeSwitch.Image23, knifeSwitch.Image18});
    // Source to its wired, off state.
    source.Image33->Show();
    source.Image33->SetEnabled(true);
    kit::hideAll({source.Image54, source.Image53});
    source.Image32->SetEnabled(true);
    SourcePower = 0;

    // Width and colour are set once and hold until the next change, so the order of the colour
    // changes and the wire calls decides how each wire looks.
    canvas().setPenWidth(4);
    canvas().setPenColor(WireColor);
    wire(source.Image34, rheostat.Image28);
    if (!pauseBetweenWires(*this)) return;
    wire(rheostat.Image29, lamp.Image13);
    if (!pauseBetweenWires(*this)) return;
    wire(lamp.Image14, knifeSwitch.Image20);
    if (!pauseBetweenWires(*this)) return;
    wire(knifeSwitch.Image19, source.Image35);
    // The two scope leads go to both terminals of the source and follow without a pause, so the
    // whole drawing waits three times, 3 x 700 = 2100 ms.
    canvas().setPenColor(TraceColor);
    wire(source.Image34, scope.Image44);
    wire(source.Image35, scope.Image46);
}

// Draws the bridge circuit: generator to bridge, bridge to lamp in red and black, then the scope
// leads across the lamp. Six wires with five pauses take about 3.5 seconds.
void TForm1::Button3Click() {
    buttons.Button6->Show();
    kit::hideAll({buttons.Button5, buttons.Button7});
    kit::hideAll({generator.Image95, generator.Image91});
    generator.Image92->Show();
    generator.Image88->SetEnabled(true);

    canvas().setPenWidth(4);
    canvas().setPenColor(WireColor);
    wire(generator.Image48, diodePanel.Image82);
    if (!pauseBetweenWires(*this)) return;
    wire(generator.Image49, diodePanel.Image83);
    if (!pauseBetweenWires(*this)) return;
    canvas().setPenColor(QColor(255, 0, 0));
    wire(lowVoltageLamp.Image71, diodePanel.Image85);
    if (!pauseBetweenWires(*this)) return;
    canvas().setPenColor(QColor(0, 0, 0));
    wire(lowVoltageLamp.Image72, diodePanel.Image84);
    if (!pauseBetweenWires(*this)) return;
    canvas().setPenColor(TraceColor);
    wire(lowVoltageLamp.Image71, scope.Image46);
    if (!pauseBetweenWires(*this)) return;
    wire(lowVoltageLamp.Image72, scope.Image44);
}

// Draws one series loop from Image48 through the diode and the lamp back to Image49, then the
// scope leads across the lamp. Five wires with four pauses take about 2.8 seconds.
void TForm1::Button4Click() {
    buttons.Button7->Show();
    kit::hideAll({buttons.Button5, buttons.Button6});
    generator.Image93->Hide();
    generator.Image94->Show();
    generator.Image4->Show();
    // The upper mask is parked: one pixel high at the top.
    placeMask(scope.Image55, UpperMaskParked.top, UpperMaskParked.height);

    canvas().setPenWidth(4);
    canvas().setPenColor(WireColor);
    wire(generator.Image48, diodePanel.Image77);
    if (!pauseBetweenWires(*this)) return;
    wire(diodePanel.Image75, lowVoltageLamp.Image71);
    if (!pauseBetweenWires(*this)) return;
    wire(lowVoltageLamp.Image72, generator.Image49);
    if (!pauseBetweenWires(*this)) return;
    canvas().setPenColor(TraceColor);
    wire(lowVoltageLamp.Image71, scope.Image46);
    if (!pauseBetweenWires(*this)) return;
    wire(lowVoltageLamp.Image72, scope.Image44);
}

// The wires are only strokes on the window surface, so a repaint is enough to remove them and
// there is no list of wires to empty. The click counters are not touched in this method.
void TForm1::Button5Click() {
    repaintWindow();
    buttons.Button5->Hide();
}

// Besides the wires, this brings back Image92 and Image59, the two generator pictures that
// Image86Click shows when the bridge is placed.
void TForm1::Button6Click() {
    repaintWindow();
    kit::showAll({generator.Image92, generator.Image59});
    kit::hideAll(
        {generator.Image91, generator.Image88, generator.Label38, scope.Label37, buttons.Button6});
}

// The counterpart for the diode circuit: Image94 and Image59 are the pair that Image68Click shows.
void TForm1::Button7Click() {
    repaintWindow();
    kit::showAll({generator.Image94, generator.Image59});
    kit::hideAll(
        {generator.Image93, generator.Image95, generator.Label38, scope.Label37, buttons.Button7});
}

void TForm1::Button1Click() {
    close();
}

} // namespace oscilloscope_sim
