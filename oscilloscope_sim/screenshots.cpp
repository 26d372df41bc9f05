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
#include <initializer_list>
#include <memory>
#include <optional>

using namespace oscilloscope_sim;

namespace {

using kit::OffscreenTool;

void save(TForm1& f, const QString& dir, const char* state) {
    OffscreenTool::settle();
    f.grab().save(QDir(dir).filePath(QStringLiteral("oscilloscope_sim-%1.png").arg(state)));
}

QWidget* control(TForm1& f, const char* name) {
    return f.findChild<QWidget*>(name);
}

// A click as the pupil gives it, at a point of the control (its centre by default).
void click(TForm1& f, const char* name, std::optional<QPoint> at = std::nullopt) {
    QWidget* w = control(f, name);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.value_or(w->rect().center()));
}

// The frequency knob's digit n (1 … 8) clicked.
void clickKnob(TForm1& f, int n) {
    const char* digits[8] = {"Label11", "Label15", "Label24", "Label25",
                             "Label26", "Label27", "Label28", "Label29"};
    click(f, digits[n - 1]);
}

// A slider or knob dragged as the pupil does it: press, move by `by`, release.
void drag(TForm1& f, const char* name, QPoint by) {
    QWidget* w = control(f, name);
    const QPoint start(w->width() / 2, w->height() / 2);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(start + by), QPointF(w->mapToGlobal(start + by)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, start + by);
}
void drag(TForm1& f, const char* name, int dx) {
    drag(f, name, QPoint(dx, 0));
}

// The tools clicked in turn.
void place(TForm1& f, std::initializer_list<const char*> tools) {
    for (const char* t : tools)
        click(f, t);
}

// Oscilloscope on, colour slider pressed, gain slider moved by `gainBy`, `periods` periods.
void readyScope(TForm1& f, int gainBy, int periods) {
    click(f, "ImagVykl");
    click(f, "Image8", QPoint(7, 4));
    drag(f, "Image9", gainBy);
    clickKnob(f, periods);
}

void lampCircuit(TForm1& f) {
    readyScope(f, 0, 2);
    place(f, {"Image1", "Image17", "Image26", "Image41"});
    OffscreenTool::settle(); // the devices are painted before the wires are drawn over them
    click(f, "Button2");
    drag(f, "Image16", QPoint(0, -105)); // voltage knob to the top: 24,18 V
    drag(f, "Image3", 75);               // rheostat slider to the middle
    click(f, "Image33");
    click(f, "Image24");
    f.Image27MouseMove(5, 5); // the pointer over the live slider redraws the three traces
}

void generatorWithPanel(TForm1& f, const char* rectifierTool) {
    readyScope(f, 40, 3);
    place(f, {"Image50", "Image69", "Image73", rectifierTool});
    OffscreenTool::settle();
}

void xFigure(TForm1& f) {
    readyScope(f, 35, 2);
    click(f, "Image50");
    click(f, "Image11");
    OffscreenTool::settle();
    place(f, {"Image48", "Image51", "Image49", "Image52"});
    drag(f, "Image45", 2); // generator frequency 3 against the internal 2
}

} // namespace

int main(int argc, char** argv) {
    kit::OffscreenTool tool(argc, argv);
    const QString dir = tool.outputFolder();
    Program program;
    program.show();
    TForm1& f = *program.form1();
    save(f, dir, "start");

    click(f, "ImagVykl");
    click(f, "Image8", QPoint(7, 4));
    drag(f, "Image9", 40);
    clickKnob(f, 3);
    save(f, dir, "powered-sine");

    place(f, {"Image1", "Image17", "Image26", "Image41"});
    OffscreenTool::settle(); // the devices are painted before the wires are drawn over them
    click(f, "Button2");
    drag(f, "Image9", -10);
    clickKnob(f, 2);
    save(f, dir, "lamp-circuit");

    click(f, "Button5");
    // The delete commands show on a right-click the window system sends; their handlers here.
    f.Label1Click();
    f.Label23Click();
    f.Label22Click();
    f.Label10Click();
    place(f, {"Image50", "Image69", "Image86", "Image73"});
    save(f, dir, "generator-bridge");

    f.Label53Click();
    click(f, "Image68");
    save(f, dir, "generator-diode");

    // The two experiments, each from a fresh bench.
    const auto shoot = [&](const char* state, const std::function<void(TForm1&)>& walk) {
        auto program = std::make_unique<Program>();
        program->show();
        OffscreenTool::settle();
        walk(*program->form1());
        save(*program->form1(), dir, state);
    };
    shoot("lamp-three-traces", lampCircuit);
    shoot("diode-half-wave", [](TForm1& f) {
        generatorWithPanel(f, "Image68");
        click(f, "Button4");
        click(f, "Image94");
    });
    shoot("bridge-full-wave", [](TForm1& f) {
        generatorWithPanel(f, "Image86");
        click(f, "Button3");
        click(f, "Image92");
        click(f, "Image87");
    });
    shoot("x-figure", xFigure);
    return 0;
}
