// Part of window class TForm1.
// Wiring: terminal clicks start a wire (move-to) or draw one from the shared pen position
// (line-to); the three wiring buttons draw whole circuits with 700 ms pauses between wires;
// "Удалить проводники" repaints the window.
#include "oscilloscope_sim/logic/Generator.h"
#include "oscilloscope_sim/windows/BenchWindow.h"
#include "ui_kit/ListeningPause.h"

namespace oscilloscope_sim {

namespace {
const QColor XWire(160, 216, 255);
constexpr int WirePauseMs = 700;
} // namespace

namespace {
// The wiring buttons' pause: the window takes no input meanwhile, but leaving it ends the
// drawing at once (false), and the clicks waiting behind it are dropped.
bool pauseBetweenWires(TForm1& f) {
    return kit::pauseHearingClose(f, WirePauseMs);
}

enum class Pen { MoveTo, LineTo };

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

void TForm1::Image34Click() {
    touch(*this, Image34, Pen::MoveTo, Qt::red);
    Image28->SetEnabled(true);
}
void TForm1::Image28Click() {
    touch(*this, Image28, Pen::LineTo, Qt::red);
}
void TForm1::Image29Click() {
    touch(*this, Image29, Pen::MoveTo, Qt::red);
}
void TForm1::Image13Click() {
    touch(*this, Image13, Pen::LineTo, Qt::red);
}
void TForm1::Image14Click() {
    touch(*this, Image14, Pen::MoveTo, Qt::red);
}
void TForm1::Image20Click() {
    touch(*this, Image20, Pen::LineTo, Qt::red);
}
void TForm1::Image19Click() {
    touch(*this, Image19, Pen::MoveTo, Qt::red);
}
void TForm1::Image35Click() {
    touch(*this, Image35, Pen::LineTo, Qt::red);
    Image33->SetEnabled(true);
}

void TForm1::Image48Click() {
    touch(*this, Image48, Pen::MoveTo, WireColor);
    Image82->SetEnabled(true);
}
void TForm1::Image82Click() {
    touch(*this, Image82, Pen::LineTo, WireColor);
    Image49->SetEnabled(true);
}
void TForm1::Image49Click() {
    touch(*this, Image49, Pen::MoveTo, WireColor);
    Image83->SetEnabled(true);
}
void TForm1::Image83Click() {
    touch(*this, Image83, Pen::LineTo, WireColor);
    Image28->SetEnabled(true);
}

void TForm1::Image71Click() {
    touch(*this, Image71, Pen::MoveTo, TraceColor);
    Image85->SetEnabled(true);
}
void TForm1::Image85Click() {
    touch(*this, Image85, Pen::LineTo, TraceColor);
    Image72->SetEnabled(true);
}
void TForm1::Image72Click() {
    touch(*this, Image72, Pen::MoveTo, TraceColor);
    Image84->SetEnabled(true);
}
void TForm1::Image84Click() {
    touch(*this, Image84, Pen::LineTo, TraceColor);
    Image89->Hide();
    Image90->Show();
}

namespace {
// The two Y1 terminals share InputClicksB; the third click shows the Y1 knob.
void y1Clicked(TForm1& f) {
    if (++f.InputClicksB > 2) {
        f.Image4->Show();
        f.Image4->SetEnabled(true);
        kit::hideAll({f.Image45, f.Image59});
    }
}
// The two X terminals raise each other's counter: both must have been clicked.
void xCondition(TForm1& f, int counter) {
    if (counter > 2) {
        f.Image45->Show();
        f.Image45->SetEnabled(true);
        kit::hideAll({f.Image4, f.Image59});
    }
}
} // namespace

void TForm1::Image44Click() {
    touch(*this, Image44, Pen::LineTo, TraceColor);
    y1Clicked(*this);
}

void TForm1::Image46Click() {
    touch(*this, Image46, Pen::LineTo, TraceColor);
    y1Clicked(*this);
    Image28->SetEnabled(true);
}

void TForm1::Image51Click() {
    touch(*this, Image51, Pen::LineTo, XWire);
    InputClicksA = InputClicksB + 1;
    xCondition(*this, InputClicksA);
}

void TForm1::Image52Click() {
    touch(*this, Image52, Pen::LineTo, XWire);
    InputClicksB = InputClicksA + 1;
    xCondition(*this, InputClicksB);
}

void TForm1::Image56Click() {
    touch(*this, Image56, Pen::LineTo, XWire);
    if (++Y3Clicks > 2) {
        Image40->Show();
        Image40->SetEnabled(true);
    }
}

void TForm1::Image57Click() {
    touch(*this, Image57, Pen::LineTo, XWire);
    if (InputClicksB + 1 > 2) {
        Image40->Show();
        Image40->SetEnabled(true);
    }
}

void TForm1::Button2Click() {
    Button5->Show();
    kit::hideAll({Button6, Button7, Button3, Button4});
    // Knife switch to its wired, open state.
    kit::hideAll({Image12, Image15});
    Image24->Show();
    Image24->SetEnabled(true);
    Image21->Show();
    kit::hideAll({Image23, Image18});
    // Source to its wired, off state.
    Image33->Show();
    Image33->SetEnabled(true);
    kit::hideAll({Image54, Image53});
    Image32->SetEnabled(true);
    SourcePower = 0;

    canvas().setPenWidth(4);
    canvas().setPenColor(WireColor);
    wire(Image34, Image28);
    if (!pauseBetweenWires(*this)) return;
    wire(Image29, Image13);
    if (!pauseBetweenWires(*this)) return;
    wire(Image14, Image20);
    if (!pauseBetweenWires(*this)) return;
    wire(Image19, Image35);
    canvas().setPenColor(TraceColor);
    wire(Image34, Image44);
    wire(Image35, Image46);
}

void TForm1::Button3Click() {
    Button6->Show();
    kit::hideAll({Button5, Button7});
    kit::hideAll({Image95, Image91});
    Image92->Show();
    Image88->SetEnabled(true);

    canvas().setPenWidth(4);
    canvas().setPenColor(WireColor);
    wire(Image48, Image82);
    if (!pauseBetweenWires(*this)) return;
    wire(Image49, Image83);
    if (!pauseBetweenWires(*this)) return;
    canvas().setPenColor(QColor(255, 0, 0));
    wire(Image71, Image85);
    if (!pauseBetweenWires(*this)) return;
    canvas().setPenColor(QColor(0, 0, 0));
    wire(Image72, Image84);
    if (!pauseBetweenWires(*this)) return;
    canvas().setPenColor(TraceColor);
    wire(Image71, Image46);
    if (!pauseBetweenWires(*this)) return;
    wire(Image72, Image44);
}

void TForm1::Button4Click() {
    Button7->Show();
    kit::hideAll({Button5, Button6});
    Image93->Hide();
    Image94->Show();
    Image4->Show();
    // The upper mask is parked: one pixel high at the top.
    placeMask(Image55, UpperMaskParked.top, UpperMaskParked.height);

    canvas().setPenWidth(4);
    canvas().setPenColor(WireColor);
    wire(Image48, Image77);
    if (!pauseBetweenWires(*this)) return;
    wire(Image75, Image71);
    if (!pauseBetweenWires(*this)) return;
    wire(Image72, Image49);
    if (!pauseBetweenWires(*this)) return;
    canvas().setPenColor(TraceColor);
    wire(Image71, Image46);
    if (!pauseBetweenWires(*this)) return;
    wire(Image72, Image44);
}

void TForm1::Button5Click() {
    repaintWindow();
    Button5->Hide();
}

void TForm1::Button6Click() {
    repaintWindow();
    kit::showAll({Image92, Image59});
    kit::hideAll({Image91, Image88, Label38, Label37, Button6});
}

void TForm1::Button7Click() {
    repaintWindow();
    kit::showAll({Image94, Image59});
    kit::hideAll({Image93, Image95, Label38, Label37, Button7});
}

void TForm1::Button1Click() {
    close();
}

} // namespace oscilloscope_sim
