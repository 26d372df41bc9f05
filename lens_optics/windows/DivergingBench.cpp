// Window class TForm3: its controls.
#include "lens_optics/windows/DivergingBench.h"

namespace lens_optics {

TForm3::TForm3(LensWindows& windows)
    : LensBench(windows, LensKind::Diverging, "Form3", QSize(1016, 696)) {
    setCaption(QString(93, ' ') + "Двояковогнутая линза");
    createObjects();
}

} // namespace lens_optics
