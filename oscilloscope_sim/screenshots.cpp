// Saves pictures of the main states for the README: the bench at start, the powered
// oscilloscope with a sine, the lamp circuit wired, the generator devices.
#include "oscilloscope_sim/Program.h"
#include "oscilloscope_sim/Unit1.h"
#include "ui_kit/Kit.h"
#include "ui_kit/OffscreenTool.h"

#include <QDir>
#include <QTest>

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
    drag(f.Image9, 40);
    f.KnobLabelClick(3);
    save(f, dir, "powered-sine");

    f.Image1Click();
    f.Image17Click();
    f.Image26Click();
    f.Image41Click();
    settle(); // the devices are painted before the wires are drawn over them
    f.Button2Click();
    drag(f.Image9, -10);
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
    return 0;
}
