// Window class TForm1: its controls and handlers.
#include "lens_optics/windows/StartWindow.h"

#include "lens_optics/windows/LensKindsMenu.h"
#include "lens_optics/logic/StartPicture.h"

#include <QCoreApplication>

namespace lens_optics {

TForm1::TForm1(LensWindows& windows)
    : kit::Form("Form1", Form::clientFromOuter(QSize(1024, 738))),
      programFolder(QCoreApplication::applicationDirPath()), windows_(windows) {
    setCaption("Физика и геометрия линз");
    setColor(kit::colors::clBtnFace);
    setBorder(kit::Border::Sizeable);
    placeCentred();

    Image1 = new kit::Picture(this, "Image1", 0, 0, 1016, 704);
    Image1->setStretch(true);
    Image1->loadSvg(":/lens_optics/assets/menu-background.svg");

    Image2 = new kit::Picture(this, "Image2", 0, 148, 210, 410);
    Image2->setAutoSize(true);
    Image2->SetHandCursor(true);

    Image4 = new kit::Picture(this, "Image4", 420, 365, 145, 145);
    Image4->setAutoSize(true);
    Image4->SetHandCursor(true);
    Image4->loadSvg(":/lens_optics/assets/lens-button.svg");
    Image4->Hide();

    Button1 = new kit::PushButton(this, "Button1", 8, 616, 161, 57, "ВЫХОД");
    Button1->setButtonFont(kit::font("MS Sans Serif", 19, kit::Bold));

    Image2->onMouseDown = [this](kit::MouseButton, int, int) { Image2MouseDown(); };
    Image2->onClick = [this] { Image2Click(); };
    Image4->onClick = [this] { Image4Click(); };
    Button1->onClick = [this] { Button1Click(); };

    // Keyboard and screen reader: names of the picture buttons, the way out last.
    kit::nameControls(this, {{"Image2", "Пуск"}, {"Image4", "Линзы"}});
    kit::setExitControl(Button1);
}

void TForm1::Image2MouseDown() {
    try {
        Image2->loadFile(QString::fromStdString(startPicturePath(programFolder.toStdString())));
    } catch (...) {
        // The error box interrupts the press, so its click never comes: reveal the lens
        // button now, so the lens part stays reachable, and let the error be shown.
        Image4->Show();
        Image2->Hide();
        throw;
    }
}

void TForm1::Image2Click() {
    kit::pause(100);
    Image4->Show();
    Image2->Hide();
}

void TForm1::Image4Click() {
    windows_.Form2->show();
    hide();
}

void TForm1::Button1Click() { close(); }

} // namespace lens_optics
