// Window class TForm3: its controls.
#include "lens_optics/windows/DivergingBench.h"

namespace lens_optics {

TForm3::TForm3(LensWindows& windows)
    : LensBench(windows, LensKind::Diverging, "Form3", QSize(1016, 696)) {
    setCaption(QString(93, ' ') + "Двояковогнутая линза");
    createObjects();

    // Screen reader: names of the objects the pupil drags.
    kit::nameControls(this, {{"Svecha", "Свеча"},
                             {"Otrezok", "Отрезок"},
                             {"Tochka", "Точка"},
                             {"Image22", "Формула линзы: 1/F = (n − 1)(−1/R1 − 1/R2)"}});
}

} // namespace lens_optics
