// Part of window class TForm1.
// The oscilloscope's front panel and input terminals, in creation order: the screen, the
// frequency display under its frame, the screen frame and grid, the half-screen masks, then
// the controls.
#include "oscilloscope_sim/windows/BenchRows.h"
#include "oscilloscope_sim/windows/BenchWindow.h"

namespace oscilloscope_sim {

namespace {
const QColor clHotLight(0, 102, 204);
const QFont panelFont() {
    return kit::font("MS Sans Serif", 11, kit::Bold);
}

using namespace kit;

ControlRow navy(Label*& slot, const char* name, int left, int top, const QString& caption) {
    return fitLabel(slot, name, left, top, caption).Font(panelFont()).FontColor(colors::clNavy);
}
ControlRow track(Shape*& slot, const char* name, Bounds b) {
    return shape(slot, name, b).Color(clHotLight).FontColor(colors::clNavy);
}
ControlRow slider(Picture*& slot, const char* name, Bounds b) {
    return svgPicture(slot, name, b, "slider-knob.svg").Flags(HandCursor);
}
// The input names stand between two terminals; a slightly narrower face keeps the
// name's last letter clear of the right terminal.
ControlRow inputName(Label*& slot, const char* name, int left, int top, const QString& caption) {
    QFont inputFont = panelFont();
    inputFont.setStretch(QFont::SemiCondensed);
    return fitLabel(slot, name, left, top, caption).Font(inputFont).FontColor(Qt::blue);
}
ControlRow input(Picture*& slot, const char* name, int left, int top) {
    return svgPicture(slot, name, {left, top, 25, 25}, "terminal.svg").Flags(HandCursor);
}
} // namespace

void TForm1::createScope() {
    createScreen();
    createPowerAndFrequency();
    createSlidersAndInputs();
    // The sliders and the inputs wait for the power.
    for (Control* c :
         std::initializer_list<Control*>{Image7, Image8, Image9, Image51, Image52, Image44, Image46,
                                         Image43, Image42, Image56, Image57})
        c->SetEnabled(false);
}

// The cabinet, the screen with its frequency display, frame, grid and half-screen masks.
void TForm1::createScreen() {
    using namespace kit;
    buildControls(
        this,
        {
            svgPicture(Korpus, "Korpus", {860, 40, 353, 481}, "scope-cabinet.svg"),
            label(Label20, "Label20", {888, 98, 249, 16}, "           Осциллограф ОРМА-2")
                .Color(colors::clSilver)
                .FontColor(Qt::blue),
            svgPicture(Image5, "Image5", {900, 122, 225, 183}, "scope-screen.svg").Flags(Hidden),
            label(Label37, "Label37", {1098, 344, 80, 32}, "    1")
                .Font(kit::font("Arial", 31, Bold))
                .Color(colors::clBtnFace)
                .FontColor(Qt::blue)
                .Flags(Hidden),
            shape(Shape3, "Shape3", {1090, 336, 97, 49})
                .Color(colors::clMedGray)
                .FontColor(clHotLight)
                .PenWidth(6),
            label(Label8, "Label8", {1152, 352, 25, 24}, "Гц")
                .Font(kit::font("MS Sans Serif", 20, Bold))
                .Color(colors::clBtnFace)
                .FontColor(Qt::blue)
                .Flags(Hidden),
            shape(Shape14, "Shape14", {900, 122, 226, 184})
                .Color(colors::clMedGray)
                .FontColor(colors::clGray)
                .PenWidth(3),
            shape(Shape15, "Shape15", {1011, 129, 3, 169}).Color(clHotLight).FontColor(clHotLight),
            shape(Shape16, "Shape16", {904, 213, 218, 3}).Color(clHotLight).FontColor(clHotLight),
        });
    const int tickLefts[21] = {911,  922,  933,  944,  955,  966,  977,  988,  999,  1011, 1022,
                               1033, 1044, 1055, 1066, 1077, 1088, 1088, 1099, 1110, 1121};
    const int tickTops[14] = {224, 235, 246, 257, 268, 279, 290, 202, 191, 180, 169, 158, 147, 136};
    for (int i = 0; i < 35; ++i) {
        const QByteArray name = QStringLiteral("Shape%1").arg(17 + i).toLatin1();
        const Bounds b =
            i < 21 ? Bounds{tickLefts[i], 210, 1, 9} : Bounds{1008, tickTops[i - 21], 9, 1};
        buildControls(
            this, {shape(AxisTicks[i], name.constData(), b).Color(Qt::white).FontColor(Qt::black)});
    }
    // The masks are the empty half-screen with its grid, pixel for pixel as the screen shows.
    buildControls(this,
                  {
                      svgPicture(Image55, "Image55", {900, 122, 225, 92}, "screen-half-upper.svg")
                          .Flags(Hidden),
                      svgPicture(Image81, "Image81", {900, 214, 225, 92}, "screen-half-lower.svg")
                          .Flags(Hidden),
                  });
}

// The mains switch and lamp, the internal-frequency slider and the frequency knob.
void TForm1::createPowerAndFrequency() {
    using namespace kit;
    buildControls(this,
                  {
                      svgPicture(ImagVykl, "ImagVykl", {1160, 160, 33, 33}, "power-off.svg")
                          .Flags(HandCursor),
                      svgPicture(ImagVkluch, "ImagVkluch", {1160, 160, 33, 33}, "power-on.svg")
                          .Flags(HandCursor | Hidden),
                      shape(Kontrlamp, "Kontrlamp", {1166, 118, 18, 18}, ShapeKind::Circle)
                          .Color(colors::clAqua)
                          .FontColor(colors::clGradientActiveCaption)
                          .PenWidth(2)
                          .Flags(Hidden),
                      svgPicture(ImagHlazok, "ImagHlazok", {1168, 120, 17, 17}, "mains-unlit.svg"),
                      fitLabel(Label3, "Label3", 1160, 208, "Сеть").FontColor(Qt::blue),
                      navy(Label9, "Label9", 874, 328, "Изменение внутренней частоты"),
                      track(Shape8, "Shape8", {880, 344, 187, 12}),
                      slider(Image7, "Image7", {880, 346, 17, 9}),
                      navy(Label19, "Label19", 960, 368, "Частота дискретная"),
                  });

    const char* knobNames[8] = {"Image10", "Image64", "Image62", "Image65",
                                "Image30", "Image66", "Image61", "Image63"};
    for (int i = 0; i < 8; ++i) {
        const QByteArray svg = QStringLiteral("knob-%1.svg").arg(i + 1).toLatin1();
        buildControls(
            this, {svgPicture(KnobPictures[i], knobNames[i], {1016, 400, 34, 34}, svg.constData())
                       .Flags(i > 0 ? Hidden : 0u)});
    }
    const char* digitNames[8] = {"Label11", "Label15", "Label24", "Label25",
                                 "Label26", "Label27", "Label28", "Label29"};
    const int digitAt[8][2] = {{1030, 386}, {1048, 389}, {1050, 408}, {1048, 428},
                               {1032, 436}, {1011, 431}, {1008, 408}, {1011, 389}};
    for (int i = 0; i < 8; ++i)
        buildControls(this, {label(KnobLabels[i], digitNames[i],
                                   {digitAt[i][0], digitAt[i][1], 8, 13}, QString::number(i + 1))
                                 .Font(panelFont())
                                 .Color(colors::clSilver)
                                 .Flags(HandCursor)});
}

// The colour and Y-gain sliders, the input names and the input terminals.
void TForm1::createSlidersAndInputs() {
    using namespace kit;
    buildControls(this,
                  {
                      navy(Label12, "Label12", 903, 464, "Выбор цвета "),
                      navy(Label14, "Label14", 892, 496, " осциллограммы"),
                      track(Shape9, "Shape9", {890, 480, 95, 12}),
                      slider(Image8, "Image8", {890, 482, 15, 9}),
                      fitLabel(Label47, "Label47", 998, 464, "Усиление по Y").Font(panelFont()),
                      track(Shape10, "Shape10", {1016, 480, 65, 12}),
                      slider(Image9, "Image9", {1018, 482, 15, 9}),
                      inputName(Label41, "Label41", 912, 416, "вход X"),
                      inputName(Label32, "Label32", 1120, 400, "Вход Y1"),
                      inputName(Label33, "Label33", 1118, 436, "Вход Y2"),
                      inputName(Label13, "Label13", 1118, 476, "Вход Y3"),
                      input(Image51, "Image51", 920, 392),
                      input(Image52, "Image52", 920, 432),
                      input(Image44, "Image44", 1088, 392),
                      input(Image46, "Image46", 1168, 392),
                      input(Image43, "Image43", 1088, 432),
                      input(Image42, "Image42", 1168, 432),
                      input(Image56, "Image56", 1088, 472),
                      input(Image57, "Image57", 1168, 472),
                  });
}

} // namespace oscilloscope_sim
