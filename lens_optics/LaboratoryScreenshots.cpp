#include "lens_optics/LaboratoryScreenshots.h"

#include "lens_optics/BenchScreenshots.h"
#include "lens_optics/windows/Laboratory.h"
#include "ui_kit/OffscreenTool.h"

namespace lens_optics {

namespace {
// The walk's pending work is done between its steps: clears, then the lens drawn again.
void settle() {
    kit::OffscreenTool::settle();
    kit::OffscreenTool::settle();
}

// A drag as the pupil makes it: press at x inside the picture, move by dx, release.
template <class Down, class Move, class Up> void drag(int dx, Down down, Move move, Up up) {
    down(10);
    settle();
    move(10 + dx);
    settle();
    up();
    settle();
}
} // namespace

void laboratoryScreenshots(TForm8& lab, const std::function<void(QWidget&, const QString&)>& grab) {
    // Grabbing a window delivers the pending moves of its never-shown controls, which clear
    // the drawing surface over them at the next turn of the event loop: let that happen before
    // the walk draws on.
    auto save = [&](QWidget& w, const QString& state) {
        grab(w, state);
        settle();
    };
    lab.show();
    settle();
    save(lab, "laboratory-start");

    const auto entry = [&](const char* name) -> kit::Edit& {
        return controlOf<kit::Edit>(lab, name);
    };
    kit::Picture& lamp = controlOf<kit::Picture>(lab, "svecha");
    kit::Picture& screenLeft = controlOf<kit::Picture>(lab, "Image4");
    entry("Edit1").setText("60");
    entry("Edit7").setText("4");
    lab.Image7Click();
    settle();
    save(lab, "laboratory-circles");
    lab.Image6Click();
    controlOf<kit::ComboBox>(lab, "ComboBox1").setItemIndex(0);
    lab.ComboBox1Change();
    lab.Image12Click();
    settle();
    save(lab, "laboratory-lamp-and-screen");

    // The lamp to d = 200 (Left 288), then the screen's axis to 512 + 67.
    drag(
        288 - lamp.Left(), [&](int x) { lab.svechaMouseDown(kit::MouseButton::Left, x, 5); },
        [&](int x) { lab.svechaMouseMove(Qt::LeftButton, x, 5); },
        [&] { lab.svechaMouseUp(kit::MouseButton::Left, 10, 5); });
    save(lab, "laboratory-lamp-placed");
    lab.ScreenMouseDown(&screenLeft, 10); // aligns the halves and the axis first
    settle();
    lab.ScreenMouseMove(&screenLeft, 10 + (579 - 128) - screenLeft.Left());
    settle();
    lab.ScreenMouseUp();
    settle();
    save(lab, "laboratory-sharp-image");

    for (const char* f : {"67", "66", "68"}) {
        entry("Edit2").setText("200");
        entry("Edit4").setText(f);
        lab.Image2Click();
        settle();
        if (QString(f) == "67") save(lab, "laboratory-first-measurement");
    }
    save(lab, "laboratory-series");

    // The next series: the lamp between the focus and the lens (d = 20) gives the pale image.
    drag(
        468 - lamp.Left(), [&](int x) { lab.svechaMouseDown(kit::MouseButton::Left, x, 5); },
        [&](int x) { lab.svechaMouseMove(Qt::LeftButton, x, 5); },
        [&] { lab.svechaMouseUp(kit::MouseButton::Left, 10, 5); });
    save(lab, "laboratory-virtual-image");
}

} // namespace lens_optics
