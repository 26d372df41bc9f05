// Window class TForm1: its construction order and the window-wide steps.
#include "oscilloscope_sim/windows/BenchWindow.h"

#include "oscilloscope_sim/logic/FrontPanel.h"
#include "runtime/NumberText.h"
#include "runtime/Round.h"
#include "ui_kit/ArrowGroup.h"

namespace oscilloscope_sim {

QString asset(const char* name) {
    return QStringLiteral(":/oscilloscope_sim/assets/") + name;
}

TForm1::TForm1() : kit::Form("Form1", QSize(1226, 812)) {
    setCaption(QString(75, QLatin1Char(' ')) +
               "Компьютерная имитация осциллографа и осциллограмм электрических колебаний");
    setColor(QColor(255, 255, 255)); // clBtnHighlight
    setFont(kit::font("MS Sans Serif", 13, kit::Bold));
    setBorder(kit::Border::Single);
    placeAt(13, 105);

    // Creation order is painting order: panel, oscilloscope, devices, eraser, buttons.
    tools.build(*this);
    scope.build(*this);
    createDevices();
    buttons.build(*this);

    groupControlsForKeyboard();

    // Closing the window ("Выход" or the close box) ends every running sweep, so the handlers
    // that run them return at once and the program can end; a window shown again draws again.
    kit::wireHandlers(this, {{&onClose, &TForm1::stopSweeps}, {&onShow, &TForm1::resumeSweeps}});
}

void TForm1::stopSweeps() {
    sweeps_.stopAll();
}

void TForm1::resumeSweeps() {
    sweeps_.resume();
}

// One Tab stop each, the arrow keys moving inside: the tool panel, the positions of the
// frequency knob and the oscilloscope's inputs. The wire removers undo the wiring.
void TForm1::groupControlsForKeyboard() {
    kit::arrowGroup({tools.Image1, tools.ImagLastik, tools.Image17, tools.Image26, tools.Image50,
                     tools.Image41, tools.Image69, tools.Image73, tools.Image68, tools.Image86});
    kit::arrowGroup({scope.Image51, scope.Image52, scope.Image44, scope.Image46, scope.Image43,
                     scope.Image42, scope.Image56, scope.Image57});
    kit::arrowGroup(QList<QWidget*>(std::begin(scope.KnobLabels), std::end(scope.KnobLabels)));
    for (QWidget* w :
         std::initializer_list<QWidget*>{buttons.Button5, buttons.Button6, buttons.Button7})
        kit::markUndoing(w);
}

TForm1::~TForm1() = default;

int TForm1::InternalFrequency() const {
    return runtime::StrToInt(scope.Label37->caption().toStdString());
}

void TForm1::SetInternalFrequency(int f) {
    scope.Label37->setCaption(QString::fromStdString(runtime::IntToStr(f)));
}

PixelPoint TForm1::anchorOf(const kit::Control* t) const {
    return anchorPoint(t->Left(), t->Top(), t->Width(), t->Height());
}

void TForm1::wire(const kit::Control* from, const kit::Control* to) {
    const PixelPoint a = anchorOf(from), b = anchorOf(to);
    canvas().moveTo(a.x, a.y);
    canvas().lineTo(b.x, b.y);
}

void TForm1::repaintWindow() {
    forceRepaint();
}

} // namespace oscilloscope_sim
