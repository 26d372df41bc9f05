// Part of window class TForm1.
// The oscilloscope's front panel and input terminals, in creation order: the screen, the
// frequency display under its frame, the screen frame and grid, the half-screen masks, then
// the controls.
#include "oscilloscope_sim/windows/BenchRows.h"
#include "oscilloscope_sim/windows/BenchWindow.h"

namespace oscilloscope_sim {

namespace {
// Builds the oscilloscope's front panel as tables of rows, each giving a control its bounds, look,
// spoken name and handlers. Scope::build runs three stages in a fixed order, screen first, then
// power and frequency, then colour, gain and inputs, and finally disables the sliders and
// terminals. Small helpers above it give labels, tracks, terminals and sliders a common look.
// Pictures that stand for two states share a place and are swapped later by visibility. The rows
// hold callbacks that refer to the bench, so the TForm1 must outlive the controls.
const QColor clHotLight(0, 102, 204);
const QFont panelFont() {
    return kit::font("MS Sans Serif", 11, kit::Bold);
}

using namespace kit;

Row<Label> navy(Named<Label> n, int left, int top, const QString& caption) {
    return fitLabel(n, left, top, caption).Font(panelFont()).FontColor(colors::clNavy);
}
// Only the groove of a slider: it takes no handlers, and each one is listed before its slider so
// that the knob is created after it.
Row<Shape> track(Named<Shape> n, Bounds b) {
    return shape(n, b).Color(clHotLight).FontColor(colors::clNavy);
}
// The input names stand between two terminals; a slightly narrower face keeps the
// name's last letter clear of the right terminal.
Row<Label> inputName(Named<Label> n, int left, int top, const QString& caption) {
    // Works on its own copy of the font, so the condensed stretch does not reach the other panel
    // labels.
    QFont inputFont = panelFont();
    inputFont.setStretch(QFont::SemiCondensed);
    return fitLabel(n, left, top, caption).Font(inputFont).FontColor(Qt::blue);
}
// An input terminal; a click on most of them ends a wire there.
Row<Picture> input(Named<Picture> n, int left, int top, const QString& spoken) {
    // Sets the size and look but no click handler; a row that should react adds OnClick itself.
    return svgPicture(n, {left, top, 25, 25}, "terminal.svg").HandCursor().Speak(spoken);
}
// A slider of the front panel with its press, move and release handlers.
Row<Picture> slider(TForm1& bench, Named<Picture> n, Bounds b, const QString& spoken,
                    void (TForm1::*down)(int, int), void (TForm1::*move)(int, int),
                    void (TForm1::*up)()) {
    // The three handlers are passed on together, so a slider cannot be declared here with its
    // press but without its move or release.
    return knob(bench, svgPicture(n, b, "slider-knob.svg").HandCursor().Speak(spoken), down, move,
                up);
}
} // namespace

// The disabling has to follow all three stages, since it uses pointers to controls that they
// create. ImagVyklClick enables only Image8 from this list; pressing or moving over Image8 then
// enables Image7 and Image9, and closing the wired knife switch enables Image42, Image43, Image56
// and Image57.
void Scope::build(TForm1& bench) {
    buildScreen(bench);
    buildPowerAndFrequency(bench);
    buildSlidersAndInputs(bench);
    // The sliders and the inputs wait for the power.
    for (Control* c :
         std::initializer_list<Control*>{Image7, Image8, Image9, Image51, Image52, Image44, Image46,
                                         Image43, Image42, Image56, Image57})
        c->SetEnabled(false);
}

// The cabinet, the screen with its frequency display, frame, grid and half-screen masks.
void Scope::buildScreen(TForm1& bench) {
    using namespace kit;
    // Starts in the switched-off look: the screen picture, the number and its unit are hidden, and
    // Shape3 and Shape14 are grey. ImagVyklClick shows the hidden ones and clears both brushes.
    // Shape14 must keep matching the bounds of Image5, because it serves as both the screen's
    // frame and its cover.
    buildControls(
        &bench,
        {
            svgPicture(KIT_NAMED(Korpus), {860, 40, 353, 481}, "scope-cabinet.svg"),
            label(KIT_NAMED(Label20), {888, 98, 249, 16}, "           Осциллограф ОРМА-2")
                .Color(colors::clSilver)
                .FontColor(Qt::blue),
            svgPicture(KIT_NAMED(Image5), {900, 122, 225, 183}, "scope-screen.svg").Hidden(),
            label(KIT_NAMED(Label37), {1098, 344, 80, 32}, "    1")
                .Font(kit::font("Arial", 31, Bold))
                .Color(colors::clBtnFace)
                .FontColor(Qt::blue)
                .Hidden(),
            shape(KIT_NAMED(Shape3), {1090, 336, 97, 49})
                .Color(colors::clMedGray)
                .FontColor(clHotLight)
                .PenWidth(6),
            label(KIT_NAMED(Label8), {1152, 352, 25, 24}, "Гц")
                .Font(kit::font("MS Sans Serif", 20, Bold))
                .Color(colors::clBtnFace)
                .FontColor(Qt::blue)
                .Hidden(),
            shape(KIT_NAMED(Shape14), {900, 122, 226, 184})
                .Color(colors::clMedGray)
                .FontColor(colors::clGray)
                .PenWidth(3),
            shape(KIT_NAMED(Shape15), {1011, 129, 3, 169}).Color(clHotLight).FontColor(clHotLight),
            shape(KIT_NAMED(Shape16), {904, 213, 218, 3}).Color(clHotLight).FontColor(clHotLight),
        });
    const int tickLefts[21] = {911,  922,  933,  944,  955,  966,  977,  988,  999,  1011, 1022,
                               1033, 1044, 1055, 1066, 1077, 1088, 1088, 1099, 1110, 1121};
    // The first seven run down from the horizontal axis and the last seven run up from it. With
    // Shape16 at top 213, the nearest ticks at 224 and 202 are both 11 pixels away.
    const int tickTops[14] = {224, 235, 246, 257, 268, 279, 290, 202, 191, 180, 169, 158, 147, 136};
    // The 35 ticks are 21 on the horizontal axis followed by 14 on the vertical one; changing the
    // length of either array means changing this bound and the 21 below.
    for (int i = 0; i < 35; ++i) {
        // Numbering goes on from Shape16 above: i = 0 gives Shape17 and i = 34 gives Shape51. The
        // byte array is kept in a variable because constData() points into it and must stay valid
        // through the buildControls call.
        const QByteArray name = QStringLiteral("Shape%1").arg(17 + i).toLatin1();
        // Both kinds are centred on their axis. A tick at top 210 with height 9 covers 210 to 218
        // around Shape16's 213 to 215, and one at left 1008 with width 9 covers 1008 to 1016
        // around Shape15's 1011 to 1013.
        const Bounds b =
            i < 21 ? Bounds{tickLefts[i], 210, 1, 9} : Bounds{1008, tickTops[i - 21], 9, 1};
        buildControls(&bench, {shape(named(AxisTicks[i], name.constData()), b)
                                   .Color(Qt::white)
                                   .FontColor(Qt::black)});
    }
    // The masks are the empty half-screen with its grid, pixel for pixel as the screen shows.
    buildControls(
        &bench,
        {
            svgPicture(KIT_NAMED(Image55), {900, 122, 225, 92}, "screen-half-upper.svg").Hidden(),
            svgPicture(KIT_NAMED(Image81), {900, 214, 225, 92}, "screen-half-lower.svg").Hidden(),
        });
}

// The mains switch and lamp, the internal-frequency slider and the frequency knob.
void Scope::buildPowerAndFrequency(TForm1& bench) {
    using namespace kit;
    // ImagVykl and ImagVkluch have identical bounds, and just one is visible at a time, so a click
    // in the same spot turns the power on and off by turns. Kontrlamp and ImagHlazok, the lit and
    // unlit lamp, swap the same way. The frequency slider reports the bench's InternalFrequency,
    // so its reading also follows a change made with the knob.
    buildControls(
        &bench,
        {
            svgPicture(KIT_NAMED(ImagVykl), {1160, 160, 33, 33}, "power-off.svg")
                .HandCursor()
                .Speak("Включить осциллограф")
                .OnClick(&bench, &TForm1::ImagVyklClick),
            svgPicture(KIT_NAMED(ImagVkluch), {1160, 160, 33, 33}, "power-on.svg")
                .HandCursor()
                .Hidden()
                .Speak("Выключить осциллограф")
                .OnClick(&bench, &TForm1::ImagVkluchClick),
            shape(KIT_NAMED(Kontrlamp), {1166, 118, 18, 18}, ShapeKind::Circle)
                .Color(colors::clAqua)
                .FontColor(colors::clGradientActiveCaption)
                .PenWidth(2)
                .Hidden(),
            svgPicture(KIT_NAMED(ImagHlazok), {1168, 120, 17, 17}, "mains-unlit.svg"),
            fitLabel(KIT_NAMED(Label3), 1160, 208, "Сеть").FontColor(Qt::blue),
            navy(KIT_NAMED(Label9), 874, 328, "Изменение внутренней частоты"),
            track(KIT_NAMED(Shape8), {880, 344, 187, 12}),
            slider(bench, KIT_NAMED(Image7), {880, 346, 17, 9}, "Ползунок внутренней частоты",
                   &TForm1::Image7MouseDown, &TForm1::Image7MouseMove, &TForm1::Image7MouseUp)
                .Then(readAsSlider(1, 171, [&bench] { return double(bench.InternalFrequency()); })),
            navy(KIT_NAMED(Label19), 960, 368, "Частота дискретная"),
        });

    // Ordered by knob position, not by number in the name: Image10 is position 1 and Image63 is
    // position 8. Reordering would break the match with the digits and with showKnobPosition.
    const char* knobNames[8] = {"Image10", "Image64", "Image62", "Image65",
                                "Image30", "Image66", "Image61", "Image63"};
    for (int i = 0; i < 8; ++i) {
        const QByteArray svg = QStringLiteral("knob-%1.svg").arg(i + 1).toLatin1();
        auto row =
            svgPicture(named(KnobPictures[i], knobNames[i]), {1016, 400, 34, 34}, svg.constData());
        // Only the first picture starts visible, in step with the 1 that Label37 begins with. All
        // eight share one place, so two visible at once would overlap.
        buildControls(&bench, {i > 0 ? std::move(row).Hidden() : std::move(row)});
    }
    const char* digitNames[8] = {"Label11", "Label15", "Label24", "Label25",
                                 "Label26", "Label27", "Label28", "Label29"};
    // Left and top of each digit, clockwise around the knob from 1 at the top: 3 stands on the
    // right, 5 at the bottom and 7 on the left.
    const int digitAt[8][2] = {{1030, 386}, {1048, 389}, {1050, 408}, {1048, 428},
                               {1032, 436}, {1011, 431}, {1008, 408}, {1011, 389}};
    // The caption and the handler both use i + 1, so the digit shown is the position and the
    // frequency it selects: the last label shows 8 and calls KnobLabelClick(8).
    for (int i = 0; i < 8; ++i)
        buildControls(&bench, {label(named(KnobLabels[i], digitNames[i]),
                                     {digitAt[i][0], digitAt[i][1], 8, 13}, QString::number(i + 1))
                                   .Font(panelFont())
                                   .Color(colors::clSilver)
                                   .HandCursor()
                                   .OnClick([&bench, i] { bench.KnobLabelClick(i + 1); })});
}

// The colour and Y-gain sliders, the input names and the input terminals.
void Scope::buildSlidersAndInputs(TForm1& bench) {
    using namespace kit;
    // The colour slider has no number of its own to report, so its reading is the distance from
    // minLeft: 0 at the left end and maxLeft - minLeft at the right. The gain slider reports Gain
    // on a scale of 0 to 40. Image43 and Image42, the Y2 terminals, have no click handler because
    // Image24Click draws their wires when the knife switch closes.
    buildControls(
        &bench,
        {
            navy(KIT_NAMED(Label12), 903, 464, "Выбор цвета "),
            navy(KIT_NAMED(Label14), 892, 496, " осциллограммы"),
            track(KIT_NAMED(Shape9), {890, 480, 95, 12}),
            slider(bench, KIT_NAMED(Image8), {890, 482, 15, 9}, "Ползунок цвета осциллограммы",
                   &TForm1::Image8MouseDown, &TForm1::Image8MouseMove, &TForm1::Image8MouseUp)
                .OnClick(&bench, &TForm1::Image8Click)
                .Then(
                    readAsSlider(0, ColourSlider.maxLeft - ColourSlider.minLeft,
                                 [this] { return double(Image8->Left() - ColourSlider.minLeft); })),
            fitLabel(KIT_NAMED(Label47), 998, 464, "Усиление по Y").Font(panelFont()),
            track(KIT_NAMED(Shape10), {1016, 480, 65, 12}),
            slider(bench, KIT_NAMED(Image9), {1018, 482, 15, 9}, "Ползунок усиления по Y",
                   &TForm1::Image9MouseDown, &TForm1::Image9MouseMove, &TForm1::Image9MouseUp)
                .Then(readAsSlider(0, 40, [&bench] { return double(bench.Gain); })),
            inputName(KIT_NAMED(Label41), 912, 416, "вход X"),
            inputName(KIT_NAMED(Label32), 1120, 400, "Вход Y1"),
            inputName(KIT_NAMED(Label33), 1118, 436, "Вход Y2"),
            inputName(KIT_NAMED(Label13), 1118, 476, "Вход Y3"),
            input(KIT_NAMED(Image51), 920, 392, "Вход X, верхняя клемма")
                .OnClick(&bench, &TForm1::Image51Click),
            input(KIT_NAMED(Image52), 920, 432, "Вход X, нижняя клемма")
                .OnClick(&bench, &TForm1::Image52Click),
            input(KIT_NAMED(Image44), 1088, 392, "Вход Y1, левая клемма")
                .OnClick(&bench, &TForm1::Image44Click),
            input(KIT_NAMED(Image46), 1168, 392, "Вход Y1, правая клемма")
                .OnClick(&bench, &TForm1::Image46Click),
            input(KIT_NAMED(Image43), 1088, 432, "Вход Y2, левая клемма"),
            input(KIT_NAMED(Image42), 1168, 432, "Вход Y2, правая клемма"),
            input(KIT_NAMED(Image56), 1088, 472, "Вход Y3, левая клемма")
                .OnClick(&bench, &TForm1::Image56Click),
            input(KIT_NAMED(Image57), 1168, 472, "Вход Y3, правая клемма")
                .OnClick(&bench, &TForm1::Image57Click),
        });
}

} // namespace oscilloscope_sim
