/*
 * Builds the laboratory window with its entry fields, result labels and lamp all hidden at first,
 * leaving the background and the Image5 step button visible. resetForEntry brings the fields, the
 * result and the lamp's place back to that state for a new visit. Button1 and closing the window
 * lead to Form2, while Image5 leads to Form1; both targets are looked up in the shared windows_
 * table at the time of the event.
 */
#include "lens_optics/Unit8.h"

#include "lens_optics/Unit1.h"
#include "lens_optics/Unit2.h"

namespace lens_optics {

namespace {
// Shared by the constructor and resetForEntry, so the lamp returns exactly to where it was built.
constexpr int LampStartLeft = 104;
}

// The size given is the outer one, frame included, and is converted because the base form is given
// a client size.
TForm8::TForm8(LensWindows& windows)
    : kit::Form("Form8", Form::clientFromOuter(QSize(1025, 802))), windows_(windows) {
    setCaption("Лабораторная работа по определению фокусного расстояния линзы");
    setColor(kit::colors::clWindow);
    setBorder(kit::Border::Sizeable);
    placeCentred();

    Image1 = new kit::Picture(this, "Image1", 0, 0, 1000, 768);
    Image1->setStretch(true);
    Image1->loadSvg(":/lens_optics/assets/bench-background.svg");

    const QFont maroon = kit::font("MS Sans Serif", 13, kit::Bold);
    Label13 = new kit::Label(this, "Label13", 264, 16, 33, 25, "d =");
    Label13->setLabelFont(maroon);
    Label13->setFontColor(kit::colors::clMaroon);
    Edit2 = new kit::Edit(this, "Edit2", 360, 16, 33, 24);
    Label15 = new kit::Label(this, "Label15", 272, 48, 25, 17, "f =");
    Label15->setLabelFont(maroon);
    Label15->setFontColor(kit::colors::clMaroon);
    Edit4 = new kit::Edit(this, "Edit4", 360, 48, 33, 24);

    const QFont result = kit::font("MS Sans Serif", 16, kit::Bold);
    Label2 = new kit::Label(this, "Label2", 331, 88, 305, 25, "Фокусное расстояние линзы в мм.=");
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setLabelFont(result);
    Label2->setFontColor(kit::colors::clMaroon);
    Label1 = new kit::Label(this, "Label1", 640, 88, 45, 25);
    Label1->setLabelFont(result);
    Label1->setFontColor(kit::colors::clMaroon);

    svecha = new kit::Picture(this, "svecha", LampStartLeft, 248, 49, 137);
    svecha->SetHandCursor(true);

    Button1 = new kit::PushButton(this, "Button1", 848, 648, 145, 57,
                                  "      Перейти             на главное меню");
    Button1->setButtonFont(kit::font("MS Sans Serif", 13, kit::Bold));
    Button1->setFontColor(kit::colors::clBlue);

    Image5 = new kit::Picture(this, "Image5", 848, 712, 145, 41);
    Image5->setStepButton("Главное меню");
    Image5->SetHandCursor(true);

    for (QWidget* w : std::initializer_list<QWidget*>{Label13, Edit2, Label15, Edit4, Label2, Label1,
                                                      svecha, Button1})
        w->hide();

    Button1->onClick = [this] { Button1Click(); };
    Image5->onClick = [this] { Image5Click(); };
    onClose = [this] { windows_.Form2->show(); };
}

// Hides the entries without clearing their text, and resets only the lamp's left edge; its height
// and visibility stay as they are.
void TForm8::resetForEntry() {
    Edit2->Hide();
    Label13->Hide();
    Edit4->Hide();
    Label15->Hide();
    Label2->Hide();
    Label1->Hide();
    svecha->SetLeft(LampStartLeft);
}

void TForm8::Button1Click() {
    hide();
    windows_.Form2->show();
}

void TForm8::Image5Click() {
    windows_.Form1->show();
    hide();
}

} // namespace lens_optics
