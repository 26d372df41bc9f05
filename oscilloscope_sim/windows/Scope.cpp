// Part of window class TForm1.
// The oscilloscope's front panel and input terminals, in creation order: the screen, the
// frequency display under its frame, the screen frame and grid, the half-screen masks, then
// the controls.
#include "oscilloscope_sim/windows/BenchWindow.h"

namespace oscilloscope_sim {

namespace {
const QColor clHotLight(0, 102, 204);
const QFont panelFont() {
    return kit::font("MS Sans Serif", 11, kit::Bold);
}
} // namespace

void TForm1::createScope() {
    Korpus = picture("Korpus", 860, 40, 353, 481, "scope-cabinet.svg");
    Label20 = label("Label20", 888, 98, 249, 16, "           Осциллограф ОРМА-2");
    Label20->setFontColor(Qt::blue);
    Label20->setColor(kit::colors::clSilver);

    Image5 = picture("Image5", 900, 122, 225, 183, "scope-screen.svg");
    Image5->Hide();
    Label37 = label("Label37", 1098, 344, 80, 32, "    1");
    Label37->setLabelFont(kit::font("Arial", 31, kit::Bold));
    Label37->setFontColor(Qt::blue);
    Label37->setColor(kit::colors::clBtnFace);
    Label37->Hide();
    Shape3 = shape("Shape3", 1090, 336, 97, 49);
    Shape3->setBrushColor(kit::colors::clMedGray);
    Shape3->setPenColor(clHotLight);
    Shape3->setPenWidth(6);
    Label8 = label("Label8", 1152, 352, 25, 24, "Гц");
    Label8->setLabelFont(kit::font("MS Sans Serif", 20, kit::Bold));
    Label8->setFontColor(Qt::blue);
    Label8->setColor(kit::colors::clBtnFace);
    Label8->Hide();

    Shape14 = shape("Shape14", 900, 122, 226, 184);
    Shape14->setBrushColor(kit::colors::clMedGray);
    Shape14->setPenColor(kit::colors::clGray);
    Shape14->setPenWidth(3);
    Shape15 = shape("Shape15", 1011, 129, 3, 169);
    Shape16 = shape("Shape16", 904, 213, 218, 3);
    for (Shape* axis : {Shape15, Shape16}) {
        axis->setBrushColor(clHotLight);
        axis->setPenColor(clHotLight);
    }
    const int tickLefts[21] = {911,  922,  933,  944,  955,  966,  977,  988,  999,  1011, 1022,
                               1033, 1044, 1055, 1066, 1077, 1088, 1088, 1099, 1110, 1121};
    const int tickTops[14] = {224, 235, 246, 257, 268, 279, 290, 202, 191, 180, 169, 158, 147, 136};
    for (int i = 0; i < 35; ++i) {
        const QString name = QStringLiteral("Shape%1").arg(17 + i);
        Shape* s = i < 21 ? new Shape(this, name, tickLefts[i], 210, 1, 9)
                          : new Shape(this, name, 1008, tickTops[i - 21], 9, 1);
        s->setPenColor(Qt::black);
        s->setBrushColor(Qt::white);
        AxisTicks[i] = s;
    }
    // The masks are the empty half-screen with its grid, pixel for pixel as the screen shows.
    Image55 = picture("Image55", 900, 122, 225, 92, "screen-half-upper.svg");
    Image81 = picture("Image81", 900, 214, 225, 92, "screen-half-lower.svg");
    Image55->Hide();
    Image81->Hide();

    ImagVykl = picture("ImagVykl", 1160, 160, 33, 33, "power-off.svg");
    ImagVkluch = picture("ImagVkluch", 1160, 160, 33, 33, "power-on.svg");
    ImagVkluch->Hide();
    ImagVykl->SetHandCursor(true);
    ImagVkluch->SetHandCursor(true);
    Kontrlamp = shape("Kontrlamp", 1166, 118, 18, 18, kit::ShapeKind::Circle);
    Kontrlamp->setBrushColor(kit::colors::clAqua);
    Kontrlamp->setPenColor(kit::colors::clGradientActiveCaption);
    Kontrlamp->setPenWidth(2);
    Kontrlamp->Hide();
    ImagHlazok = picture("ImagHlazok", 1168, 120, 17, 17, "mains-unlit.svg");
    Label3 = label("Label3", 1160, 208, 0, 0, "Сеть");
    Label3->setFontColor(Qt::blue);

    const auto navy = [&](Label* l) {
        l->setLabelFont(panelFont());
        l->setFontColor(kit::colors::clNavy);
        return l;
    };
    Label9 = navy(label("Label9", 874, 328, 0, 0, "Изменение внутренней частоты"));
    Shape8 = shape("Shape8", 880, 344, 187, 12);
    Image7 = picture("Image7", 880, 346, 17, 9, "slider-knob.svg");
    Image7->SetEnabled(false);
    Label19 = navy(label("Label19", 960, 368, 0, 0, "Частота дискретная"));

    const char* knobNames[8] = {"Image10", "Image64", "Image62", "Image65",
                                "Image30", "Image66", "Image61", "Image63"};
    for (int i = 0; i < 8; ++i) {
        const QString svg = QStringLiteral("knob-%1.svg").arg(i + 1);
        KnobPictures[i] = picture(knobNames[i], 1016, 400, 34, 34, svg.toLatin1().constData());
        if (i > 0) KnobPictures[i]->Hide();
    }
    const char* digitNames[8] = {"Label11", "Label15", "Label24", "Label25",
                                 "Label26", "Label27", "Label28", "Label29"};
    const int digitAt[8][2] = {{1030, 386}, {1048, 389}, {1050, 408}, {1048, 428},
                               {1032, 436}, {1011, 431}, {1008, 408}, {1011, 389}};
    for (int i = 0; i < 8; ++i) {
        Label* l =
            label(digitNames[i], digitAt[i][0], digitAt[i][1], 8, 13, QString::number(i + 1));
        l->setLabelFont(panelFont());
        l->setColor(kit::colors::clSilver);
        l->SetHandCursor(true);
        KnobLabels[i] = l;
    }

    Label12 = navy(label("Label12", 903, 464, 0, 0, "Выбор цвета "));
    Label14 = navy(label("Label14", 892, 496, 0, 0, " осциллограммы"));
    Shape9 = shape("Shape9", 890, 480, 95, 12);
    Image8 = picture("Image8", 890, 482, 15, 9, "slider-knob.svg");
    Image8->SetEnabled(false);
    Label47 = label("Label47", 998, 464, 0, 0, "Усиление по Y");
    Label47->setLabelFont(panelFont());
    Shape10 = shape("Shape10", 1016, 480, 65, 12);
    Image9 = picture("Image9", 1018, 482, 15, 9, "slider-knob.svg");
    Image9->SetEnabled(false);
    for (Shape* track : {Shape8, Shape9, Shape10}) {
        track->setBrushColor(clHotLight);
        track->setPenColor(kit::colors::clNavy);
    }
    for (Picture* slider : {Image7, Image8, Image9})
        slider->SetHandCursor(true);

    // The input names stand between two terminals; a slightly narrower face keeps the
    // name's last letter clear of the right terminal.
    QFont inputFont = panelFont();
    inputFont.setStretch(QFont::SemiCondensed);
    const auto blue = [&](const char* name, int l, int t, const QString& text) {
        Label* lab = label(name, l, t, 0, 0, text);
        lab->setLabelFont(inputFont);
        lab->setFontColor(Qt::blue);
        return lab;
    };
    Label41 = blue("Label41", 912, 416, "вход X");
    Label32 = blue("Label32", 1120, 400, "Вход Y1");
    Label33 = blue("Label33", 1118, 436, "Вход Y2");
    Label13 = blue("Label13", 1118, 476, "Вход Y3");

    struct Input {
        Picture** member;
        const char* name;
        int left, top;
    };
    const Input inputs[] = {{&Image51, "Image51", 920, 392},  {&Image52, "Image52", 920, 432},
                            {&Image44, "Image44", 1088, 392}, {&Image46, "Image46", 1168, 392},
                            {&Image43, "Image43", 1088, 432}, {&Image42, "Image42", 1168, 432},
                            {&Image56, "Image56", 1088, 472}, {&Image57, "Image57", 1168, 472}};
    for (const Input& in : inputs) {
        Picture* p = picture(in.name, in.left, in.top, 25, 25, "terminal.svg");
        p->SetEnabled(false);
        p->SetHandCursor(true);
        *in.member = p;
    }
}

} // namespace oscilloscope_sim
