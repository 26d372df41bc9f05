// Part of window class TForm1.
// The rows of the tool panel (and the eraser it gives out) and of the buttons.
#include "oscilloscope_sim/windows/BenchRows.h"
#include "oscilloscope_sim/windows/BenchWindow.h"

namespace oscilloscope_sim {

namespace {
// Ground colour of the two panel titles, set under their blue text.
const QColor clInactiveCaptionText(216, 228, 248);
} // namespace

// Two helpers fix what the titles and the tools have in common, one buildControls call takes all
// the rows, and the loop at the end switches four tools off. The loop goes through the picture
// members, so it has to stay after buildControls. Part of the way back on is in the click
// handlers: Image50Click enables Image69, and Image69Click then enables Image68 and Image86.
void ToolPanel::build(TForm1& bench) {
    using namespace kit;
    // Both titles use one column, 121 pixels wide from x = 8. The boxes are 20 high but their tops
    // are only 16 apart (8 and 24), so they overlap by 4 pixels; the text is aligned to the top of
    // its box.
    const auto panelTitle = [](Named<Label> n, int top, const QString& caption) {
        return label(n, {8, top, 121, 20}, caption)
            .Color(clInactiveCaptionText)
            .FontColor(Qt::blue)
            .Align(Qt::AlignHCenter | Qt::AlignTop);
    };
    // The devices the pupil takes from the panel: the hint names each, the spoken name says
    // that the tool puts it on the bench (the device itself bears the device's name).
    const auto tool = [&bench](Named<Picture> n, Bounds b, const char* svg, const QString& hint,
                               const QString& spoken, void (TForm1::*click)()) {
        // The click is bound to the bench because it is a member of TForm1. A handler that belongs
        // to ToolPanel, such as the eraser's, does not fit this helper and needs a row written out
        // in full.
        return svgPicture(n, b, svg).Hint(hint).HandCursor().Speak(spoken).OnClick(&bench, click);
    };
    // The four bars frame the tools: the right one ends at 118 + 8 = 126 and the upper one at 10 +
    // 116 = 126, so their right edges meet. A tool that is moved or added has to fit between the
    // inner edges, x 14 to 118 and y 60 to 694.
    buildControls(
        &bench,
        {
            svgPicture(KIT_NAMED(Image100), {6, 52, 8, 652}, "bar-vertical.svg"),
            svgPicture(KIT_NAMED(Image101), {10, 52, 116, 8}, "bar-horizontal.svg"),
            svgPicture(KIT_NAMED(Image99), {118, 56, 8, 649}, "bar-vertical.svg"),
            svgPicture(KIT_NAMED(Image98), {8, 694, 118, 8}, "bar-horizontal.svg"),
            panelTitle(KIT_NAMED(Label49), 8, "Панель"),
            panelTitle(KIT_NAMED(Label54), 24, "инструментов"),
            tool(KIT_NAMED(Image1), {40, 76, 41, 41}, "lamp.svg", "Лампочка",
                 "Поставить на стол лампочку", &TForm1::Image1Click),
            svgPicture(KIT_NAMED(ImagLastik), {48, 138, 25, 25}, "eraser.svg")
                .Hint("Ластик")
                .HandCursor()
                .Speak("Взять ластик")
                .OnClick(this, &ToolPanel::ImagLastikClick),
            tool(KIT_NAMED(Image17), {40, 177, 41, 41}, "switch-open.svg", "Включатель/Выключатель",
                 "Поставить на стол ключ", &TForm1::Image17Click),
            tool(KIT_NAMED(Image26), {40, 232, 57, 33}, "rheostat.svg", "Реостат",
                 "Поставить на стол реостат", &TForm1::Image26Click),
            tool(KIT_NAMED(Image50), {40, 280, 49, 41}, "generator.svg", "Генератор низкой частоты",
                 "Поставить на стол генератор низкой частоты", &TForm1::Image50Click),
            tool(KIT_NAMED(Image41), {32, 336, 65, 49}, "source.svg",
                 "Источник переменного напряжения",
                 "Поставить на стол источник переменного напряжения", &TForm1::Image41Click),
            tool(KIT_NAMED(Image69), {32, 400, 57, 73}, "diode-panel.svg", "Панель для диодов",
                 "Поставить на стол панель для диодов", &TForm1::Image69Click),
            tool(KIT_NAMED(Image73), {24, 496, 81, 49}, "lv-lamp-tool.svg",
                 "Низковольтная лампочка для опыта с генератором",
                 "Поставить на стол низковольтную лампочку", &TForm1::Image73Click),
            tool(KIT_NAMED(Image68), {32, 560, 65, 33}, "diode.svg", "Горизонтальный диод",
                 "Поставить на стол диод", &TForm1::Image68Click),
            tool(KIT_NAMED(Image86), {24, 616, 81, 57}, "bridge.svg", "Диодный мостик",
                 "Поставить на стол диодный мостик", &TForm1::Image86Click),
        });
    // These devices are given out only by the experiments that need them.
    for (Picture* p : {Image41, Image69, Image68, Image86})
        p->SetEnabled(false);
}

// The eraser is carried over everything; it goes back to its panel when released.
void ToolPanel::buildEraser(TForm1& bench) {
    using namespace kit;
    // This is a second picture beside ImagLastik, which belongs to the panel. Press and move go to
    // the Body handlers of the bench, so a change to those two also reaches the eraser; only the
    // release has a handler of its own.
    buildControls(&bench, {
                              svgPicture(KIT_NAMED(Image58), {312, 16, 33, 25}, "eraser.svg")
                                  .Hidden()
                                  .Speak("Ластик")
                                  .OnMouseDown(&bench, &TForm1::BodyMouseDown)
                                  .OnMouseMove(&bench, &TForm1::BodyMouseMove)
                                  .OnMouseUp(&bench, &TForm1::Image58MouseUp),
                          });
}

// The numbered buttons after Button1 work in pairs: Button2 with Button5, Button3 with Button6,
// Button4 with Button7. The first of a pair draws a circuit and shows the second, which removes
// it.
void Buttons::build(TForm1& bench) {
    using namespace kit;
    const QFont bold = kit::font("MS Sans Serif", 13, Bold);
    const auto hiddenButton = [&bench, &bold](Named<PushButton> n, Bounds b, const QString& caption,
                                              void (TForm1::*click)()) {
        return button(n, b, caption).Font(bold).Hidden().OnClick(&bench, click);
    };
    // The three wiring buttons share one rectangle and the three removing buttons another, so
    // whichever should take the click must not be covered by its neighbours: Image68Click, for
    // example, shows Button4 and hides Button2 and Button3. The captions within a group are equal,
    // so the look does not tell which one is up. Both rectangles are centred on x = 944.5 (800 +
    // 289 / 2 and 856 + 177 / 2).
    buildControls(&bench, {
                              button(KIT_NAMED(Button1), {1112, 560, 65, 57}, "Выход")
                                  .Font(bold)
                                  .Color(colors::clNavy)
                                  .FontColor(Qt::yellow)
                                  .ExitControl()
                                  .OnClick(&bench, &TForm1::Button1Click),
                              hiddenButton(KIT_NAMED(Button2), {800, 568, 289, 41},
                                           "Соединить приборы проводниками", &TForm1::Button2Click),
                              hiddenButton(KIT_NAMED(Button4), {800, 568, 289, 41},
                                           "Соединить приборы проводниками", &TForm1::Button4Click),
                              hiddenButton(KIT_NAMED(Button3), {800, 568, 289, 41},
                                           "Соединить приборы проводниками", &TForm1::Button3Click),
                              hiddenButton(KIT_NAMED(Button5), {856, 632, 177, 41},
                                           "Удалить проводники", &TForm1::Button5Click),
                              hiddenButton(KIT_NAMED(Button6), {856, 632, 177, 41},
                                           "Удалить проводники", &TForm1::Button6Click),
                              hiddenButton(KIT_NAMED(Button7), {856, 632, 177, 41},
                                           "Удалить проводники", &TForm1::Button7Click),
                          });
}
} // namespace oscilloscope_sim
