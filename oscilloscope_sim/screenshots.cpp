// Saves pictures of the main states for the README: the bench at start, the powered
// oscilloscope with a sine, the lamp circuit wired, the generator devices, and the two
// experiments (three traces, half and full waves, a figure on the X input).
#include "oscilloscope_sim/Program.h"
#include "oscilloscope_sim/windows/BenchWindow.h"
#include "ui_kit/Kit.h"
#include "ui_kit/OffscreenTool.h"

#include <QDir>
#include <QTest>
#include <functional>
#include <memory>

using namespace oscilloscope_sim;

namespace {

using kit::OffscreenTool;

void save(TForm1& f, const QString& dir, const char* state) {
    OffscreenTool::settle();
    f.grab().save(QDir(dir).filePath(QStringLiteral("oscilloscope_sim-%1.png").arg(state)));
}

// A slider dragged as the pupil does it: press, move by dx, release.
void drag(kit::Picture* slider, int dx) {
    QWidget* w = slider;
    const QPoint start(w->width() / 2, w->height() / 2);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(dx, 0)),
                     QPointF(w->mapToGlobal(start + QPoint(dx, 0))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, start + QPoint(dx, 0));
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
    OffscreenTool::settle(); // the devices are painted before the wires are drawn over them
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
    OffscreenTool::settle();
}

void xFigure(TForm1& f) {
    readyScope(f, 35, 2);
    f.Image50Click();
    f.Image11Click();
    OffscreenTool::settle();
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
    Program program;
    program.show();
    TForm1& f = *program.form1();
    save(f, dir, "start");

    f.ImagVyklClick();
    f.Image8MouseDown(7, 4);
    f.Image8MouseUp();
    drag(f.scope.Image9, 40);
    f.KnobLabelClick(3);
    save(f, dir, "powered-sine");

    f.Image1Click();
    f.Image17Click();
    f.Image26Click();
    f.Image41Click();
    OffscreenTool::settle(); // the devices are painted before the wires are drawn over them
    f.Button2Click();
    drag(f.scope.Image9, -10);
    f.KnobLabelClick(2);
    save(f, dir, "lamp-circuit");

    f.Button5Click();
    f.Label1Click();
    f.Label23Click();
    f.Label22Click();
    f.Label10Click();
    f.Image50Click();
    f.Image69Click();
    f.Image86Click();
    f.Image73Click();
    save(f, dir, "generator-bridge");

    f.Label53Click();
    f.Image68Click();
    save(f, dir, "generator-diode");

    // The two experiments, each from a fresh bench, reached through the handlers.
    const auto shoot = [&](const char* state, const std::function<void(TForm1&)>& walk) {
        auto program = std::make_unique<Program>();
        program->show();
        OffscreenTool::settle();
        walk(*program->form1());
        save(*program->form1(), dir, state);
    };
    shoot("lamp-three-traces", lampCircuit);
    shoot("diode-half-wave", [](TForm1& f) {
        generatorWithPanel(f, f.tools.Image68);
        f.Button4Click();
        f.Image94Click();
    });
    shoot("bridge-full-wave", [](TForm1& f) {
        generatorWithPanel(f, f.tools.Image86);
        f.Button3Click();
        f.Image92Click();
        f.Image87Click();
    });
    shoot("x-figure", xFigure);
    return 0;
}
