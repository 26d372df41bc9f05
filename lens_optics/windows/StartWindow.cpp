// Window class TForm1: its controls and handlers.
#include "lens_optics/windows/StartWindow.h"

#include "lens_optics/logic/StartPicture.h"
#include "lens_optics/windows/LensKindsMenu.h"

#include <QCoreApplication>

namespace lens_optics {

// The form keeps a reference to `windows`, so that object must outlive it.
TForm1::TForm1(LensWindows& windows)
    : kit::Form("Form1", Form::clientFromOuter(QSize(1024, 738))),
      programFolder(QCoreApplication::applicationDirPath()), windows_(windows) {
    setCaption("Физика и геометрия линз");
    setColor(kit::colors::clBtnFace);
    setBorder(kit::Border::Sizeable);
    placeCentred();

    using namespace kit;
    // Image2 starts without a picture and Image4 starts hidden: pressing Image2 loads its picture,
    // and the click that follows swaps it for Image4.
    buildControls(this, {
                            picture(KIT_NAMED(Image1), {0, 0, 1016, 704})
                                .Svg(":/lens_optics/assets/menu-background.svg")
                                .Stretch(),
                            picture(KIT_NAMED(Image2), {0, 148, 210, 410})
                                .AutoSize()
                                .HandCursor()
                                .Speak("Пуск")
                                .OnMouseDown(this, &TForm1::Image2MouseDown)
                                .OnClick(this, &TForm1::Image2Click),
                            picture(KIT_NAMED(Image4), {420, 365, 145, 145})
                                .Svg(":/lens_optics/assets/lens-button.svg")
                                .AutoSize()
                                .HandCursor()
                                .Hidden()
                                .Speak("Линзы")
                                .OnClick(this, &TForm1::Image4Click),
                            // The way out, also by Ctrl+Q.
                            button(KIT_NAMED(Button1), {8, 616, 161, 57}, "ВЫХОД")
                                .Font(kit::font("MS Sans Serif", 19, Bold))
                                .ExitControl()
                                .OnClick(this, &TForm1::Button1Click),
                        });
}

// Runs on the press, before Image2Click, so the picture is already loaded when the click handler
// pauses. The path is worked out afresh on each press.
void TForm1::Image2MouseDown() {
    try {
        Image2->loadFile(QString::fromStdString(startPicturePath(programFolder.toStdString())));
    } catch (...) {
        // The error box interrupts the press, so its click never comes: reveal the lens
        // button now, so the lens part stays reachable, and let the error be shown.
        Image4->Show();
        Image2->Hide();
        // Passes the same exception on; swallowing it here would leave the failed load unreported.
        throw;
    }
}

void TForm1::Image2Click() {
    // The pause must come before the swap: it keeps the loaded picture up a little longer before
    // Image2 goes.
    kit::pause(100);
    Image4->Show();
    Image2->Hide();
}

void TForm1::Image4Click() {
    // Form2 is shown before this form hides, so the program has a window on screen throughout the
    // change. This form is only hidden, not destroyed.
    windows_.Form2->show();
    hide();
}

void TForm1::Button1Click() {
    close();
}

} // namespace lens_optics
