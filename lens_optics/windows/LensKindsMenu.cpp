// Window class TForm2: its controls and handlers.
#include "lens_optics/windows/LensKindsMenu.h"

#include "lens_optics/windows/StartWindow.h"
#include "lens_optics/windows/DivergingBench.h"
#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/Laboratory.h"

namespace lens_optics {

namespace {
kit::Picture* clickArea(kit::Form* form, const QString& name, int l, int t, int w, int h) {
    auto* area = new kit::Picture(form, name, l, t, w, h);
    area->SetHandCursor(true);
    return area;
}
} // namespace

TForm2::TForm2(LensWindows& windows)
    : kit::Form("Form2", Form::clientFromOuter(QSize(1024, 738))), windows_(windows) {
    setCaption("Виды линз");
    setColor(kit::colors::clBtnFace);
    setBorder(kit::Border::Sizeable);
    placeCentred();

    Image1 = new kit::Picture(this, "Image1", 0, 0, 1016, 704);
    Image1->setStretch(true);
    Image1->loadSvg(":/lens_optics/assets/kinds-background.svg");
    Image2 = clickArea(this, "Image2", 32, 608, 249, 81);
    Image3 = clickArea(this, "Image3", 40, 336, 433, 209);
    Image5 = clickArea(this, "Image5", 544, 336, 433, 209);
    Image4 = clickArea(this, "Image4", 728, 616, 257, 73);

    Image2->onClick = [this] { Image2Click(); };
    Image3->onClick = [this] { Image3Click(); };
    Image5->onClick = [this] { Image5Click(); };
    Image4->onClick = [this] { Image4Click(); };
    // Closed through its title bar, the menu gives way to the main menu.
    onClose = [this] { windows_.Form1->show(); };

    // Keyboard and screen reader: names of the picture buttons, the way back last.
    kit::nameControls(this, {{"Image2", "Назад, в главное меню"},
                             {"Image3", "Собирающая линза"},
                             {"Image5", "Рассеивающая линза"},
                             {"Image4", "Лабораторная работа: фокусное расстояние линзы"}});
    kit::placeLastInTabOrder(Image2);
}

void TForm2::Image2Click() {
    windows_.Form1->show();
    hide();
}

void TForm2::Image3Click() {
    windows_.Form7->show();
    hide();
}

void TForm2::Image5Click() {
    windows_.Form3->show();
    hide();
}

void TForm2::Image4Click() {
    windows_.Form8->show();
    hide();
    windows_.Form8->resetForEntry();
}

} // namespace lens_optics
