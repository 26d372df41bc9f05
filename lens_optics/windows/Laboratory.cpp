// Window class TForm8: its controls.
#include "lens_optics/windows/Laboratory.h"

#include "lens_optics/windows/LensKindsMenu.h"
#include "lens_optics/windows/StartWindow.h"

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

// A caption that takes the size of its text.
kit::ControlRow fitLabel(kit::Label*& slot, const char* name, int left, int top,
                         const QString& caption, const QFont& font,
                         const QColor& color = kit::colors::clBlack) {
    return kit::fitLabel(slot, name, left, top, caption).Font(font).FontColor(color);
}

// A caption of the information table, ending at x = 937; see endAt.
kit::ControlRow rightLabel(kit::Label*& slot, const char* name, int top, int width, int height,
                           const QString& caption) {
    return kit::label(slot, name, {937 - width, top, width, height}, caption)
        .Font(uiFont(11))
        .Align(Qt::AlignRight | Qt::AlignVCenter);
}

// Keeps a right-aligned caption ending at x = right; it grows to the left when the text needs
// more room.
void endAt(kit::Label* l, int right = 937) {
    const int need = std::max(l->Width(), l->sizeHint().width() + 4);
    l->SetBounds(right - need, l->Top(), need, l->Height());
}

// A stretched picture of one of the laboratory assets.
kit::ControlRow svgPicture(kit::Picture*& slot, const char* name, kit::Bounds b,
                           const char* asset) {
    return kit::picture(slot, name, b).Svg(Assets + asset).Flags(kit::Stretch);
}
} // namespace

TForm8::TForm8(LensWindows& windows)
    : kit::Form("Form8", Form::clientFromOuter(QSize(1025, 802))), windows_(windows) {
    setCaption("Лабораторная работа по определению фокусного расстояния линзы");
    setColor(kit::colors::clWindow);
    setBorder(kit::Border::Sizeable);
    placeCentred();

    // Creation order is painting order: background, ruler, texts, then the bench objects.
    kit::buildControls(this,
                       {
                           svgPicture(Image1, "Image1", {0, 0, 1000, 768}, "lab-background.svg"),
                           svgPicture(Image3, "Image3", {92, 374, 840, 22}, "lab-ruler.svg")
                               .Flags(kit::Transparent),
                       });
    createEntryAndTable();
    createResultsAndBand();
    createBench();
    createResultsTable();
    createSteps();
    wireHandlers();
    kit::setTableExport(this, {"Сохранить результаты лабораторной работы",
                               "Результаты лабораторной работы",
                               [this] {
                                   if (results_.empty()) return QByteArray();
                                   return QByteArray::fromStdString(lab::resultsCsv(results_));
                               },
                               "Таблица результатов пока пуста: сначала вычислите фокусное "
                               "расстояние."});
}

TForm8::~TForm8() {
    // Closing and focus changes while the window goes away must not reach its handlers.
    onClose = nullptr;
    hide();
    for (kit::Edit* e : {Edit1, Edit2, Edit4, Edit7})
        e->onExit = e->onChange = nullptr;
}

void TForm8::createEntryAndTable() {
    using namespace kit;
    const QFont bold = uiFont(13, Bold);
    // The information table: captions end at x 937, values stand at 944.
    buildControls(this,
                  {
                      label(Label12, "Label12", {16, 8, 273, 41},
                            "Ввести радиус кривизны линзы в пределах от 40 до 150 мм.")
                          .Font(bold)
                          .Align(Qt::AlignRight | Qt::AlignVCenter)
                          .Flags(WordWrap),
                      edit(Edit1, "Edit1", {304, 16, 33, 25}).Font(bold),
                      fitLabel(Label30, "Label30", 168, 56, "Толщина линзы", bold),
                      edit(Edit7, "Edit7", {304, 48, 33, 24}).Font(bold),
                      label(Label7, "Label7", {0, 0, 40, 17}).Flags(Hidden),
                      label(Label13, "Label13", {264, 16, 33, 25}, "d =")
                          .Font(bold)
                          .FontColor(colors::clMaroon)
                          .Flags(Hidden),
                      edit(Edit2, "Edit2", {360, 16, 33, 24}).Font(bold).Flags(Hidden),
                      label(Label15, "Label15", {272, 48, 25, 17}, "f =")
                          .Font(bold)
                          .FontColor(colors::clMaroon)
                          .Flags(Hidden),
                      edit(Edit4, "Edit4", {360, 48, 33, 24}).Font(bold).Flags(Hidden),
                      rightLabel(Label4, "Label4", 8, 289, 17, "Расстояние предмета до линзы (d)=")
                          .Color(Yellow),
                      fitLabel(Label9, "Label9", 944, 8, "", bold),
                      rightLabel(Label6, "Label6", 32, 353, 25,
                                 "Ориентированное расстояние изображения до линзы =")
                          .Flags(Hidden),
                      fitLabel(Label11, "Label11", 944, 36, "", bold).Flags(Hidden),
                      rightLabel(Label16, "Label16", 56, 289, 17, "Расстояние экрана до линзы =")
                          .Flags(Hidden),
                      fitLabel(Label14, "Label14", 944, 56, "", bold).Flags(Hidden),
                      rightLabel(Label3, "Label3", 80, 137, 17, "Высота предмета ="),
                      fitLabel(Label8, "Label8", 944, 80, "", bold),
                      rightLabel(Label5, "Label5", 96, 145, 17, "Высота изображения ="),
                      fitLabel(Label10, "Label10", 944, 96, "", bold),
                  });
    for (Label* l : {Label4, Label6, Label16, Label3, Label5})
        endAt(l);
}

void TForm8::createResultsAndBand() {
    using namespace kit;
    const QFont result = numberFont();
    // The error band Dср −ΔF ≤ D ≤ Dср +ΔF; the dashes under the "<" signs stand 6 pixels lower.
    const auto bandLabel = [&](Label*& slot, const char* name, int left, int top,
                               const QString& caption = {}) {
        return fitLabel(slot, name, left, top, caption, result, colors::clBlue);
    };
    buildControls(
        this,
        {
            label(Label2, "Label2", {331, 88, 305, 25}, "Фокусное расстояние линзы в мм.=")
                .Font(result)
                .FontColor(colors::clMaroon)
                .Align(Qt::AlignRight | Qt::AlignTop)
                .Flags(Hidden),
            fitLabel(Label1, "Label1", 640, 88, "", result, colors::clMaroon).Flags(Hidden),
            fitLabel(Label21, "Label21", 304, 120, "", result, colors::clBlue).Flags(Hidden),
            fitLabel(Label23, "Label23", 640, 120, "", result, colors::clBlue).Flags(Hidden),
            fitLabel(Label39, "Label39", 208, 176,
                     "Опыт можете повторить, изменив положение лампочки. ", result, colors::clRed)
                .Flags(Hidden),
            fitLabel(Label40, "Label40", 70, 150, BeyondBenchText, result, colors::clBlue)
                .Flags(Hidden),
            bandLabel(Label32, "Label32", 324, 144),
            bandLabel(Label33, "Label33", 372, 144),
            bandLabel(Label37, "Label37", 420, 150),
            bandLabel(Label35, "Label35", 426, 144),
            bandLabel(Label34, "Label34", 441, 144, "D"),
            bandLabel(Label38, "Label38", 452, 150),
            bandLabel(Label36, "Label36", 458, 144),
            bandLabel(Label29, "Label29", 473, 144),
            bandLabel(Label31, "Label31", 518, 144),
            fitLabel(Label22, "Label22", 952, 248, "0", uiFont(16, Bold), colors::clMaroon),
        });
    hideErrorBand();
}

void TForm8::createBench() {
    using namespace kit;
    const auto screenHalf = [](Picture*& slot, const char* name, Bounds b, const char* asset) {
        return svgPicture(slot, name, b, asset)
            .Hint("Экран можно передвигать мышкой")
            .Flags(HandCursor | Hidden);
    };
    // The pale virtual image stands behind the lamp; the real image lies above the screen's
    // left half and below its right half.
    buildControls(
        this,
        {
            svgPicture(svechaM, "svechaM", {152, 248, lab::LampWidth, lab::LampHeight},
                       "lab-lamp-virtual.svg")
                .Flags(Hidden),
            svgPicture(svecha, "svecha", {lab::LampStartLeft, 248, lab::LampWidth, lab::LampHeight},
                       "lab-lamp.svg")
                .Hint("Лампочку можно передвигать мышкой")
                .Flags(HandCursor | Hidden),
            screenHalf(Image4, "Image4", {552, 192, 145, 426}, "lab-screen-left.svg"),
            svgPicture(svechaD, "svechaD", {176, 248, lab::LampWidth, lab::LampHeight},
                       "lab-lamp-real.svg")
                .Flags(Hidden),
            screenHalf(Image9, "Image9", {696, 192, lab::ScreenHalfWidth, 431},
                       "lab-screen-right.svg"),
            shape(Shape1, "Shape1", {695, 245, 1, 324})
                .Color(colors::clBlack)
                .FontColor(colors::clBlack)
                .Flags(Hidden),
            svgPicture(Image8, "Image8", {8, 8, 145, 81}, "lab-formula-basic.svg").Flags(Hidden),
            svgPicture(Image10, "Image10", {8, 96, 161, 81}, "lab-formula-calc.svg").Flags(Hidden),
        });
    for (Control* c : std::initializer_list<Control*>{Image4, Image9, Shape1})
        c->SetEnabled(false);
}

void TForm8::createResultsTable() {
    using namespace kit;
    // The ruled table under the bench: the three f values down its second column, the
    // averages and the last d across its body.
    const auto cell = [](Label*& slot, const char* name, int left, int top) {
        return fitLabel(slot, name, left, top, "", numberFont(), colors::clBlue).Flags(Hidden);
    };
    buildControls(
        this,
        {
            svgPicture(Image11, "Image11", {8, 524, 720, 168}, "lab-results.svg").Flags(Hidden),
            cell(Label24, "Label24", 79, 560),
            cell(Label25, "Label25", 79, 606),
            cell(Label26, "Label26", 79, 648),
            cell(Label17, "Label17", 157, 600),
            cell(Label18, "Label18", 327, 600),
            cell(Label19, "Label19", 407, 600),
            cell(Label20, "Label20", 567, 600),
        });
}

void TForm8::createSteps() {
    using namespace kit;
    const auto step = [](Picture*& slot, const char* name, Bounds b, const QString& caption) {
        return stepButton(slot, name, b, caption).Flags(Hidden);
    };
    buildControls(
        this,
        {
            step(Image7, "Image7", {336, 656, 350, 70}, "Построение окружностей"),
            step(Image6, "Image6", {344, 656, 350, 70}, "Построение линзы"),
            comboBox(ComboBox1, "ComboBox1", {352, 616, 305, 24}, {"Стекло -- 1.6", "Алмаз -- 2.2"})
                .Caption("Показатель преломления линзы")
                .Font(uiFont(13, Bold))
                .Flags(Hidden),
            step(Image12, "Image12", {376, 640, 350, 78}, "Показать лампочку и экран"),
            step(Image2, "Image2", {496, 640, 350, 70}, "Вычислить фокусное расстояние"),
            button(Button1, "Button1", {848, 648, 145, 57},
                   "      Перейти             на главное меню")
                .Font(uiFont(13, Bold))
                .FontColor(colors::clBlue)
                .Flags(Hidden),
            stepButton(Image5, "Image5", {848, 712, 145, 41}, "<< На оглавление"),
        });
}

void TForm8::wireHandlers() {
    kit::wireHandlers(this, {
                                {&Edit1->onChange, &TForm8::Edit1Change},
                                {&Edit1->onExit, &TForm8::Edit1Exit},
                                {&Image7->onClick, &TForm8::Image7Click},
                                {&Image6->onClick, &TForm8::Image6Click},
                                {&ComboBox1->onChange, &TForm8::ComboBox1Change},
                                {&Image12->onClick, &TForm8::Image12Click},
                                {&Edit2->onChange, &TForm8::Edit2Change},
                                {&Edit4->onChange, &TForm8::Edit4Change},
                                {&Image2->onClick, &TForm8::Image2Click},
                                {&Button1->onClick, &TForm8::Button1Click},
                                {&Image5->onClick, &TForm8::Image5Click},
                            });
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
    onClose = [this] { windows_.Form2->show(); };

    // Keyboard and screen reader: names of the lamp and the screen, the way back last.
    kit::nameControls(this, {{"svecha", "Лампочка"},
                             {"Image4", "Экран, левая половина"},
                             {"Image9", "Экран, правая половина"},
                             {"Edit1", "Радиус кривизны линзы, мм"},
                             {"Edit7", "Толщина линзы, мм"},
                             {"Edit2", "Расстояние d от лампочки до линзы, мм"},
                             {"Edit4", "Расстояние f от линзы до экрана, мм"},
                             {"Image8", "Основная формула: 1/d + 1/f = 1/F"},
                             {"Image10", "Расчётная формула: F = d·f / (d + f)"},
                             {"Image11", "Таблица результатов измерений"}});
    kit::placeLastInTabOrder(Button1);
}

void TForm8::resetForEntry() {
    kit::hideAll({Edit2, Label13, Edit4, Label15, Label2, Label1});
    svecha->SetLeft(lab::LampStartLeft);

    // A fresh series with the lamp free; the screen waits for the lamp, as at the start.
    series_ = lab::FocalSeries();
    Label22->setCaption("0");
    lampDragging_ = false;
    screenDragging_ = nullptr;
    svecha->SetEnabled(true);
    for (kit::Control* c : std::initializer_list<kit::Control*>{Image4, Image9, Shape1})
        c->SetEnabled(false);
    // The table shows the lamp where it now stands; its images, the measuring button and the
    // last optical power belonged to its old place.
    if (svecha->Visible()) {
        kit::hideAll({svechaD, svechaM, Image2, Label23});
        showQuantities();
        Label21->SetLeft(304);
        Label21->setCaption("Переместить лампочку к линзе на расстяние не менее 170мм.");
    }
    // The results table, the error band and the formulas belonged to the abandoned series:
    // the new series fills an empty table.
    for (kit::Label* l : {Label17, Label18, Label19, Label20, Label24, Label25, Label26})
        l->setCaption(QString());
    kit::hideAll({Image11, Label17, Label18, Label19, Label20, Label24, Label25, Label26, Label39,
                  Label40, Image8, Image10});
    hideErrorBand();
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
