// Part of window class TForm1.
// The tool panel, the devices of the bench and the buttons, in creation order.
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
    Image100 = picture("Image100", 6, 52, 8, 652, "bar-vertical.svg");
    Image101 = picture("Image101", 10, 52, 116, 8, "bar-horizontal.svg");
    Image99 = picture("Image99", 118, 56, 8, 649, "bar-vertical.svg");
    Image98 = picture("Image98", 8, 694, 118, 8, "bar-horizontal.svg");
    for (Label** l : {&Label49, &Label54}) {
        const bool first = l == &Label49;
        *l = label(first ? "Label49" : "Label54", 8, first ? 8 : 24, 121, 20,
                   first ? "Панель" : "инструментов");
        (*l)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        (*l)->setFontColor(Qt::blue);
        (*l)->setColor(clInactiveCaptionText);
    }

    struct Tool {
        Picture** member;
        const char* name;
        int left, top, width, height;
        const char* svg;
        const char* hint;
        bool enabled;
    };
    const Tool tools[] = {
        {&Image1, "Image1", 40, 76, 41, 41, "lamp.svg", "Лампочка", true},
        {&ImagLastik, "ImagLastik", 48, 138, 25, 25, "eraser.svg", "Ластик", true},
        {&Image17, "Image17", 40, 177, 41, 41, "switch-open.svg", "Включатель/Выключатель", true},
        {&Image26, "Image26", 40, 232, 57, 33, "rheostat.svg", "Реостат", true},
        {&Image50, "Image50", 40, 280, 49, 41, "generator.svg", "Генератор низкой частоты", true},
        {&Image41, "Image41", 32, 336, 65, 49, "source.svg", "Источник переменного напряжения",
         false},
        {&Image69, "Image69", 32, 400, 57, 73, "diode-panel.svg", "Панель для диодов", false},
        {&Image73, "Image73", 24, 496, 81, 49, "lv-lamp-tool.svg",
         "Низковольтная лампочка для опыта с генератором", true},
        {&Image68, "Image68", 32, 560, 65, 33, "diode.svg", "Горизонтальный диод", false},
        {&Image86, "Image86", 24, 616, 81, 57, "bridge.svg", "Диодный мостик", false},
    };
    for (const Tool& t : tools) {
        Picture* p = picture(t.name, t.left, t.top, t.width, t.height, t.svg);
        p->SetHint(t.hint);
        p->SetEnabled(t.enabled);
        p->SetHandCursor(true);
        *t.member = p;
    }
}

void TForm1::createDevices() {
    const auto hidden = [](auto* c) {
        c->Hide();
        return c;
    };
    const auto terminal = [&](const char* name, int l, int t, int w, int h) {
        Picture* p = hidden(picture(name, l, t, w, h, "terminal.svg"));
        p->SetHandCursor(true);
        return p;
    };
    const auto disabled = [](Picture* p) {
        p->SetEnabled(false);
        return p;
    };

    // Diode panel: the board stands behind the other devices.
    Image67 = hidden(picture("Image67", 472, 0, 385, 433, "diode-panel.svg"));
    Image74 = hidden(picture("Image74", 584, 88, 145, 60, "diode.svg"));
    Image96 = hidden(picture("Image96", 584, 88, 145, 60, "diode-reversed.svg"));
    Image87 = hidden(picture("Image87", 520, 55, 287, 146, "bridge.svg"));
    Image97 = hidden(picture("Image97", 520, 55, 287, 146, "bridge-reversed.svg"));
    Image77 = terminal("Image77", 552, 104, 33, 33);
    Image75 = terminal("Image75", 728, 104, 33, 33);
    Image82 = terminal("Image82", 488, 104, 33, 33);
    Image83 = terminal("Image83", 804, 104, 33, 33);
    Image84 = terminal("Image84", 648, 24, 33, 33);
    Image85 = terminal("Image85", 648, 200, 33, 33);
    Label48 = deleteLabel("Label48", 640, 464, 55, 16, "Удалить");
    Label51 = deleteLabel("Label51", 624, 160, 90, 16, "Удалить диод");
    Label51->setColor(Qt::yellow);
    Label53 = deleteLabel("Label53", 584, 210, 164, 16, "Удалить диодный мостик");

    // Generator (does not move).
    Image47 = disabled(hidden(picture("Image47", 136, 244, 265, 217, "generator.svg")));
    Label39 = hidden(label("Label39", 160, 292, 111, 19, "Генератор НЧ"));
    Label39->setFontColor(kit::colors::clPurple);
    Label38 = hidden(label("Label38", 296, 300, 65, 36, "1"));
    Label38->setAlignment(Qt::AlignCenter);
    Label38->setLabelFont(kit::font("MS Sans Serif", 32, kit::Bold));
    Label38->setFontColor(Qt::white);
    Label38->setColor(kit::colors::clGradientActiveCaption);
    Shape2 = hidden(shape("Shape2", 160, 364, 217, 10));
    Shape2->setBrushColor(kit::colors::clPurple);
    Shape2->setPenColor(kit::colors::clMaroon);
    Image59 = hidden(picture("Image59", 160, 359, 17, 17, "generator-knob.svg"));
    Image4 = hidden(picture("Image4", 160, 359, 17, 17, "generator-knob.svg"));
    Image45 = disabled(hidden(picture("Image45", 160, 359, 17, 17, "generator-knob.svg")));
    Image88 = disabled(hidden(picture("Image88", 160, 359, 17, 17, "generator-knob.svg")));
    Image95 = hidden(picture("Image95", 160, 359, 17, 17, "generator-knob.svg"));
    Image6 = hidden(picture("Image6", 160, 412, 17, 25, "toggle-on.svg"));
    Image11 = hidden(picture("Image11", 160, 412, 17, 25, "toggle-off.svg"));
    Image93 = hidden(picture("Image93", 160, 412, 17, 25, "toggle-on.svg"));
    Image94 = hidden(picture("Image94", 160, 412, 17, 25, "toggle-off.svg"));
    Image91 = hidden(picture("Image91", 160, 412, 17, 25, "toggle-on.svg"));
    Image92 = hidden(picture("Image92", 160, 412, 17, 25, "toggle-off.svg"));
    Image48 = disabled(terminal("Image48", 336, 380, 25, 25));
    Image49 = disabled(terminal("Image49", 336, 420, 25, 25));
    Label40 = deleteLabel("Label40", 240, 532, 55, 16, "Удалить");

    // Alternating-voltage source (does not move).
    Image31 = hidden(picture("Image31", 136, 272, 280, 265, "source.svg"));
    Image34 = terminal("Image34", 313, 447, 33, 33);
    Image35 = terminal("Image35", 313, 483, 33, 33);
    Label30 = hidden(label("Label30", 224, 311, 80, 36, "0"));
    Label31 = hidden(label("Label31", 313, 311, 80, 36, "0"));
    for (Label* l : {Label30, Label31}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFontColor(Qt::yellow);
        l->setColor(kit::colors::clGradientActiveCaption);
        l->setLabelFont(kit::font("MS Sans Serif", 20, kit::Bold));
    }
    Shape1 = hidden(shape("Shape1", 181, 387, 15, 94));
    Shape1->setBrushColor(kit::colors::clBlue);
    Image40 = disabled(hidden(picture("Image40", 182, 467, 15, 18, "source-knob.svg")));
    Image16 = disabled(hidden(picture("Image16", 182, 467, 15, 18, "source-knob.svg")));
    Image54 = hidden(picture("Image54", 184, 496, 15, 23, "toggle-off.svg"));
    Image53 = hidden(picture("Image53", 184, 496, 15, 23, "toggle-on.svg"));
    Image33 = disabled(hidden(picture("Image33", 184, 496, 15, 23, "toggle-off.svg")));
    Image32 = disabled(hidden(picture("Image32", 184, 496, 15, 23, "toggle-on.svg")));
    Image37 = hidden(picture("Image37", 268, 372, 17, 9, "indicator-off.svg"));
    Image36 = hidden(picture("Image36", 268, 372, 17, 9, "indicator-red.svg"));
    Image39 = hidden(picture("Image39", 360, 372, 17, 9, "indicator-off.svg"));
    Image38 = hidden(picture("Image38", 360, 372, 17, 9, "indicator-green.svg"));
    Label10 = deleteLabel("Label10", 240, 560, 55, 16, "Удалить");

    // Rheostat.
    Image25 = hidden(picture("Image25", 384, 92, 241, 100, "rheostat.svg"));
    Image3 = hidden(picture("Image3", 408, 88, 28, 42, "rheostat-slider.svg"));
    Image27 = hidden(picture("Image27", 408, 88, 28, 42, "rheostat-slider.svg"));
    Image28 = disabled(terminal("Image28", 376, 122, 25, 25));
    Image29 = terminal("Image29", 608, 88, 25, 25);
    Label22 = deleteLabel("Label22", 504, 208, 55, 16, "Удалить");

    // Knife switch: the open picture lies over the closed one.
    Image18 = hidden(picture("Image18", 484, 400, 209, 153, "switch-closed.svg"));
    Image21 = hidden(picture("Image21", 484, 400, 209, 153, "switch-open.svg"));
    Image15 = hidden(picture("Image15", 600, 406, 91, 81));
    Image12 = hidden(picture("Image12", 490, 400, 91, 81));
    Image24 = disabled(hidden(picture("Image24", 600, 406, 91, 81)));
    Image23 = hidden(picture("Image23", 490, 400, 85, 81));
    Image23->setTransparent(true);
    for (Picture* p : {Image15, Image12, Image24, Image23})
        p->SetHandCursor(true);
    Image19 = terminal("Image19", 507, 484, 25, 29);
    Image20 = terminal("Image20", 576, 500, 33, 29);
    Label23 = deleteLabel("Label23", 624, 568, 55, 16, "Удалить");
    const std::initializer_list<kit::Control*> switchParts = {
        Image18, Image21, Image15, Image12, Image24, Image23, Image19, Image20, Label23};
    for (kit::Control* part : switchParts)
        switchStart_.push_back({part, QPoint(part->Left(), part->Top())});

    // Low-voltage lamp.
    Image70 = hidden(picture("Image70", 392, 520, 200, 97, "lv-lamp.svg"));
    Image71 = terminal("Image71", 526, 510, 25, 33);
    Image72 = terminal("Image72", 434, 531, 25, 33);
    Image89 = hidden(picture("Image89", 470, 470, 48, 56, "bulb-unlit.svg"));
    Image90 = hidden(picture("Image90", 470, 470, 48, 56, "bulb-lit.svg"));
    Label50 = deleteLabel("Label50", 464, 648, 55, 16, "Удалить");

    // Lamp: the body is drawn transparent until its first drag; the glow lies over it.
    Image2 = hidden(picture("Image2", 720, 30, 113, 162));
    Image2->setImage(onWhite(asset("lamp.svg"), QSize(113, 162)));
    Image2->setTransparent(true);
    Image13 = terminal("Image13", 720, 169, 20, 22);
    Image14 = terminal("Image14", 815, 169, 20, 22);
    Shape7 = hidden(shape("Shape7", 762, 32, 34, 8, kit::ShapeKind::RoundRect));
    Shape12 = hidden(shape("Shape12", 764, 41, 13, 72, kit::ShapeKind::RoundRect));
    Shape13 = hidden(shape("Shape13", 784, 41, 13, 72, kit::ShapeKind::RoundRect));
    Shape13->setPenWidth(2);
    Shape5 = hidden(shape("Shape5", 753, 35, 8, 78));
    Shape6 = hidden(shape("Shape6", 800, 35, 8, 78));
    Shape11 = hidden(shape("Shape11", 749, 114, 60, 40, kit::ShapeKind::RoundRect));
    for (Shape* s : {Shape7, Shape12, Shape13, Shape5, Shape6, Shape11}) {
        s->setBrushColor(kit::colors::clGradientActiveCaption);
        s->setPenColor(kit::colors::clSilver);
    }
    Label1 = deleteLabel("Label1", 776, 216, 49, 16, "Уалить");

    // The eraser is carried over everything.
    Image58 = hidden(picture("Image58", 312, 16, 33, 25, "eraser.svg"));
}

void TForm1::createButtons() {
    const QFont bold = kit::font("MS Sans Serif", 13, kit::Bold);
    Button1 = new PushButton(this, "Button1", 1112, 560, 65, 57, "Выход");
    Button1->setFontColor(Qt::yellow);
    Button2 = new PushButton(this, "Button2", 800, 568, 289, 41, "Соединить приборы проводниками");
    Button4 = new PushButton(this, "Button4", 800, 568, 289, 41, "Соединить приборы проводниками");
    Button3 = new PushButton(this, "Button3", 800, 568, 289, 41, "Соединить приборы проводниками");
    Button5 = new PushButton(this, "Button5", 856, 632, 177, 41, "Удалить проводники");
    Button6 = new PushButton(this, "Button6", 856, 632, 177, 41, "Удалить проводники");
    Button7 = new PushButton(this, "Button7", 856, 632, 177, 41, "Удалить проводники");
    for (PushButton* b : {Button1, Button2, Button3, Button4, Button5, Button6, Button7}) {
        b->setButtonFont(bold);
        if (b != Button1) b->Hide();
    }
    Button1->setColor(kit::colors::clNavy);
}

} // namespace oscilloscope_sim
