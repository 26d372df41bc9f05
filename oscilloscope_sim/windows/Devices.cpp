// Part of window class TForm1.
// The rows of the devices of the bench, in creation order: each row names its control's
// spoken name and the handlers it answers; each device adds the drag rules of its bodies.
#include "oscilloscope_sim/windows/BenchRows.h"
#include "oscilloscope_sim/windows/BenchWindow.h"

#include <QPainter>

namespace oscilloscope_sim {

namespace {

// A picture that paints its white background while it is opaque, as the lamp does after
// its first drag; while transparent the white is keyed out.
QImage onWhite(const QString& svg, const QSize& size) {
    // The fill has to come first because a new QImage holds undefined pixels. The SVG is then
    // composited over the white, so its transparent areas become solid white and its soft edges
    // blend into white.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    // The picture is rendered at the full target size and laid at the origin without scaling, so
    // size should equal the bounds of the control that shows it.
    p.drawImage(0, 0, kit::renderSvg(svg, size));
    return image;
}

using namespace kit;

// Starts the part hidden, so building the bench shows nothing until a handler calls Show. A null
// svg is allowed: the knife switch's handles pass none and serve as click areas, and the lamp's
// body receives its image after the rows are built.
Row<Picture> part(Named<Picture> n, Bounds b, const char* svg = nullptr) {
    return svgPicture(n, b, svg).Hidden();
}
// A terminal of a device; a click on most of them starts or ends a wire.
Row<Picture> terminal(Named<Picture> n, Bounds b, const QString& spoken) {
    // The hand cursor is given here, but no click handler is: each row adds its own. The two
    // terminals at the ends of the diode, Image77 and Image75, get none and so do nothing on a
    // click.
    return svgPicture(n, b, "terminal.svg").Hidden().HandCursor().Speak(spoken);
}
// The voltmeter's and the ammeter's readings.
Row<Label> readout(Named<Label> n, int left) {
    // Both readings share the top, width and height, and differ in left alone. With lefts of 224
    // and 313 the first ends at 224 + 80 = 304, which leaves a gap of 9 pixels before the second.
    return label(n, {left, 311, 80, 36}, "0")
        .Font(kit::font("MS Sans Serif", 20, Bold))
        .Color(colors::clGradientActiveCaption)
        .FontColor(Qt::yellow)
        .Align(Qt::AlignCenter)
        .Hidden();
}
// The lamp's filament, its supports and its base.
Row<Shape> lampPart(Named<Shape> n, Bounds b, ShapeKind kind = ShapeKind::Rectangle) {
    // The three settings are common to the lamp's six shapes; a row that needs more chains it
    // afterwards, as Shape13 does with its pen width. They start hidden like the other parts and
    // travel with the body through the lamp's drag rule.
    return shape(n, b, kind)
        .Color(colors::clGradientActiveCaption)
        .FontColor(colors::clSilver)
        .Hidden();
}

// A device's body the pupil drags with its parts (by its rule in the device's `drags`).
Row<Picture> draggable(TForm1& bench, Row<Picture>&& body) {
    // The row is taken as an rvalue and handed back so that the caller can go on chaining. The
    // three handlers are the same for every body wrapped here: BodyMouseMove receives the body
    // itself and looks up its rule, so a body wrapped here without an entry in a device's drags
    // would accept the press and then stay put.
    return std::move(body)
        .OnMouseDown(&bench, &TForm1::BodyMouseDown)
        .OnMouseMove(&bench, &TForm1::BodyMouseMove)
        .OnMouseUp(&bench, &TForm1::BodyMouseUp);
}

} // namespace

// The devices of the bench, hidden until placed from the tool panel, in creation order.
void TForm1::createDevices() {
    // The order of these calls decides what lies over what, so moving a line changes which device
    // covers another where they overlap. The diode panel must stay first to remain behind the
    // rest. The loop at the end reads pointers that the builds fill in, so it can run only after
    // them.
    diodePanel.build(*this);
    generator.build(*this);
    source.build(*this);
    rheostat.build(*this);
    knifeSwitch.build(*this);
    lowVoltageLamp.build(*this);
    lamp.build(*this);
    tools.buildEraser(*this);
    // Parts the pupil cannot work until the experiment frees them.
    for (Picture* p : {generator.Image47, generator.Image45, generator.Image88, generator.Image48,
                       generator.Image49, source.Image40, source.Image16, source.Image33,
                       source.Image32, rheostat.Image28, knifeSwitch.Image24})
        p->SetEnabled(false);
}

// Diode panel: the board stands behind the other devices.
void DiodePanel::build(TForm1& bench) {
    using namespace kit;
    // The diode has two pictures, one for each direction, and both offer the same delete command;
    // one handler for the two keeps the command the same whichever way the diode is turned. The
    // bridge's pair shares its handler in the same way.
    const auto offersDiode = [this] { Label51->Show(); };
    const auto offersBridge = [this] { Label53->Show(); };
    // The two diode pictures have equal bounds, as do the two bridge pictures, so a click that
    // hides one and shows the other looks like a turn in place. The terminals are set to touch
    // them: Image77 ends at 552 + 33 = 585, just over the diode's left edge at 584, and Image75
    // starts at 728, just inside its right edge at 584 + 145 = 729. If a part is moved here, its
    // offset in the drag rule below has to change too, or the part jumps on the first drag.
    buildControls(
        &bench,
        {
            draggable(bench, part(KIT_NAMED(Image67), {472, 0, 385, 433}, "diode-panel.svg"))
                .Speak("Панель для диодов")
                .OnContextPopup([this] { Label48->Show(); }),
            part(KIT_NAMED(Image74), {584, 88, 145, 60}, "diode.svg")
                .Speak("Диод")
                .OnClick(&bench, &TForm1::Image74Click)
                .OnContextPopup(offersDiode),
            part(KIT_NAMED(Image96), {584, 88, 145, 60}, "diode-reversed.svg")
                .Speak("Диод, включённый обратно")
                .OnClick(&bench, &TForm1::Image96Click)
                .OnContextPopup(offersDiode),
            part(KIT_NAMED(Image87), {520, 55, 287, 146}, "bridge.svg")
                .Speak("Диодный мостик")
                .OnClick(&bench, &TForm1::Image87Click)
                .OnContextPopup(offersBridge),
            part(KIT_NAMED(Image97), {520, 55, 287, 146}, "bridge-reversed.svg")
                .Speak("Диодный мостик, включённый обратно")
                .OnClick(&bench, &TForm1::Image97Click)
                .OnContextPopup(offersBridge),
            terminal(KIT_NAMED(Image77), {552, 104, 33, 33}, "Клемма панели у левого конца диода"),
            terminal(KIT_NAMED(Image75), {728, 104, 33, 33}, "Клемма панели у правого конца диода"),
            terminal(KIT_NAMED(Image82), {488, 104, 33, 33}, "Левая клемма панели для диодов")
                .OnClick(&bench, &TForm1::Image82Click),
            terminal(KIT_NAMED(Image83), {804, 104, 33, 33}, "Правая клемма панели для диодов")
                .OnClick(&bench, &TForm1::Image83Click),
            terminal(KIT_NAMED(Image84), {648, 24, 33, 33}, "Верхняя клемма панели для диодов")
                .OnClick(&bench, &TForm1::Image84Click),
            terminal(KIT_NAMED(Image85), {648, 200, 33, 33}, "Нижняя клемма панели для диодов")
                .OnClick(&bench, &TForm1::Image85Click),
            deleteLabel(KIT_NAMED(Label48), 640, 464, "Удалить")
                .Speak("Удалить панель для диодов")
                .OnClick(&bench, &TForm1::Label48Click),
            deleteLabel(KIT_NAMED(Label51), 624, 160, "Удалить диод")
                .Color(Qt::yellow)
                .Speak("Удалить диод")
                .OnClick(&bench, &TForm1::Label51Click),
            deleteLabel(KIT_NAMED(Label53), 584, 210, "Удалить диодный мостик")
                .Speak("Удалить диодный мостик")
                .OnClick(&bench, &TForm1::Label53Click),
        });
    // The reversed diode and bridge pictures are not carried: they stay where they are.
    drags.push_back({Image67,
                     580,
                     {{Label48, 130, 352},
                      {Image74, 112, 88},
                      {Image87, 48, 54},
                      {Image75, 256, 104},
                      {Image77, 80, 104},
                      {Image82, 16, 104},
                      {Image83, 332, 104},
                      {Image84, 176, 24},
                      {Image85, 176, 200},
                      {Label51, 144, 32},
                      {Label53, 112, 118}}});
}

// Generator (does not move): five knobs on one track, one for each circuit, and three
// pairs of switches.
void Generator::build(TForm1& bench) {
    using namespace kit;
    // Builds one of five knobs that start at the same spot and differ only in their handlers.
    // Which one is visible decides what a drag does, so handlers that swap circuits must also copy
    // the position across, or the knob would seem to jump.
    const auto genKnob = [&bench](Named<Picture> n, void (TForm1::*down)(int, int),
                                  void (TForm1::*move)(int, int), void (TForm1::*up)()) {
        // The spoken value comes from the bench's GeneratorFrequency and not from the knob's
        // place. The frequency is shared, so the five knobs report the same number, including
        // those that are hidden at the time.
        return knob(bench, part(n, {160, 359, 17, 17}, "generator-knob.svg"), down, move, up)
            .Speak("Ручка частоты генератора")
            .Then(readAsSlider(1, 201, [&bench] { return double(bench.GeneratorFrequency); }));
    };
    // Makes one half of an on and off pair. The three pairs occupy the same rectangle, so the
    // click handlers have to hide one picture as they show its partner. The spoken name tells what
    // a click will do, not the present state: the picture in the on position is read as the
    // command to switch off.
    const auto toggle = [&bench](Named<Picture> n, const char* svg, const QString& spoken,
                                 void (TForm1::*click)()) {
        return part(n, {160, 412, 17, 25}, svg).Speak(spoken).OnClick(&bench, click);
    };
    // Image59 is the knob of the idle generator, Image4 and Image45 serve the generator alone,
    // Image95 the diode circuit and Image88 the bridge. The switch pairs follow the same split:
    // Image6 and Image11, Image93 and Image94, Image91 and Image92. The track is 217 pixels wide
    // and a knob 17, which leaves 200 pixels of travel, from Left 160 to 360; a change to either
    // width has to agree with the limits that GeneratorKnob applies while dragging.
    buildControls(
        &bench,
        {
            part(KIT_NAMED(Image47), {136, 244, 265, 217}, "generator.svg")
                .Speak("Генератор низкой частоты")
                .OnContextPopup([this] { Label40->Show(); }),
            label(KIT_NAMED(Label39), {160, 292, 111, 19}, "Генератор НЧ")
                .FontColor(colors::clPurple)
                .Hidden(),
            label(KIT_NAMED(Label38), {296, 300, 65, 36}, "1")
                .Font(kit::font("MS Sans Serif", 32, Bold))
                .Color(colors::clGradientActiveCaption)
                .FontColor(Qt::white)
                .Align(Qt::AlignCenter)
                .Hidden(),
            shape(KIT_NAMED(Shape2), {160, 364, 217, 10})
                .Color(colors::clPurple)
                .FontColor(colors::clMaroon)
                .Hidden(),
            genKnob(KIT_NAMED(Image59), &TForm1::Image59MouseDown, &TForm1::Image59MouseMove,
                    &TForm1::Image59MouseUp),
            genKnob(KIT_NAMED(Image4), &TForm1::Image4MouseDown, &TForm1::Image4MouseMove,
                    &TForm1::Image4MouseUp),
            genKnob(KIT_NAMED(Image45), &TForm1::Image45MouseDown, &TForm1::Image45MouseMove,
                    &TForm1::Image45MouseUp),
            genKnob(KIT_NAMED(Image88), &TForm1::Image88MouseDown, &TForm1::Image88MouseMove,
                    &TForm1::Image88MouseUp),
            genKnob(KIT_NAMED(Image95), &TForm1::Image95MouseDown, &TForm1::Image95MouseMove,
                    &TForm1::Image95MouseUp),
            toggle(KIT_NAMED(Image6), "toggle-on.svg", "Выключить генератор", &TForm1::Image6Click),
            toggle(KIT_NAMED(Image11), "toggle-off.svg", "Включить генератор",
                   &TForm1::Image11Click),
            toggle(KIT_NAMED(Image93), "toggle-on.svg", "Выключить генератор",
                   &TForm1::Image93Click),
            toggle(KIT_NAMED(Image94), "toggle-off.svg", "Включить генератор",
                   &TForm1::Image94Click),
            toggle(KIT_NAMED(Image91), "toggle-on.svg", "Выключить генератор",
                   &TForm1::Image91Click),
            toggle(KIT_NAMED(Image92), "toggle-off.svg", "Включить генератор",
                   &TForm1::Image92Click),
            terminal(KIT_NAMED(Image48), {336, 380, 25, 25}, "Верхняя клемма генератора")
                .OnClick(&bench, &TForm1::Image48Click),
            terminal(KIT_NAMED(Image49), {336, 420, 25, 25}, "Нижняя клемма генератора")
                .OnClick(&bench, &TForm1::Image49Click),
            deleteLabel(KIT_NAMED(Label40), 240, 532, "Удалить")
                .Speak("Удалить генератор")
                .OnClick(&bench, &TForm1::Label40Click),
        });
}

// Alternating-voltage source (does not move, but takes the press and release of a drag).
void Source::build(TForm1& bench) {
    using namespace kit;
    // Two knobs share one starting place, near the lower end of the upright blue track, which runs
    // from 387 down to 387 + 94 = 481. Each has handlers of its own, so only the visible one
    // should be open to the pupil.
    const auto voltageKnob = [&bench](Named<Picture> n, void (TForm1::*down)(int, int),
                                      void (TForm1::*move)(int, int), void (TForm1::*up)()) {
        // The spoken range is 0 to 24.18 and the value is read from the bench's SourceVoltage on
        // request. Both knobs therefore report the same voltage, whichever was last moved.
        return knob(bench, part(n, {182, 467, 15, 18}, "source-knob.svg"), down, move, up)
            .Speak("Ручка напряжения источника")
            .Then(readAsSlider(0, 24.18, [&bench] { return bench.SourceVoltage; }));
    };
    // Follows the generator's pattern: the two pairs lie on one spot, the picture shows the state
    // and the spoken name tells the action of a click.
    const auto toggle = [&bench](Named<Picture> n, const char* svg, const QString& spoken,
                                 void (TForm1::*click)()) {
        return part(n, {184, 496, 15, 23}, svg).Speak(spoken).OnClick(&bench, click);
    };
    // Image31 has no move handler and no entry in drags, so a press merely sets DragActive and the
    // release clears it. Each indicator is two pictures on one spot, unlit first and lit second,
    // so the lit one covers the unlit one when both are shown. They sit below the readings they
    // belong to: 268 falls within the first reading's 224 to 304, and 360 within the second's 313
    // to 393.
    buildControls(&bench,
                  {
                      part(KIT_NAMED(Image31), {136, 272, 280, 265}, "source.svg")
                          .Speak("Источник переменного напряжения")
                          .OnMouseDown(&bench, &TForm1::BodyMouseDown)
                          .OnMouseUp(&bench, &TForm1::BodyMouseUp)
                          .OnContextPopup([this] { Label10->Show(); }),
                      terminal(KIT_NAMED(Image34), {313, 447, 33, 33}, "Верхняя клемма источника")
                          .OnClick(&bench, &TForm1::Image34Click),
                      terminal(KIT_NAMED(Image35), {313, 483, 33, 33}, "Нижняя клемма источника")
                          .OnClick(&bench, &TForm1::Image35Click),
                      readout(KIT_NAMED(Label30), 224),
                      readout(KIT_NAMED(Label31), 313),
                      shape(KIT_NAMED(Shape1), {181, 387, 15, 94}).Color(colors::clBlue).Hidden(),
                      voltageKnob(KIT_NAMED(Image40), &TForm1::Image40MouseDown,
                                  &TForm1::Image40MouseMove, &TForm1::Image40MouseUp),
                      voltageKnob(KIT_NAMED(Image16), &TForm1::Image16MouseDown,
                                  &TForm1::Image16MouseMove, &TForm1::Image16MouseUp),
                      toggle(KIT_NAMED(Image54), "toggle-off.svg", "Включить источник",
                             &TForm1::Image54Click),
                      toggle(KIT_NAMED(Image53), "toggle-on.svg", "Выключить источник",
                             &TForm1::Image53Click),
                      toggle(KIT_NAMED(Image33), "toggle-off.svg", "Включить источник",
                             &TForm1::Image33Click),
                      toggle(KIT_NAMED(Image32), "toggle-on.svg", "Выключить источник",
                             &TForm1::Image32Click),
                      part(KIT_NAMED(Image37), {268, 372, 17, 9}, "indicator-off.svg"),
                      part(KIT_NAMED(Image36), {268, 372, 17, 9}, "indicator-red.svg"),
                      part(KIT_NAMED(Image39), {360, 372, 17, 9}, "indicator-off.svg"),
                      part(KIT_NAMED(Image38), {360, 372, 17, 9}, "indicator-green.svg"),
                      deleteLabel(KIT_NAMED(Label10), 240, 560, "Удалить")
                          .Speak("Удалить источник")
                          .OnClick(&bench, &TForm1::Label10Click),
                  });
}

// Rheostat.
void Rheostat::build(TForm1& bench) {
    using namespace kit;
    // The slider is read as how far it stands from the start of its winding (0 … 150).
    const auto slider = [this, &bench](Named<Picture> n, void (TForm1::*down)(int, int),
                                       void (TForm1::*move)(int, int), void (TForm1::*up)()) {
        // Both sliders start at Left 408, which is the zero of the reading: Image28 stands at 376,
        // and 376 + 32 = 408.
        return knob(bench, part(n, {408, 88, 28, 42}, "rheostat-slider.svg"), down, move, up)
            .Speak("Ползунок реостата")
            .Then([this](Picture* s) {
                // The reading is measured from the left terminal, so it does not depend on where
                // the rheostat stands on the bench. With the terminal at 376, a slider at 508
                // reads 508 - 408 = 100. The getter captures this and not Image28 itself, because
                // the terminal's row comes after the sliders' and its pointer may not be set yet.
                kit::describeAsSlider(
                    s, 0, 150, [this, s] { return double(s->Left() - (Image28->Left() + 32)); });
            });
    };
    // The two sliders follow the body so that they lie over it and can be gripped, and the
    // terminals follow them. Both sliders have the same bounds; as with the knobs, handlers rather
    // than appearance tell them apart.
    buildControls(
        &bench, {
                    draggable(bench, part(KIT_NAMED(Image25), {384, 92, 241, 100}, "rheostat.svg"))
                        .Speak("Реостат")
                        .OnContextPopup([this] { Label22->Show(); }),
                    slider(KIT_NAMED(Image3), &TForm1::Image3MouseDown, &TForm1::Image3MouseMove,
                           &TForm1::Image3MouseUp),
                    slider(KIT_NAMED(Image27), &TForm1::Image27MouseDown, &TForm1::Image27MouseMove,
                           &TForm1::Image27MouseUp),
                    terminal(KIT_NAMED(Image28), {376, 122, 25, 25}, "Левая клемма реостата")
                        .OnClick(&bench, &TForm1::Image28Click),
                    terminal(KIT_NAMED(Image29), {608, 88, 25, 25}, "Правая клемма реостата")
                        .OnClick(&bench, &TForm1::Image29Click),
                    deleteLabel(KIT_NAMED(Label22), 504, 208, "Удалить")
                        .Speak("Удалить реостат")
                        .OnClick(&bench, &TForm1::Label22Click),
                });
    // Offsets are counted from the body's top left corner and replace the part's place on every
    // move. Both sliders have a fixed offset of 24, so dragging the rheostat returns them to the
    // start of the winding: with the body at left L, the slider is at L + 24 and the zero at L - 8
    // + 32 = L + 24, a reading of 0. They need not match the built layout: Image28 is built 30
    // pixels below the body's top and goes to 38 on the first drag.
    drags.push_back({Image25,
                     540,
                     {{Label22, 80, 140},
                      {Image27, 24, -4},
                      {Image3, 24, -4},
                      {Image29, 224, 4},
                      {Image28, -8, 38}}});
}

// Knife switch: the open picture lies over the closed one.
void KnifeSwitch::build(TForm1& bench) {
    using namespace kit;
    // A handle the pupil clicks: the switch's own (idle) or the circuit's (wired).
    const auto handle = [](Named<Picture> n, Bounds b, const QString& spoken, auto* owner,
                           auto click) {
        // No picture is passed, so the handle is a bare area over the drawing of the switch. The
        // owner and the click are deduced because the handler may belong to KnifeSwitch or to
        // TForm1, and the two member pointers have different types.
        return part(n, b).HandCursor().Speak(spoken).OnClick(owner, click);
    };
    // The idle and the wired handle for the same action lie over each other, Image15 with Image24
    // and Image12 with Image23, so showing the right one selects whose handler answers. The
    // closing handles are built at the offsets of the open body's rule, 600 - 484 = 116 and 406 -
    // 400 = 6. The opening handles match the closed body's rule, 490 - 484 = 6 and 0.
    buildControls(
        &bench,
        {
            draggable(bench, part(KIT_NAMED(Image18), {484, 400, 209, 153}, "switch-closed.svg"))
                .Speak("Ключ замкнут")
                .OnContextPopup([&bench] { bench.lowVoltageLamp.Label50->Show(); }),
            draggable(bench, part(KIT_NAMED(Image21), {484, 400, 209, 153}, "switch-open.svg"))
                .Speak("Ключ разомкнут")
                .OnContextPopup([this] { Label23->Show(); }),
            handle(KIT_NAMED(Image15), {600, 406, 91, 81}, "Замкнуть ключ", this,
                   &KnifeSwitch::Image15Click),
            handle(KIT_NAMED(Image12), {490, 400, 91, 81}, "Разомкнуть ключ", this,
                   &KnifeSwitch::Image12Click),
            handle(KIT_NAMED(Image24), {600, 406, 91, 81}, "Замкнуть ключ", &bench,
                   &TForm1::Image24Click),
            handle(KIT_NAMED(Image23), {490, 400, 85, 81}, "Разомкнуть ключ", &bench,
                   &TForm1::Image23Click)
                .Transparent(),
            terminal(KIT_NAMED(Image19), {507, 484, 25, 29}, "Левая клемма ключа")
                .OnClick(&bench, &TForm1::Image19Click),
            terminal(KIT_NAMED(Image20), {576, 500, 33, 29}, "Правая клемма ключа")
                .OnClick(&bench, &TForm1::Image20Click),
            deleteLabel(KIT_NAMED(Label23), 624, 568, "Удалить")
                .Speak("Удалить ключ")
                .OnClick(&bench, &TForm1::Label23Click),
        });
    // Records where the nine parts stand just after building, so this has to run after
    // buildControls and before anything moves them. The list names its element type because it
    // mixes pictures with a label, and no common type could be deduced from them.
    for (kit::Control* part : std::initializer_list<kit::Control*>{
             Image18, Image21, Image15, Image12, Image24, Image23, Image19, Image20, Label23})
        start.push_back({part, QPoint(part->Left(), part->Top())});
    // The open switch moves the closed picture first; its terminals follow that picture at
    // (24, 82) and (92, 100), which is the same offset from the body.
    drags.push_back({Image21,
                     600,
                     {{Image18, 0, 0},
                      {Label23, 80, 160},
                      {Image23, 0, 1},
                      {Image12, 0, 1},
                      {Image24, 116, 6},
                      {Image15, 116, 6},
                      {Image19, 24, 82},
                      {Image20, 92, 100}}});
    // The closed body carries the open one at offset 0, 0 and the reverse holds above, so the two
    // pictures share one place and the switch does not jump when it is opened or closed after a
    // drag. The terminals have equal offsets in both rules for the same reason. Label23 is absent
    // here, so it stays where it is while the closed switch is dragged.
    drags.push_back({Image18,
                     std::nullopt,
                     {{Image21, 0, 0},
                      {Image23, 6, 0},
                      {Image12, 6, 0},
                      {Image24, 113, 7},
                      {Image15, 113, 7},
                      {Image19, 24, 82},
                      {Image20, 92, 100}}});
}

// Low-voltage lamp.
void LowVoltageLamp::build(TForm1& bench) {
    using namespace kit;
    // The unlit and the lit bulb have the same bounds and the lamp is lit by swapping them, so
    // their offsets in the drag rule must stay equal as well. Otherwise the bulb would shift as it
    // lights.
    buildControls(
        &bench,
        {
            draggable(bench, part(KIT_NAMED(Image70), {392, 520, 200, 97}, "lv-lamp.svg"))
                .Speak("Низковольтная лампочка")
                .OnContextPopup([this] { Label50->Show(); }),
            terminal(KIT_NAMED(Image71), {526, 510, 25, 33}, "Правая клемма низковольтной лампочки")
                .OnClick(&bench, &TForm1::Image71Click),
            terminal(KIT_NAMED(Image72), {434, 531, 25, 33}, "Левая клемма низковольтной лампочки")
                .OnClick(&bench, &TForm1::Image72Click),
            part(KIT_NAMED(Image89), {470, 470, 48, 56}, "bulb-unlit.svg"),
            part(KIT_NAMED(Image90), {470, 470, 48, 56}, "bulb-lit.svg"),
            deleteLabel(KIT_NAMED(Label50), 464, 648, "Удалить")
                .Speak("Удалить низковольтную лампочку")
                .OnClick(&bench, &TForm1::Label50Click),
        });
    // The bulb rises 50 pixels above the body and the right terminal 10, hence the negative
    // offsets. When BodyMouseMove keeps a device on the bench it counts the parts too, so it is
    // the bulb's top and not the body's that meets the upper edge.
    drags.push_back({Image70,
                     660,
                     {{Image71, 134, -10},
                      {Image72, 42, 11},
                      {Image89, 78, -50},
                      {Image90, 78, -50},
                      {Label50, 72, 136}}});
}

// Lamp: the body is drawn transparent until its first drag; the glow lies over it. The
// delete command under the lamp says "Удалить" to the screen reader whatever its caption.
void Lamp::build(TForm1& bench) {
    using namespace kit;
    // The body comes first so that the shapes created after it lie over it. It is given no picture
    // in its row, since its image needs the white background added below.
    buildControls(
        &bench,
        {
            draggable(bench, part(KIT_NAMED(Image2), {720, 30, 113, 162}))
                .Speak("Лампочка")
                .OnContextPopup([this] { Label1->Show(); }),
            terminal(KIT_NAMED(Image13), {720, 169, 20, 22}, "Левая клемма лампочки")
                .OnClick(&bench, &TForm1::Image13Click),
            terminal(KIT_NAMED(Image14), {815, 169, 20, 22}, "Правая клемма лампочки")
                .OnClick(&bench, &TForm1::Image14Click),
            lampPart(KIT_NAMED(Shape7), {762, 32, 34, 8}, ShapeKind::RoundRect),
            lampPart(KIT_NAMED(Shape12), {764, 41, 13, 72}, ShapeKind::RoundRect),
            lampPart(KIT_NAMED(Shape13), {784, 41, 13, 72}, ShapeKind::RoundRect).PenWidth(2),
            lampPart(KIT_NAMED(Shape5), {753, 35, 8, 78}),
            lampPart(KIT_NAMED(Shape6), {800, 35, 8, 78}),
            lampPart(KIT_NAMED(Shape11), {749, 114, 60, 40}, ShapeKind::RoundRect),
            deleteLabel(KIT_NAMED(Label1), 776, 216, "Уалить")
                .Speak("Удалить лампочку")
                .OnClick(&bench, &TForm1::Label1Click),
        });
    // Image2 is set only once the rows are built, so the image cannot be assigned earlier. The
    // size repeats the 113 by 162 of the body's bounds, and the two have to be changed together.
    Image2->setImage(onWhite(asset("lamp.svg"), QSize(113, 162)));
    // This is the state before the first drag; BodyMouseMove ends it by setting the flag to false,
    // and the white background then shows.
    Image2->setTransparent(true);
    // The shapes are listed with the terminals so that the filament keeps its place inside the
    // bulb. The closing true marks this as the body that turns opaque when moved, which sets it
    // apart from the other devices' rules.
    drags.push_back({Image2,
                     730,
                     {{Image13, 0, 139},
                      {Image14, 95, 139},
                      {Label1, 20, 120},
                      {Shape5, 33, 5},
                      {Shape6, 80, 5},
                      {Shape7, 46, 2},
                      {Shape11, 31, 84},
                      {Shape12, 44, 11},
                      {Shape13, 64, 11}},
                     true});
}

} // namespace oscilloscope_sim
