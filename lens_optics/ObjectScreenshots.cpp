#include "lens_optics/ObjectScreenshots.h"

#include "lens_optics/Program.h"
#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/DivergingBench.h"

namespace lens_optics {

namespace {

// A glass lens of R = 60 built up to the images menu, as the pupil's clicks would build it.
void buildGlassLens(LensBench& bench) {
    bench.show();
    QCoreApplication::processEvents();
    bench.Edit1->setText("60");
    bench.Image3Click();
    bench.Image8Click();
    if (bench.kind() == LensKind::Converging) {
        // The title as its timer would have typed it by now.
        auto& converging = static_cast<TForm7&>(bench);
        converging.Timer2->setEnabled(false);
        for (int tick = 0; tick <= converging.TitleText.size(); ++tick)
            converging.Timer2Timer();
    }
    bench.Image20Click();
    bench.Image21Click();
    bench.ComboBox1->setItemIndex(0);
    bench.ComboBox1Change();
    bench.Image6Click();
    if (bench.kind() == LensKind::Converging) static_cast<TForm7&>(bench).Image22Click();
    bench.Image12Click();
    QCoreApplication::processEvents();
}

} // namespace

void objectScreenshots(Program& program,
                       const std::function<void(QWidget&, const QString&)>& save) {
    TForm7& converging = program.form7();
    buildGlassLens(converging);
    converging.Image9Click();
    QCoreApplication::processEvents();
    converging.Image25Click();
    converging.Image26Click();
    save(converging, "candle-real");

    // The candle dragged inside the focus (d = 60).
    converging.SvechaMouseDown(1, 1);
    QCoreApplication::processEvents();
    converging.SvechaMouseMove(219, 1);
    QCoreApplication::processEvents();
    converging.SvechaMouseUp();
    save(converging, "candle-virtual");

    // The segment released at its start, then a click 20 pixels down its image.
    converging.Image12Click();
    QCoreApplication::processEvents();
    converging.Image10Click();
    QCoreApplication::processEvents();
    converging.OtrezokMouseDown(1, 1);
    QCoreApplication::processEvents();
    converging.OtrezokMouseUp();
    QCoreApplication::processEvents();
    converging.OtrezokDMouseDown(1, 20);
    converging.OtrezokDMouseUp(20);
    save(converging, "segment-joining-ray");
    converging.hide();

    TForm3& diverging = program.form3();
    buildGlassLens(diverging);
    diverging.Image10Click();
    QCoreApplication::processEvents();
    diverging.Image18Click();
    diverging.Image19Click();
    save(diverging, "diverging-segment");

    // The candle released 60 pixels right of its start, and the point released at left 311
    // (it starts at the segment's corner, 307).
    diverging.Image12Click();
    QCoreApplication::processEvents();
    diverging.Image9Click();
    QCoreApplication::processEvents();
    diverging.SvechaMouseDown(1, 1);
    QCoreApplication::processEvents();
    diverging.SvechaMouseMove(61);
    QCoreApplication::processEvents();
    diverging.SvechaMouseUp();
    save(diverging, "diverging-candle");
    diverging.Image12Click();
    QCoreApplication::processEvents();
    diverging.Image7Click();
    QCoreApplication::processEvents();
    diverging.TochkaMouseDown(1, 1);
    QCoreApplication::processEvents();
    diverging.TochkaMouseMove(5);
    QCoreApplication::processEvents();
    diverging.TochkaMouseUp();
    save(diverging, "diverging-point");
    diverging.hide();
}

} // namespace lens_optics
