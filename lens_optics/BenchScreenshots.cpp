#include "lens_optics/BenchScreenshots.h"

#include "lens_optics/logic/LensGeometry.h"
#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/DivergingBench.h"

namespace lens_optics {

namespace {

void chooseMaterial(LensBench& f, int item) {
    controlOf<kit::ComboBox>(f, "ComboBox1").setCurrentIndex(item);
    f.ComboBox1Change();
}

// Radius, circles, body, both axes and the material: up to the focal marks' step. Pending
// repaints run between the steps, as between the pupil's clicks.
void buildUpToFocus(LensBench& f, int radius, int item) {
    f.processMessages();
    controlOf<kit::Edit>(f, "Edit1").setText(QString::number(radius));
    for (auto step : {&LensBench::Image3Click, &LensBench::Image8Click, &LensBench::Image20Click,
                      &LensBench::Image21Click}) {
        f.processMessages();
        (f.*step)();
    }
    chooseMaterial(f, item);
    f.processMessages();
}

// Drags the point so that its left edge and height are as given, and releases it.
void dropPoint(TForm7& f, int left, int h) {
    f.TochkaMouseDown(2, 2);
    f.processMessages();
    auto& point = controlOf<kit::Shape>(f, "Tochka");
    point.SetBounds(left, AxisY - h - 2, point.Width(), point.Height());
    f.TochkaMouseUp();
}

// Shows a bench. A first grab delivers the controls' pending move events (which repaint their
// places), so that later grabs show the drawings as the pupil sees them.
void showBench(LensBench& f) {
    f.show();
    f.grab();
    f.processMessages();
}

} // namespace

void saveBenchScreenshots(Program& program, const SaveScreenshot& save) {
    TForm7& f7 = program.form7();
    showBench(f7);
    save(f7, "converging-start");
    controlOf<kit::Edit>(f7, "Edit1").setText("60");
    f7.Image3Click();
    save(f7, "converging-circles");
    buildUpToFocus(f7, 60, 0);
    controlOf<kit::Timer>(f7, "Timer2").setEnabled(false);
    for (int i = 0; i <= 21; ++i)
        f7.Timer2Timer();
    f7.Image6Click();
    save(f7, "converging-focus");
    f7.Image22Click();
    for (int y : {12, 40, 70, 101 - 12}) {
        f7.Image5MouseDown(4, y);
        f7.Image5MouseUp(4, y);
    }
    save(f7, "converging-parallel-rays");
    f7.processMessages();
    f7.Image12Click();
    save(f7, "converging-images-menu");
    // Each step is its own click: the clears a step asks for happen before the next one draws.
    f7.Image7Click();
    for (auto step : {&TForm7::Image13Click, &TForm7::Image14Click, &TForm7::Image15Click,
                      &TForm7::Image16Click, &TForm7::Image17Click}) {
        f7.processMessages();
        (f7.*step)();
    }
    save(f7, "converging-point-guided");
    dropPoint(f7, 211, 60);
    f7.processMessages();
    f7.Image4MouseDown();
    f7.Image4MouseUp(20);
    save(f7, "converging-point-real");
    dropPoint(f7, 451, 40);
    save(f7, "converging-point-virtual");
    f7.hide();

    TForm3& f3 = program.form3();
    showBench(f3);
    buildUpToFocus(f3, 60, 0);
    f3.Image6Click();
    save(f3, "diverging-focus");
    f3.Image12Click();
    save(f3, "diverging-images-menu");
    f3.hide();
}

} // namespace lens_optics
