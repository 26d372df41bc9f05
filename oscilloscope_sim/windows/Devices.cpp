// Part of window class TForm1.
// The tool panel, the devices of the bench and the buttons, in creation order.
#include "oscilloscope_sim/windows/BenchRows.h"
#include "oscilloscope_sim/windows/BenchWindow.h"

#include <QPainter>

namespace oscilloscope_sim {

namespace {

const QColor clInactiveCaptionText(216, 228, 248);

// A picture that paints its white background while it is opaque, as the lamp does after
// its first drag; while transparent the white is keyed out.
QImage onWhite(const QString& svg, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawImage(0, 0, kit::renderSvg(svg, size));
    return image;
}

} // namespace

void TForm1::createToolPanel() {
    using namespace kit;
    const auto panelTitle = [](Label*& slot, const char* name, int top, const QString& caption) {
        return label(slot, name, {8, top, 121, 20}, caption)
            .Color(clInactiveCaptionText)
            .FontColor(Qt::blue)
            .Align(Qt::AlignHCenter | Qt::AlignTop);
    };
    // The devices the pupil takes from the panel; the hint names each.
    const auto tool = [](Picture*& slot, const char* name, Bounds b, const char* svg,
                         const QString& hint) {
        return svgPicture(slot, name, b, svg).Hint(hint).Flags(HandCursor);
    };
    buildControls(
        this,
        {
            svgPicture(Image100, "Image100", {6, 52, 8, 652}, "bar-vertical.svg"),
            svgPicture(Image101, "Image101", {10, 52, 116, 8}, "bar-horizontal.svg"),
            svgPicture(Image99, "Image99", {118, 56, 8, 649}, "bar-vertical.svg"),
            svgPicture(Image98, "Image98", {8, 694, 118, 8}, "bar-horizontal.svg"),
            panelTitle(Label49, "Label49", 8, "Панель"),
            panelTitle(Label54, "Label54", 24, "инструментов"),
            tool(Image1, "Image1", {40, 76, 41, 41}, "lamp.svg", "Лампочка"),
            tool(ImagLastik, "ImagLastik", {48, 138, 25, 25}, "eraser.svg", "Ластик"),
            tool(Image17, "Image17", {40, 177, 41, 41}, "switch-open.svg",
                 "Включатель/Выключатель"),
            tool(Image26, "Image26", {40, 232, 57, 33}, "rheostat.svg", "Реостат"),
            tool(Image50, "Image50", {40, 280, 49, 41}, "generator.svg",
                 "Генератор низкой частоты"),
            tool(Image41, "Image41", {32, 336, 65, 49}, "source.svg",
                 "Источник переменного напряжения"),
            tool(Image69, "Image69", {32, 400, 57, 73}, "diode-panel.svg", "Панель для диодов"),
            tool(Image73, "Image73", {24, 496, 81, 49}, "lv-lamp-tool.svg",
                 "Низковольтная лампочка для опыта с генератором"),
            tool(Image68, "Image68", {32, 560, 65, 33}, "diode.svg", "Горизонтальный диод"),
            tool(Image86, "Image86", {24, 616, 81, 57}, "bridge.svg", "Диодный мостик"),
        });
    // These devices are given out only by the experiments that need them.
    for (Picture* p : {Image41, Image69, Image68, Image86})
        p->SetEnabled(false);
}

namespace {

using namespace kit;

ControlRow part(Picture*& slot, const char* name, Bounds b, const char* svg = nullptr) {
    return svgPicture(slot, name, b, svg).Flags(Hidden);
}
ControlRow terminal(Picture*& slot, const char* name, Bounds b) {
    return svgPicture(slot, name, b, "terminal.svg").Flags(Hidden | HandCursor);
}
// The voltmeter's and the ammeter's readings.
ControlRow readout(Label*& slot, const char* name, int left) {
    return label(slot, name, {left, 311, 80, 36}, "0")
        .Font(kit::font("MS Sans Serif", 20, Bold))
        .Color(colors::clGradientActiveCaption)
        .FontColor(Qt::yellow)
        .Align(Qt::AlignCenter)
        .Flags(Hidden);
}
// The lamp's filament, its supports and its base.
ControlRow lampPart(Shape*& slot, const char* name, Bounds b,
                    ShapeKind kind = ShapeKind::Rectangle) {
    return shape(slot, name, b, kind)
        .Color(colors::clGradientActiveCaption)
        .FontColor(colors::clSilver)
        .Flags(Hidden);
}

} // namespace

// The devices of the bench, hidden until placed from the tool panel, in creation order.
void TForm1::createDevices() {
    createDiodePanel();
    createGenerator();
    createSource();
    createRheostat();
    createKnifeSwitch();
    createLowVoltageLamp();
    createLamp();
    createEraser();
    // Parts the pupil cannot work until the experiment frees them.
    for (Picture* p : {Image47, Image45, Image88, Image48, Image49, Image40, Image16, Image33,
                       Image32, Image28, Image24})
        p->SetEnabled(false);
}

// Diode panel: the board stands behind the other devices.
void TForm1::createDiodePanel() {
    using namespace kit;
    buildControls(
        this,
        {
            part(Image67, "Image67", {472, 0, 385, 433}, "diode-panel.svg"),
            part(Image74, "Image74", {584, 88, 145, 60}, "diode.svg"),
            part(Image96, "Image96", {584, 88, 145, 60}, "diode-reversed.svg"),
            part(Image87, "Image87", {520, 55, 287, 146}, "bridge.svg"),
            part(Image97, "Image97", {520, 55, 287, 146}, "bridge-reversed.svg"),
            terminal(Image77, "Image77", {552, 104, 33, 33}),
            terminal(Image75, "Image75", {728, 104, 33, 33}),
            terminal(Image82, "Image82", {488, 104, 33, 33}),
            terminal(Image83, "Image83", {804, 104, 33, 33}),
            terminal(Image84, "Image84", {648, 24, 33, 33}),
            terminal(Image85, "Image85", {648, 200, 33, 33}),
            deleteLabel(Label48, "Label48", {640, 464, 55, 16}, "Удалить"),
            deleteLabel(Label51, "Label51", {624, 160, 90, 16}, "Удалить диод").Color(Qt::yellow),
            deleteLabel(Label53, "Label53", {584, 210, 164, 16}, "Удалить диодный мостик"),
        });
}

// Generator (does not move).
void TForm1::createGenerator() {
    using namespace kit;
    buildControls(this, {
                            part(Image47, "Image47", {136, 244, 265, 217}, "generator.svg"),
                            label(Label39, "Label39", {160, 292, 111, 19}, "Генератор НЧ")
                                .FontColor(colors::clPurple)
                                .Flags(Hidden),
                            label(Label38, "Label38", {296, 300, 65, 36}, "1")
                                .Font(kit::font("MS Sans Serif", 32, Bold))
                                .Color(colors::clGradientActiveCaption)
                                .FontColor(Qt::white)
                                .Align(Qt::AlignCenter)
                                .Flags(Hidden),
                            shape(Shape2, "Shape2", {160, 364, 217, 10})
                                .Color(colors::clPurple)
                                .FontColor(colors::clMaroon)
                                .Flags(Hidden),
                            part(Image59, "Image59", {160, 359, 17, 17}, "generator-knob.svg"),
                            part(Image4, "Image4", {160, 359, 17, 17}, "generator-knob.svg"),
                            part(Image45, "Image45", {160, 359, 17, 17}, "generator-knob.svg"),
                            part(Image88, "Image88", {160, 359, 17, 17}, "generator-knob.svg"),
                            part(Image95, "Image95", {160, 359, 17, 17}, "generator-knob.svg"),
                            part(Image6, "Image6", {160, 412, 17, 25}, "toggle-on.svg"),
                            part(Image11, "Image11", {160, 412, 17, 25}, "toggle-off.svg"),
                            part(Image93, "Image93", {160, 412, 17, 25}, "toggle-on.svg"),
                            part(Image94, "Image94", {160, 412, 17, 25}, "toggle-off.svg"),
                            part(Image91, "Image91", {160, 412, 17, 25}, "toggle-on.svg"),
                            part(Image92, "Image92", {160, 412, 17, 25}, "toggle-off.svg"),
                            terminal(Image48, "Image48", {336, 380, 25, 25}),
                            terminal(Image49, "Image49", {336, 420, 25, 25}),
                            deleteLabel(Label40, "Label40", {240, 532, 55, 16}, "Удалить"),
                        });
}

// Alternating-voltage source (does not move).
void TForm1::createSource() {
    using namespace kit;
    buildControls(
        this, {
                  part(Image31, "Image31", {136, 272, 280, 265}, "source.svg"),
                  terminal(Image34, "Image34", {313, 447, 33, 33}),
                  terminal(Image35, "Image35", {313, 483, 33, 33}),
                  readout(Label30, "Label30", 224),
                  readout(Label31, "Label31", 313),
                  shape(Shape1, "Shape1", {181, 387, 15, 94}).Color(colors::clBlue).Flags(Hidden),
                  part(Image40, "Image40", {182, 467, 15, 18}, "source-knob.svg"),
                  part(Image16, "Image16", {182, 467, 15, 18}, "source-knob.svg"),
                  part(Image54, "Image54", {184, 496, 15, 23}, "toggle-off.svg"),
                  part(Image53, "Image53", {184, 496, 15, 23}, "toggle-on.svg"),
                  part(Image33, "Image33", {184, 496, 15, 23}, "toggle-off.svg"),
                  part(Image32, "Image32", {184, 496, 15, 23}, "toggle-on.svg"),
                  part(Image37, "Image37", {268, 372, 17, 9}, "indicator-off.svg"),
                  part(Image36, "Image36", {268, 372, 17, 9}, "indicator-red.svg"),
                  part(Image39, "Image39", {360, 372, 17, 9}, "indicator-off.svg"),
                  part(Image38, "Image38", {360, 372, 17, 9}, "indicator-green.svg"),
                  deleteLabel(Label10, "Label10", {240, 560, 55, 16}, "Удалить"),
              });
}

// Rheostat.
void TForm1::createRheostat() {
    using namespace kit;
    buildControls(this, {
                            part(Image25, "Image25", {384, 92, 241, 100}, "rheostat.svg"),
                            part(Image3, "Image3", {408, 88, 28, 42}, "rheostat-slider.svg"),
                            part(Image27, "Image27", {408, 88, 28, 42}, "rheostat-slider.svg"),
                            terminal(Image28, "Image28", {376, 122, 25, 25}),
                            terminal(Image29, "Image29", {608, 88, 25, 25}),
                            deleteLabel(Label22, "Label22", {504, 208, 55, 16}, "Удалить"),
                        });
}

// Knife switch: the open picture lies over the closed one.
void TForm1::createKnifeSwitch() {
    using namespace kit;
    buildControls(this,
                  {
                      part(Image18, "Image18", {484, 400, 209, 153}, "switch-closed.svg"),
                      part(Image21, "Image21", {484, 400, 209, 153}, "switch-open.svg"),
                      part(Image15, "Image15", {600, 406, 91, 81}).Flags(HandCursor),
                      part(Image12, "Image12", {490, 400, 91, 81}).Flags(HandCursor),
                      part(Image24, "Image24", {600, 406, 91, 81}).Flags(HandCursor),
                      part(Image23, "Image23", {490, 400, 85, 81}).Flags(Transparent | HandCursor),
                      terminal(Image19, "Image19", {507, 484, 25, 29}),
                      terminal(Image20, "Image20", {576, 500, 33, 29}),
                      deleteLabel(Label23, "Label23", {624, 568, 55, 16}, "Удалить"),
                  });
    for (kit::Control* part : std::initializer_list<kit::Control*>{
             Image18, Image21, Image15, Image12, Image24, Image23, Image19, Image20, Label23})
        switchStart_.push_back({part, QPoint(part->Left(), part->Top())});
}

// Low-voltage lamp.
void TForm1::createLowVoltageLamp() {
    using namespace kit;
    buildControls(this, {
                            part(Image70, "Image70", {392, 520, 200, 97}, "lv-lamp.svg"),
                            terminal(Image71, "Image71", {526, 510, 25, 33}),
                            terminal(Image72, "Image72", {434, 531, 25, 33}),
                            part(Image89, "Image89", {470, 470, 48, 56}, "bulb-unlit.svg"),
                            part(Image90, "Image90", {470, 470, 48, 56}, "bulb-lit.svg"),
                            deleteLabel(Label50, "Label50", {464, 648, 55, 16}, "Удалить"),
                        });
}

// Lamp: the body is drawn transparent until its first drag; the glow lies over it.
void TForm1::createLamp() {
    using namespace kit;
    buildControls(
        this, {
                  part(Image2, "Image2", {720, 30, 113, 162}),
                  terminal(Image13, "Image13", {720, 169, 20, 22}),
                  terminal(Image14, "Image14", {815, 169, 20, 22}),
                  lampPart(Shape7, "Shape7", {762, 32, 34, 8}, ShapeKind::RoundRect),
                  lampPart(Shape12, "Shape12", {764, 41, 13, 72}, ShapeKind::RoundRect),
                  lampPart(Shape13, "Shape13", {784, 41, 13, 72}, ShapeKind::RoundRect).PenWidth(2),
                  lampPart(Shape5, "Shape5", {753, 35, 8, 78}),
                  lampPart(Shape6, "Shape6", {800, 35, 8, 78}),
                  lampPart(Shape11, "Shape11", {749, 114, 60, 40}, ShapeKind::RoundRect),
                  deleteLabel(Label1, "Label1", {776, 216, 49, 16}, "Уалить"),
              });
    Image2->setImage(onWhite(asset("lamp.svg"), QSize(113, 162)));
    Image2->setTransparent(true);
}

// The eraser is carried over everything.
void TForm1::createEraser() {
    using namespace kit;
    buildControls(this, {
                            part(Image58, "Image58", {312, 16, 33, 25}, "eraser.svg"),
                        });
}

void TForm1::createButtons() {
    using namespace kit;
    const QFont bold = kit::font("MS Sans Serif", 13, Bold);
    const auto hiddenButton = [&bold](PushButton*& slot, const char* name, Bounds b,
                                      const QString& caption) {
        return button(slot, name, b, caption).Font(bold).Flags(Hidden);
    };
    buildControls(
        this,
        {
            button(Button1, "Button1", {1112, 560, 65, 57}, "Выход")
                .Font(bold)
                .Color(colors::clNavy)
                .FontColor(Qt::yellow),
            hiddenButton(Button2, "Button2", {800, 568, 289, 41}, "Соединить приборы проводниками"),
            hiddenButton(Button4, "Button4", {800, 568, 289, 41}, "Соединить приборы проводниками"),
            hiddenButton(Button3, "Button3", {800, 568, 289, 41}, "Соединить приборы проводниками"),
            hiddenButton(Button5, "Button5", {856, 632, 177, 41}, "Удалить проводники"),
            hiddenButton(Button6, "Button6", {856, 632, 177, 41}, "Удалить проводники"),
            hiddenButton(Button7, "Button7", {856, 632, 177, 41}, "Удалить проводники"),
        });
}

} // namespace oscilloscope_sim
