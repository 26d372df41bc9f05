// Window class TForm8: its controls.
#include "lens_optics/windows/Laboratory.h"

#include "lens_optics/windows/StartWindow.h"
#include "lens_optics/windows/LensKindsMenu.h"

#include <algorithm>
#include <initializer_list>

namespace lens_optics {

namespace {
const QString Assets = ":/lens_optics/assets/";

const QColor Yellow{255, 255, 160};

QFont uiFont(int px, int style = kit::Regular) {
    return kit::font("MS Sans Serif", px, style);
}
// Results and messages in 16 pixels, numbers with up to 15 digits among them: a narrower face
// keeps them in their places.
QFont numberFont() {
    return kit::font("Arial", 16, kit::Bold);
}

kit::Label* label(QWidget* parent, const QString& name, int left, int top, const QString& caption,
                  const QFont& font, const QColor& color = kit::colors::clBlack) {
    auto* l = new kit::Label(parent, name, left, top, 0, 0, caption);
    l->setLabelFont(font);
    l->setFontColor(color);
    l->setAutoSize(true);
    return l;
}

// A caption that ends at x = right, as the information table's captions do; it grows to the
// left when the text needs more room.
kit::Label* rightLabel(QWidget* parent, const QString& name, int top, int width, int height,
                       const QString& caption, int right = 937) {
    auto* l = new kit::Label(parent, name, right - width, top, width, height, caption);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setLabelFont(uiFont(11));
    const int need = std::max(width, l->sizeHint().width() + 4);
    l->SetBounds(right - need, top, need, height);
    return l;
}

kit::Picture* stepButton(QWidget* parent, const QString& name, int left, int top, int width,
                         int height, const QString& caption) {
    auto* p = new kit::Picture(parent, name, left, top, width, height);
    p->setStepButton(caption);
    p->SetHandCursor(true);
    return p;
}

kit::Picture* picture(QWidget* parent, const QString& name, int left, int top, int width,
                      int height, const QString& asset) {
    auto* p = new kit::Picture(parent, name, left, top, width, height);
    p->setStretch(true);
    p->loadSvg(Assets + asset);
    return p;
}
} // namespace

TForm8::TForm8(LensWindows& windows)
    : kit::Form("Form8", Form::clientFromOuter(QSize(1025, 802))), windows_(windows) {
    setCaption("Лабораторная работа по определению фокусного расстояния линзы");
    setColor(kit::colors::clWindow);
    setBorder(kit::Border::Sizeable);
    placeCentred();

    // Creation order is painting order: background, ruler, texts, then the bench objects.
    Image1 = picture(this, "Image1", 0, 0, 1000, 768, "lab-background.svg");
    Image3 = picture(this, "Image3", 92, 374, 840, 22, "lab-ruler.svg");
    Image3->setTransparent(true);
    createEntryAndTable();
    createResultsAndBand();
    createBench();
    createResultsTable();
    createSteps();
    wireHandlers();
}

TForm8::~TForm8() {
    // Closing and focus changes while the window goes away must not reach its handlers.
    onClose = nullptr;
    hide();
    for (kit::Edit* e : {Edit1, Edit2, Edit4, Edit7})
        e->onExit = e->onChange = nullptr;
}

void TForm8::createEntryAndTable() {
    Label12 = new kit::Label(this, "Label12", 16, 8, 273, 41,
                             "Ввести радиус кривизны линзы в пределах от 40 до 150 мм.");
    Label12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label12->setWordWrap(true);
    Label12->setLabelFont(uiFont(13, kit::Bold));
    Edit1 = new kit::Edit(this, "Edit1", 304, 16, 33, 25);
    Edit1->setFont(uiFont(13, kit::Bold));
    Label30 = label(this, "Label30", 168, 56, "Толщина линзы", uiFont(13, kit::Bold));
    Edit7 = new kit::Edit(this, "Edit7", 304, 48, 33, 24);
    Edit7->setFont(uiFont(13, kit::Bold));
    Label7 = new kit::Label(this, "Label7", 0, 0, 40, 17);
    Label7->Hide();

    const QFont maroon = uiFont(13, kit::Bold);
    Label13 = new kit::Label(this, "Label13", 264, 16, 33, 25, "d =");
    Label13->setLabelFont(maroon);
    Label13->setFontColor(kit::colors::clMaroon);
    Edit2 = new kit::Edit(this, "Edit2", 360, 16, 33, 24);
    Edit2->setFont(uiFont(13, kit::Bold));
    Label15 = new kit::Label(this, "Label15", 272, 48, 25, 17, "f =");
    Label15->setLabelFont(maroon);
    Label15->setFontColor(kit::colors::clMaroon);
    Edit4 = new kit::Edit(this, "Edit4", 360, 48, 33, 24);
    Edit4->setFont(uiFont(13, kit::Bold));
    for (QWidget* w : std::initializer_list<QWidget*>{Label13, Edit2, Label15, Edit4})
        w->hide();

    // The information table: captions end at x 937, values stand at 944.
    const QFont value = uiFont(13, kit::Bold);
    Label4 = rightLabel(this, "Label4", 8, 289, 17, "Расстояние предмета до линзы (d)=");
    Label4->setColor(Yellow);
    Label9 = label(this, "Label9", 944, 8, "", value);
    Label6 = rightLabel(this, "Label6", 32, 353, 25,
                        "Ориентированное расстояние изображения до линзы =");
    Label11 = label(this, "Label11", 944, 36, "", value);
    Label16 = rightLabel(this, "Label16", 56, 289, 17, "Расстояние экрана до линзы =");
    Label14 = label(this, "Label14", 944, 56, "", value);
    Label3 = rightLabel(this, "Label3", 80, 137, 17, "Высота предмета =");
    Label8 = label(this, "Label8", 944, 80, "", value);
    Label5 = rightLabel(this, "Label5", 96, 145, 17, "Высота изображения =");
    Label10 = label(this, "Label10", 944, 96, "", value);
    for (kit::Label* l : {Label6, Label11, Label16, Label14})
        l->Hide();
}

void TForm8::createResultsAndBand() {
    const QFont result = numberFont();
    Label2 = new kit::Label(this, "Label2", 331, 88, 305, 25, "Фокусное расстояние линзы в мм.=");
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setLabelFont(result);
    Label2->setFontColor(kit::colors::clMaroon);
    Label1 = label(this, "Label1", 640, 88, "", numberFont(), kit::colors::clMaroon);
    Label21 = label(this, "Label21", 304, 120, "", result, kit::colors::clBlue);
    Label23 = label(this, "Label23", 640, 120, "", numberFont(), kit::colors::clBlue);
    Label39 =
        label(this, "Label39", 208, 176, "Опыт можете повторить, изменив положение лампочки. ",
              result, kit::colors::clRed);

    // The error band Dср −ΔF ≤ D ≤ Dср +ΔF; the dashes under the "<" signs stand 6 pixels lower.
    const QFont band = numberFont();
    auto bandLabel = [&](const char* name, int left, int top) {
        return label(this, name, left, top, "", band, kit::colors::clBlue);
    };
    Label32 = bandLabel("Label32", 324, 144);
    Label33 = bandLabel("Label33", 372, 144);
    Label37 = bandLabel("Label37", 420, 150);
    Label35 = bandLabel("Label35", 426, 144);
    Label34 = bandLabel("Label34", 441, 144);
    Label34->setCaption("D");
    Label38 = bandLabel("Label38", 452, 150);
    Label36 = bandLabel("Label36", 458, 144);
    Label29 = bandLabel("Label29", 473, 144);
    Label31 = bandLabel("Label31", 518, 144);

    Label22 = label(this, "Label22", 952, 248, "0", uiFont(16, kit::Bold), kit::colors::clMaroon);

    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label1, Label21, Label23, Label39})
        w->hide();
    hideErrorBand();
}

void TForm8::createBench() {
    // The pale virtual image stands behind the lamp; the real image lies above the screen's
    // left half and below its right half.
    svechaM =
        picture(this, "svechaM", 152, 248, lab::LampWidth, lab::LampHeight, "lab-lamp-virtual.svg");
    svecha = picture(this, "svecha", lab::LampStartLeft, 248, lab::LampWidth, lab::LampHeight,
                     "lab-lamp.svg");
    svecha->SetHandCursor(true);
    svecha->SetHint("Лампочку можно передвигать мышкой");
    Image4 = picture(this, "Image4", 552, 192, 145, 426, "lab-screen-left.svg");
    svechaD =
        picture(this, "svechaD", 176, 248, lab::LampWidth, lab::LampHeight, "lab-lamp-real.svg");
    Image9 = picture(this, "Image9", 696, 192, lab::ScreenHalfWidth, 431, "lab-screen-right.svg");
    Shape1 = new kit::Shape(this, "Shape1", 695, 245, 1, 324);
    Shape1->setPenColor(kit::colors::clBlack);
    Shape1->setBrushColor(kit::colors::clBlack);
    for (kit::Picture* half : {Image4, Image9}) {
        half->SetHandCursor(true);
        half->SetHint("Экран можно передвигать мышкой");
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{svechaM, svecha, svechaD, Image4, Image9, Shape1})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Image4, Image9, Shape1})
        w->setEnabled(false);

    Image8 = picture(this, "Image8", 8, 8, 145, 81, "lab-formula-basic.svg");
    Image10 = picture(this, "Image10", 8, 96, 161, 81, "lab-formula-calc.svg");
    Image8->Hide();
    Image10->Hide();
}

void TForm8::createResultsTable() {
    // The ruled table under the bench: the three f values down its second column, the
    // averages and the last d across its body.
    Image11 = picture(this, "Image11", 8, 524, 720, 168, "lab-results.svg");
    auto cell = [&](const char* name, int left, int top) {
        auto* l = label(this, name, left, top, "", numberFont(), kit::colors::clBlue);
        return l;
    };
    Label24 = cell("Label24", 79, 560);
    Label25 = cell("Label25", 79, 606);
    Label26 = cell("Label26", 79, 648);
    Label17 = cell("Label17", 157, 600);
    Label18 = cell("Label18", 327, 600);
    Label19 = cell("Label19", 407, 600);
    Label20 = cell("Label20", 567, 600);
    for (QWidget* w : std::initializer_list<QWidget*>{Image11, Label24, Label25, Label26, Label17,
                                                      Label18, Label19, Label20})
        w->hide();
}

void TForm8::createSteps() {
    Image7 = stepButton(this, "Image7", 336, 656, 350, 70, "Построение окружностей");
    Image6 = stepButton(this, "Image6", 344, 656, 350, 70, "Построение линзы");
    ComboBox1 =
        new kit::ComboBox(this, "ComboBox1", 352, 616, 305, 24, {"Стекло -- 1.6", "Алмаз -- 2.2"});
    ComboBox1->setText("Показатель преломления линзы");
    ComboBox1->setFont(uiFont(13, kit::Bold));
    Image12 = stepButton(this, "Image12", 376, 640, 350, 78, "Показать лампочку и экран");
    Image2 = stepButton(this, "Image2", 496, 640, 350, 70, "Вычислить фокусное расстояние");
    Button1 = new kit::PushButton(this, "Button1", 848, 648, 145, 57,
                                  "      Перейти             на главное меню");
    Button1->setButtonFont(uiFont(13, kit::Bold));
    Button1->setFontColor(kit::colors::clBlue);
    Image5 = stepButton(this, "Image5", 848, 712, 145, 41, "<< На оглавление");
    for (QWidget* w :
         std::initializer_list<QWidget*>{Image7, Image6, ComboBox1, Image12, Image2, Button1})
        w->hide();
}

void TForm8::wireHandlers() {
    Edit1->onChange = [this] { Edit1Change(); };
    Edit1->onExit = [this] { Edit1Exit(); };
    Image7->onClick = [this] { Image7Click(); };
    Image6->onClick = [this] { Image6Click(); };
    ComboBox1->onChange = [this] { ComboBox1Change(); };
    Image12->onClick = [this] { Image12Click(); };
    svecha->onMouseDown = [this](kit::MouseButton b, int x, int y) { svechaMouseDown(b, x, y); };
    svecha->onMouseMove = [this](Qt::MouseButtons b, int x, int y) { svechaMouseMove(b, x, y); };
    svecha->onMouseUp = [this](kit::MouseButton b, int x, int y) { svechaMouseUp(b, x, y); };
    for (kit::Picture* half : {Image4, Image9}) {
        half->onMouseDown = [this, half](kit::MouseButton, int x, int) {
            ScreenMouseDown(half, x);
        };
        half->onMouseMove = [this, half](Qt::MouseButtons, int x, int) {
            ScreenMouseMove(half, x);
        };
        half->onMouseUp = [this](kit::MouseButton, int, int) { ScreenMouseUp(); };
    }
    Edit2->onChange = [this] { Edit2Change(); };
    Edit4->onChange = [this] { Edit4Change(); };
    Image2->onClick = [this] { Image2Click(); };
    Button1->onClick = [this] { Button1Click(); };
    Image5->onClick = [this] { Image5Click(); };
    onClose = [this] { windows_.Form2->show(); };

    // Keyboard and screen reader: names of the lamp and the screen, the way back last.
    kit::nameControls(this, {{"svecha", "Лампочка"},
                             {"Image4", "Экран, левая половина"},
                             {"Image9", "Экран, правая половина"}});
    kit::placeLastInTabOrder(Button1);
}

void TForm8::resetForEntry() {
    Edit2->Hide();
    Label13->Hide();
    Edit4->Hide();
    Label15->Hide();
    Label2->Hide();
    Label1->Hide();
    svecha->SetLeft(lab::LampStartLeft);

    // A fresh series with the lamp free; the screen waits for the lamp, as at the start.
    series_ = lab::FocalSeries();
    Label22->setCaption("0");
    lampDragging_ = false;
    screenDragging_ = nullptr;
    svecha->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Image4, Image9, Shape1})
        w->setEnabled(false);
    // The table shows the lamp where it now stands; its images, the measuring button and the
    // last optical power belonged to its old place.
    if (!svecha->isHidden()) {
        for (QWidget* w : std::initializer_list<QWidget*>{svechaD, svechaM, Image2, Label23})
            w->hide();
        showQuantities();
        Label21->SetLeft(304);
        Label21->setCaption("Переместить лампочку к линзе на расстяние не менее 170мм.");
    }
    // Showing the window cleared its surface: the lens is drawn again.
    repairLensAfterRepaint();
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
