/*
 * Builds the bench window from a background picture and a button that starts hidden; pressing the
 * button or closing the window brings up Form2.
 */
#include "lens_optics/Unit7.h"

#include "lens_optics/Unit2.h"

namespace lens_optics {

TForm7::TForm7(LensWindows& windows) : kit::Form("Form7", QSize(1016, 704)), windows_(windows) {
    setCaption(QString(103, ' ') + "Двояковыпуклая линза");
    setColor(kit::colors::clWhite);
    setBorder(kit::Border::Single);
    placeCentred();

    Image1 = new kit::Picture(this, "Image1", 0, 0, 1017, 705);
    Image1->loadSvg(":/lens_optics/assets/bench-background.svg");
    Image1->setTransparent(true);

    Button1 = new kit::PushButton(this, "Button1", 24, 600, 161, 49, "Перейти на главное меню");
    Button1->setButtonFont(kit::font("MS Sans Serif", 13, kit::Bold));
    Button1->setFontColor(kit::colors::clBlue);
    Button1->Hide();

    Button1->onClick = [this] { Button1Click(); };
    // Form2 is looked up when the window closes, so it need not be set while this constructor
    // runs.
    onClose = [this] { windows_.Form2->show(); };
}

void TForm7::Button1Click() {
    windows_.Form2->show();
    hide();
}

} // namespace lens_optics
