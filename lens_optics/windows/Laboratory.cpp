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
kit::Row<kit::Label> fitLabel(kit::Named<kit::Label> n, int left, int top, const QString& caption,
                              const QFont& font, const QColor& color = kit::colors::clBlack) {
    return kit::fitLabel(n, left, top, caption).Font(font).FontColor(color);
}

// A caption of the information table, ending at x = 937; see endAt.
kit::Row<kit::Label> rightLabel(kit::Named<kit::Label> n, int top, int width, int height,
                                const QString& caption) {
    return kit::label(n, {937 - width, top, width, height}, caption)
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
kit::Row<kit::Picture> svgPicture(kit::Named<kit::Picture> n, kit::Bounds b, const char* asset) {
    return kit::picture(n, b).Svg(Assets + asset).Stretch();
}
} // namespace

TForm8::TForm8(LensWindows& windows)
    : kit::Form("Form8", Form::clientFromOuter(QSize(1025, 802))), windows_(windows) {
    setCaption("Лабораторная работа по определению фокусного расстояния линзы");
    setColor(kit::colors::clWindow);
    setBorder(kit::Border::Sizeable);
    placeCentred();

    // Creation order is painting order: background, ruler, texts, then the bench objects.
    kit::buildControls(
        this, {
                  svgPicture(KIT_NAMED(Image1), {0, 0, 1000, 768}, "lab-background.svg"),
                  svgPicture(KIT_NAMED(Image3), {92, 374, 840, 22}, "lab-ruler.svg").Transparent(),
              });
    createEntryAndTable();
    createResultsAndBand();
    createBench();
    createResultsTable();
    createSteps();
    onClose = [this] { windows_.Form2->show(); };
    // The way back last in Tab order.
    kit::placeLastInTabOrder(Button1);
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
    buildControls(
        this,
        {
            label(KIT_NAMED(Label12), {16, 8, 273, 41},
                  "Ввести радиус кривизны линзы в пределах от 40 до 150 мм.")
                .Font(bold)
                .Align(Qt::AlignRight | Qt::AlignVCenter)
                .WordWrap(),
            edit(KIT_NAMED(Edit1), {304, 16, 33, 25})
                .Font(bold)
                .Speak("Радиус кривизны линзы, мм")
                .OnChange(this, &TForm8::Edit1Change)
                .OnExit(this, &TForm8::Edit1Exit),
            fitLabel(KIT_NAMED(Label30), 168, 56, "Толщина линзы", bold),
            edit(KIT_NAMED(Edit7), {304, 48, 33, 24}).Font(bold).Speak("Толщина линзы, мм"),
            label(KIT_NAMED(Label7), {0, 0, 40, 17}).Hidden(),
            label(KIT_NAMED(Label13), {264, 16, 33, 25}, "d =")
                .Font(bold)
                .FontColor(colors::clMaroon)
                .Hidden(),
            edit(KIT_NAMED(Edit2), {360, 16, 33, 24})
                .Font(bold)
                .Hidden()
                .Speak("Расстояние d от лампочки до линзы, мм")
                .OnChange(this, &TForm8::Edit2Change),
            label(KIT_NAMED(Label15), {272, 48, 25, 17}, "f =")
                .Font(bold)
                .FontColor(colors::clMaroon)
                .Hidden(),
            edit(KIT_NAMED(Edit4), {360, 48, 33, 24})
                .Font(bold)
                .Hidden()
                .Speak("Расстояние f от линзы до экрана, мм")
                .OnChange(this, &TForm8::Edit4Change),
            rightLabel(KIT_NAMED(Label4), 8, 289, 17, "Расстояние предмета до линзы (d)=")
                .Color(Yellow),
            fitLabel(KIT_NAMED(Label9), 944, 8, "", bold),
            rightLabel(KIT_NAMED(Label6), 32, 353, 25,
                       "Ориентированное расстояние изображения до линзы =")
                .Hidden(),
            fitLabel(KIT_NAMED(Label11), 944, 36, "", bold).Hidden(),
            rightLabel(KIT_NAMED(Label16), 56, 289, 17, "Расстояние экрана до линзы =").Hidden(),
            fitLabel(KIT_NAMED(Label14), 944, 56, "", bold).Hidden(),
            rightLabel(KIT_NAMED(Label3), 80, 137, 17, "Высота предмета ="),
            fitLabel(KIT_NAMED(Label8), 944, 80, "", bold),
            rightLabel(KIT_NAMED(Label5), 96, 145, 17, "Высота изображения ="),
            fitLabel(KIT_NAMED(Label10), 944, 96, "", bold),
        });
    for (Label* l : {Label4, Label6, Label16, Label3, Label5})
        endAt(l);
}

void TForm8::createResultsAndBand() {
    using namespace kit;
    const QFont result = numberFont();
    // The error band Dср −ΔF ≤ D ≤ Dср +ΔF; the dashes under the "<" signs stand 6 pixels lower.
    const auto bandLabel = [&](Named<Label> n, int left, int top, const QString& caption = {}) {
        return fitLabel(n, left, top, caption, result, colors::clBlue);
    };
    buildControls(
        this,
        {
            label(KIT_NAMED(Label2), {331, 88, 305, 25}, "Фокусное расстояние линзы в мм.=")
                .Font(result)
                .FontColor(colors::clMaroon)
                .Align(Qt::AlignRight | Qt::AlignTop)
                .Hidden(),
            fitLabel(KIT_NAMED(Label1), 640, 88, "", result, colors::clMaroon).Hidden(),
            fitLabel(KIT_NAMED(Label21), 304, 120, "", result, colors::clBlue).Hidden(),
            fitLabel(KIT_NAMED(Label23), 640, 120, "", result, colors::clBlue).Hidden(),
            fitLabel(KIT_NAMED(Label39), 208, 176,
                     "Опыт можете повторить, изменив положение лампочки. ", result, colors::clRed)
                .Hidden(),
            fitLabel(KIT_NAMED(Label40), 70, 150, BeyondBenchText, result, colors::clBlue).Hidden(),
            bandLabel(KIT_NAMED(Label32), 324, 144),
            bandLabel(KIT_NAMED(Label33), 372, 144),
            bandLabel(KIT_NAMED(Label37), 420, 150),
            bandLabel(KIT_NAMED(Label35), 426, 144),
            bandLabel(KIT_NAMED(Label34), 441, 144, "D"),
            bandLabel(KIT_NAMED(Label38), 452, 150),
            bandLabel(KIT_NAMED(Label36), 458, 144),
            bandLabel(KIT_NAMED(Label29), 473, 144),
            bandLabel(KIT_NAMED(Label31), 518, 144),
            fitLabel(KIT_NAMED(Label22), 952, 248, "0", uiFont(16, Bold), colors::clMaroon),
        });
    hideErrorBand();
}

void TForm8::createBench() {
    using namespace kit;
    // Either half of the screen drags the whole screen.
    const auto screenHalf = [this](Named<Picture> n, Bounds b, const char* asset,
                                   const QString& spoken) {
        return svgPicture(n, b, asset)
            .Hint("Экран можно передвигать мышкой")
            .HandCursor()
            .Hidden()
            .Speak(spoken)
            .OnMouseDown(
                [this](Picture* half, MouseButton, int x, int) { ScreenMouseDown(half, x); })
            .OnMouseMove(
                [this](Picture* half, Qt::MouseButtons, int x, int) { ScreenMouseMove(half, x); })
            .OnMouseUp(this, &TForm8::ScreenMouseUp);
    };
    // The pale virtual image stands behind the lamp; the real image lies above the screen's
    // left half and below its right half.
    buildControls(
        this,
        {
            svgPicture(KIT_NAMED(svechaM), {152, 248, lab::LampWidth, lab::LampHeight},
                       "lab-lamp-virtual.svg")
                .Hidden(),
            svgPicture(KIT_NAMED(svecha),
                       {lab::LampStartLeft, 248, lab::LampWidth, lab::LampHeight}, "lab-lamp.svg")
                .Hint("Лампочку можно передвигать мышкой")
                .HandCursor()
                .Hidden()
                .Speak("Лампочка")
                .OnMouseDown(this, &TForm8::svechaMouseDown)
                .OnMouseMove(this, &TForm8::svechaMouseMove)
                .OnMouseUp(this, &TForm8::svechaMouseUp),
            screenHalf(KIT_NAMED(Image4), {552, 192, 145, 426}, "lab-screen-left.svg",
                       "Экран, левая половина"),
            svgPicture(KIT_NAMED(svechaD), {176, 248, lab::LampWidth, lab::LampHeight},
                       "lab-lamp-real.svg")
                .Hidden(),
            screenHalf(KIT_NAMED(Image9), {696, 192, lab::ScreenHalfWidth, 431},
                       "lab-screen-right.svg", "Экран, правая половина"),
            shape(KIT_NAMED(Shape1), {695, 245, 1, 324})
                .Color(colors::clBlack)
                .FontColor(colors::clBlack)
                .Hidden(),
            svgPicture(KIT_NAMED(Image8), {8, 8, 145, 81}, "lab-formula-basic.svg")
                .Hidden()
                .Speak("Основная формула: 1/d + 1/f = 1/F"),
            svgPicture(KIT_NAMED(Image10), {8, 96, 161, 81}, "lab-formula-calc.svg")
                .Hidden()
                .Speak("Расчётная формула: F = d·f / (d + f)"),
        });
    for (Control* c : std::initializer_list<Control*>{Image4, Image9, Shape1})
        c->SetEnabled(false);
}

void TForm8::createResultsTable() {
    using namespace kit;
    // The ruled table under the bench: the three f values down its second column, the
    // averages and the last d across its body.
    const auto cell = [](Named<Label> n, int left, int top) {
        return fitLabel(n, left, top, "", numberFont(), colors::clBlue).Hidden();
    };
    buildControls(this, {
                            svgPicture(KIT_NAMED(Image11), {8, 524, 720, 168}, "lab-results.svg")
                                .Hidden()
                                .Speak("Таблица результатов измерений"),
                            cell(KIT_NAMED(Label24), 79, 560),
                            cell(KIT_NAMED(Label25), 79, 606),
                            cell(KIT_NAMED(Label26), 79, 648),
                            cell(KIT_NAMED(Label17), 157, 600),
                            cell(KIT_NAMED(Label18), 327, 600),
                            cell(KIT_NAMED(Label19), 407, 600),
                            cell(KIT_NAMED(Label20), 567, 600),
                        });
}

void TForm8::createSteps() {
    using namespace kit;
    const auto step = [](Named<Picture> n, Bounds b, const QString& caption) {
        return stepButton(n, b, caption).Hidden();
    };
    buildControls(
        this,
        {
            step(KIT_NAMED(Image7), {336, 656, 350, 70}, "Построение окружностей")
                .OnClick(this, &TForm8::Image7Click),
            step(KIT_NAMED(Image6), {344, 656, 350, 70}, "Построение линзы")
                .OnClick(this, &TForm8::Image6Click),
            comboBox(KIT_NAMED(ComboBox1), {352, 616, 305, 24}, {"Стекло -- 1.6", "Алмаз -- 2.2"})
                .Text("Показатель преломления линзы")
                .Font(uiFont(13, Bold))
                .Hidden()
                .OnChange(this, &TForm8::ComboBox1Change),
            step(KIT_NAMED(Image12), {376, 640, 350, 78}, "Показать лампочку и экран")
                .OnClick(this, &TForm8::Image12Click),
            step(KIT_NAMED(Image2), {496, 640, 350, 70}, "Вычислить фокусное расстояние")
                .OnClick(this, &TForm8::Image2Click),
            button(KIT_NAMED(Button1), {848, 648, 145, 57},
                   "      Перейти             на главное меню")
                .Font(uiFont(13, Bold))
                .FontColor(colors::clBlue)
                .Hidden()
                .OnClick(this, &TForm8::Button1Click),
            stepButton(KIT_NAMED(Image5), {848, 712, 145, 41}, "<< На оглавление")
                .OnClick(this, &TForm8::Image5Click),
        });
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
