#include "lens_optics/ObjectScreenshots.h"

#include "lens_optics/BenchScreenshots.h"
#include "lens_optics/Program.h"
#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/DivergingBench.h"
#include "ui_kit/OffscreenTool.h"

namespace lens_optics {

namespace {

// A glass lens of R = 60 built up to the images menu, as the pupil's clicks would build it.
void buildGlassLens(LensBench& bench) {
    bench.show();
    kit::OffscreenTool::settle();
    controlOf<kit::Edit>(bench, "Edit1").setText("60");
    bench.Image3Click();
    bench.Image8Click();
    if (bench.kind() == LensKind::Converging) {
        // The title as its timer would have typed it by now.
        auto& converging = static_cast<TForm7&>(bench);
        controlOf<kit::Timer>(converging, "Timer2").setEnabled(false);
        for (int tick = 0; tick <= converging.TitleText.size(); ++tick)
            converging.Timer2Timer();
    }
    bench.Image20Click();
    bench.Image21Click();
    controlOf<kit::ComboBox>(bench, "ComboBox1").setItemIndex(0);
    bench.ComboBox1Change();
    bench.Image6Click();
    if (bench.kind() == LensKind::Converging) static_cast<TForm7&>(bench).Image22Click();
    bench.Image12Click();
    kit::OffscreenTool::settle();
}

} // namespace

void objectScreenshots(Program& program,
                       const std::function<void(QWidget&, const QString&)>& save) {
    TForm7& converging = program.form7();
    buildGlassLens(converging);
    converging.Image9Click();
    kit::OffscreenTool::settle();
    converging.Image25Click();
    converging.Image26Click();
    save(converging, "candle-real");

    // The candle dragged inside the focus (d = 60).
    converging.SvechaMouseDown(1, 1);
    kit::OffscreenTool::settle();
    converging.SvechaMouseMove(219, 1);
    kit::OffscreenTool::settle();
    converging.SvechaMouseUp();
    save(converging, "candle-virtual");

    // The segment released at its start, then a click 20 pixels down its image.
    converging.Image12Click();
    kit::OffscreenTool::settle();
    converging.Image10Click();
    kit::OffscreenTool::settle();
    converging.OtrezokMouseDown(1, 1);
    kit::OffscreenTool::settle();
    converging.OtrezokMouseUp();
    kit::OffscreenTool::settle();
    converging.OtrezokDMouseDown(1, 20);
    converging.OtrezokDMouseUp(20);
    save(converging, "segment-joining-ray");
    converging.hide();

    TForm3& diverging = program.form3();
    buildGlassLens(diverging);
    diverging.Image10Click();
    kit::OffscreenTool::settle();
    diverging.Image18Click();
    diverging.Image19Click();
    save(diverging, "diverging-segment");

    // The candle released 60 pixels right of its start, and the point released at left 311
    // (it starts at the segment's corner, 307).
    diverging.Image12Click();
    kit::OffscreenTool::settle();
    diverging.Image9Click();
    kit::OffscreenTool::settle();
    diverging.SvechaMouseDown(1, 1);
    kit::OffscreenTool::settle();
    diverging.SvechaMouseMove(61);
    kit::OffscreenTool::settle();
    diverging.SvechaMouseUp();
    save(diverging, "diverging-candle");
    diverging.Image12Click();
    kit::OffscreenTool::settle();
    diverging.Image7Click();
    kit::OffscreenTool::settle();
    diverging.TochkaMouseDown(1, 1);
    kit::OffscreenTool::settle();
    diverging.TochkaMouseMove(5);
    kit::OffscreenTool::settle();
    diverging.TochkaMouseUp();
    save(diverging, "diverging-point");
    diverging.hide();
}

} // namespace lens_optics
