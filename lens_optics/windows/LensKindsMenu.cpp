// Window class TForm2: its controls and handlers.
#include "lens_optics/windows/LensKindsMenu.h"

#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/DivergingBench.h"
#include "lens_optics/windows/Laboratory.h"
#include "lens_optics/windows/StartWindow.h"

namespace lens_optics {

// Builds the menu's window once and then only switches which window is visible: a click handler
// shows its target through the shared windows_ and hides this one. Form1, Form7, Form3 and Form8
// are looked up at the moment of the click or close, so they need not exist while this constructor
// runs, but must by then. The click rectangles use the background's coordinates and must stay
// inside its 1016 by 704 area without overlapping: Image3 ends at x = 40 + 433 = 473, before
// Image5 begins at 544.
TForm2::TForm2(LensWindows& windows)
    : kit::Form("Form2", Form::clientFromOuter(QSize(1024, 738))), windows_(windows) {
    setCaption("Виды линз");
    setColor(kit::colors::clBtnFace);
    setBorder(kit::Border::Sizeable);
    placeCentred();

    using namespace kit;
    // The buttons are areas of the background picture that answer a click.
    buildControls(this, {
                            picture(KIT_NAMED(Image1), {0, 0, 1016, 704})
                                .Svg(":/lens_optics/assets/kinds-background.svg")
                                .Stretch(),
                            picture(KIT_NAMED(Image2), {32, 608, 249, 81})
                                .HandCursor()
                                .Speak("Назад, в главное меню")
                                .OnClick(this, &TForm2::Image2Click),
                            picture(KIT_NAMED(Image3), {40, 336, 433, 209})
                                .HandCursor()
                                .Speak("Собирающая линза")
                                .OnClick(this, &TForm2::Image3Click),
                            picture(KIT_NAMED(Image5), {544, 336, 433, 209})
                                .HandCursor()
                                .Speak("Рассеивающая линза")
                                .OnClick(this, &TForm2::Image5Click),
                            picture(KIT_NAMED(Image4), {728, 616, 257, 73})
                                .HandCursor()
                                .Speak("Лабораторная работа: фокусное расстояние линзы")
                                .OnClick(this, &TForm2::Image4Click),
                        });
    // Closed through its title bar, the menu gives way to the main menu.
    onClose = [this] { windows_.Form1->show(); };
    // The way back last in Tab order.
    kit::placeLastInTabOrder(Image2);
}

void TForm2::Image2Click() {
    // The target is shown before this window hides, so there is no moment with neither requested
    // visible. Hiding keeps the object and its controls for the next visit.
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
    // Runs on each entry from this menu, after the laboratory is shown, because the same Form8
    // object is reused between visits. The two bench handlers make no such call.
    windows_.Form8->resetForEntry();
}

} // namespace lens_optics
