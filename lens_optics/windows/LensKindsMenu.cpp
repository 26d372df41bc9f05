// Window class TForm2: its controls and handlers.
#include "lens_optics/windows/LensKindsMenu.h"

#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/DivergingBench.h"
#include "lens_optics/windows/Laboratory.h"
#include "lens_optics/windows/StartWindow.h"

namespace lens_optics {

TForm2::TForm2(LensWindows& windows)
    : kit::Form("Form2", Form::clientFromOuter(QSize(1024, 738))), windows_(windows) {
    setCaption("Виды линз");
    setColor(kit::colors::clBtnFace);
    setBorder(kit::Border::Sizeable);
    placeCentred();

    using namespace kit;
    // The buttons are areas of the background picture that answer a click.
    const auto clickArea = [](Picture*& slot, const char* name, Bounds b) {
        return picture(slot, name, b).Flags(HandCursor);
    };
    buildControls(this, {
                            picture(Image1, "Image1", {0, 0, 1016, 704})
                                .Svg(":/lens_optics/assets/kinds-background.svg")
                                .Flags(Stretch),
                            clickArea(Image2, "Image2", {32, 608, 249, 81}),
                            clickArea(Image3, "Image3", {40, 336, 433, 209}),
                            clickArea(Image5, "Image5", {544, 336, 433, 209}),
                            clickArea(Image4, "Image4", {728, 616, 257, 73}),
                        });
    wireHandlers(this, {
                           {&Image2->onClick, &TForm2::Image2Click},
                           {&Image3->onClick, &TForm2::Image3Click},
                           {&Image5->onClick, &TForm2::Image5Click},
                           {&Image4->onClick, &TForm2::Image4Click},
                       });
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
