// Saves pictures of the two experiments for the README: the lamp circuit's three traces, the
// diode's half waves, the bridge's full waves and a figure on the X input. Each state starts
// from a fresh bench and is reached through the handlers, as the pupil's clicks reach them.
#include "oscilloscope_sim/Program.h"
#include "oscilloscope_sim/Unit1.h"
#include "ui_kit/Kit.h"
#include "ui_kit/OffscreenTool.h"

#include <QDir>
#include <memory>

using namespace oscilloscope_sim;

namespace {

void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void save(TForm1& f, const QString& dir, const char* state) {
    settle();
    f.grab().save(QDir(dir).filePath(QStringLiteral("oscilloscope_sim-%1.png").arg(state)));
}

// Oscilloscope on, colour slider pressed, gain slider moved by `gainBy`, `periods` periods.
void readyScope(TForm1& f, int gainBy, int periods) {
    f.ImagVyklClick();
    f.Image8MouseDown(7, 4);
    f.Image8MouseUp();
    f.Image9MouseDown(7, 4);
    f.Image9MouseMove(7 + gainBy, 4);
    f.Image9MouseUp();
    f.KnobLabelClick(periods);
}

void lampCircuit(TForm1& f) {
    readyScope(f, 0, 2);
    f.Image1Click();
    f.Image17Click();
    f.Image26Click();
    f.Image41Click();
    settle(); // the devices are painted before the wires are drawn over them
    f.Button2Click();
    f.Image16MouseDown(5, 5); // voltage knob to the top: 24,18 V
    f.Image16MouseMove(5, -100);
    f.Image16MouseUp();
    f.Image3MouseDown(5, 5); // rheostat slider to the middle
    f.Image3MouseMove(80, 5);
    f.Image3MouseUp();
    f.Image33Click();
    f.Image24Click();
    f.Image27MouseMove(5, 5); // the pointer over the live slider redraws the three traces
}

void generatorWithPanel(TForm1& f, Picture* rectifier) {
    readyScope(f, 40, 3);
    f.Image50Click();
    f.Image69Click();
    f.Image73Click();
    rectifier->onClick();
    settle();
}

void xFigure(TForm1& f) {
    readyScope(f, 35, 2);
    f.Image50Click();
    f.Image11Click();
    settle();
    f.Image48Click();
    f.Image51Click();
    f.Image49Click();
    f.Image52Click();
    f.Image45MouseDown(8, 8); // generator frequency 3 against the internal 2
    f.Image45MouseMove(10, 8);
    f.Image45MouseUp();
}

} // namespace

int main(int argc, char** argv) {
    kit::OffscreenTool tool(argc, argv);
    const QString dir = tool.outputFolder();

    const auto shoot = [&](const char* state, const std::function<void(TForm1&)>& walk) {
        auto program = std::make_unique<Program>();
        program->show();
        settle();
        walk(*program->form1());
        save(*program->form1(), dir, state);
    };
    shoot("lamp-three-traces", lampCircuit);
    shoot("diode-half-wave", [](TForm1& f) {
        generatorWithPanel(f, f.Image68);
        f.Button4Click();
        f.Image94Click();
    });
    shoot("bridge-full-wave", [](TForm1& f) {
        generatorWithPanel(f, f.Image86);
        f.Button3Click();
        f.Image92Click();
        f.Image87Click();
    });
    shoot("x-figure", xFigure);
    return 0;
}
