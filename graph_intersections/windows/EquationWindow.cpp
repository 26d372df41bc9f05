// TForm1 (Form1): the controls of the equation window at their places, and the wiring of the
// handlers.
#include "graph_intersections/windows/EquationWindow.h"

#include "graph_common/Sampling.h"
#include "runtime/NumberText.h"
#include "runtime/Round.h"

namespace graph_intersections {

using namespace kit::colors;

const QColor TForm1::kColourF1{0, 0, 255};
const QColor TForm1::kColourF2{128, 0, 0};
const QColor TForm1::kPointColour{255, 255, 0};

namespace {

const QString kArgumentsLine = QString::fromUtf8("Ввод значений аргументов для функции             "
                                                 "                        в пределах от -5 до 5");

// The layouts' 13-pixel MS Sans Serif is a small bitmap face; its stand-in needs 10 pixels.
QFont bold(int px = 10, const char* family = "MS Sans Serif") {
    return kit::font(family, px, kit::Bold);
}

kit::Label* label(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const char* caption, const QColor& fg, bool autoSize = false) {
    auto* l = new kit::Label(parent, name, left, top, width, height, QString::fromUtf8(caption));
    l->setLabelFont(bold());
    l->setFontColor(fg);
    l->setTransparent(true);
    if (autoSize) l->setAutoSize(true);
    return l;
}

kit::StaticText* staticText(QWidget* parent, const char* name, int left, int top, int width,
                            int height, const char* caption, const QColor& fg, bool sunken) {
    auto* t =
        new kit::StaticText(parent, name, left, top, width, height, QString::fromUtf8(caption));
    t->setLabelFont(bold());
    t->setFontColor(fg);
    t->setSunken(sunken);
    return t;
}

kit::Edit* edit(QWidget* parent, const char* name, int left, int top, int width, const QColor& fg,
                int px = 15) {
    auto* e = new kit::Edit(parent, name, left, top, width, 27);
    e->setFont(bold(px, "Arial"));
    e->setFontColor(fg);
    e->hide();
    return e;
}

kit::ListBox* listBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* l = new kit::ListBox(parent, name, left, top, width, height);
    l->setFont(kit::font("MS Sans Serif", 11));
    return l;
}

kit::SpeedButton* speedButton(QWidget* parent, const char* name, int left, int top, int width,
                              int height, const char* caption, const QColor& fg) {
    auto* b =
        new kit::SpeedButton(parent, name, left, top, width, height, QString::fromUtf8(caption));
    b->setButtonFont(bold(12, "Arial"));
    b->setFontColor(fg);
    b->hide();
    return b;
}

} // namespace

TForm1::TForm1()
    : kit::Form("Form1", QSize(1077, 854)), SampleX1(graph_common::kMaxSamples + 2),
      SampleF1(graph_common::kMaxSamples + 2), SampleX2(graph_common::kMaxSamples + 2),
      SampleF2(graph_common::kMaxSamples + 2) {
    setBorder(kit::Border::None);
    placeAt(186, 110);
    setColor(clSkyBlue);
    setFont(kit::font("MS Sans Serif", 13));

    // Plot area with the axis bars and the markers of the stored graphs above it.
    Image1 = new kit::Picture(this, "Image1", 570, 136, 500, 500);
    Image1->setStretch(true);
    Image1->loadSvg(":/graph_intersections/plot.svg");
    Shape2 = new kit::Shape(this, "Shape2", 818, 146, 2, 481);
    Shape4 = new kit::Shape(this, "Shape4", 578, 385, 481, 2);
    for (kit::Shape* s : {Shape2, Shape4}) {
        s->setBrushColor(clBlack);
        s->hide();
    }

    // Backdrop of the formula rows, the rows and their delete buttons.
    ListBox5 = listBox(this, "ListBox5", 560, -16, 513, 153);
    ListBox5->setFrameShape(QFrame::NoFrame);
    ListBox5->setColor(clMoneyGreen);
    ListBox5->addLine(QString(26, ' '));
    const int tops[5] = {8, 32, 56, 80, 104};
    const char* f1Names[5] = {"StaticText5", "StaticText7", "StaticText9", "StaticText11",
                              "StaticText13"};
    const char* f2Names[5] = {"StaticText6", "StaticText8", "StaticText10", "StaticText12",
                              "StaticText14"};
    for (int k = 0; k < 5; ++k) {
        RowsF1[k] = staticText(this, f1Names[k], 574 + k % 2, tops[k], 92, 20, "", clBlue, false);
        RowsF2[k] = staticText(this, f2Names[k], 822 + k % 3, tops[k], 88, 20, "", clMaroon, false);
        for (kit::StaticText* row : {RowsF1[k], RowsF2[k]}) {
            row->setColor(clMoneyGreen);
            row->SetHandCursor(true);
            row->hide();
        }
    }
    Button1 =
        new kit::PushButton(this, "Button1", 668, 8, 105, 25, QString::fromUtf8("Удалить график"));
    Button2 =
        new kit::PushButton(this, "Button2", 912, 8, 105, 25, QString::fromUtf8("Удалить график"));
    for (kit::PushButton* b : {Button1, Button2}) {
        b->setButtonFont(kit::font("MS Sans Serif", 11));
        b->setWordWrap(false);
        b->hide();
    }

    // Keypad and the equation entry.
    Panel1 = new kit::Panel(this, "Panel1", 8, 8, 529, 81);
    Panel1->setColor(clMoneyGreen);
    Panel1->setBevel(kit::Bevel::Lowered);
    Panel1->setEnabled(false);
    buildKeypad();
    Label7 = label(this, "Label7", 8, 112, 295, 16, "Нажать для ввода/удаления уравнения", clBlue);
    Label7->SetHandCursor(true);
    Edit3 = edit(this, "Edit3", 304, 104, 172, clMaroon, 16);
    Label28 = label(this, "Label28", 484, 104, 70, 19, "Далее >>", clYellow);
    Label28->setTransparent(false);
    Label28->setColor(clMaroon);
    Label28->setAlignment(Qt::AlignCenter);
    Label28->hide();

    // The four interval bounds.
    Label24 = label(this, "Label24", 24, 136, 516, 13, "", clBlue);
    Label24->setCaption(kArgumentsLine);
    Label29 = label(this, "Label29", 272, 136, 120, 13, "f1=", clRed, true);
    Label1 = label(this, "Label1", 32, 168, 180, 13, "Нажать для нач.значения арг.", clBlue, true);
    Edit1 = edit(this, "Edit1", 224, 160, 57, clBlue);
    Label2 =
        label(this, "Label2", 284, 168, 180, 13, "Нажать для кон. значения арг. ", clBlue, true);
    Edit2 = edit(this, "Edit2", 472, 160, 57, clBlue);
    Label5 = label(this, "Label5", 24, 192, 516, 13, "", clMaroon);
    Label5->setCaption(kArgumentsLine);
    Label18 = label(this, "Label18", 272, 192, 120, 13, "f2=", clRed, true);
    Label21 =
        label(this, "Label21", 32, 224, 180, 13, "Нажать для нач. значения арг.", clMaroon, true);
    Edit6 = edit(this, "Edit6", 216, 216, 57, clMaroon);
    Label22 =
        label(this, "Label22", 280, 224, 180, 13, "Нажать для кон. значения арг.", clMaroon, true);
    Edit7 = edit(this, "Edit7", 472, 216, 57, clMaroon);
    for (kit::Label* l : {Label24, Label29, Label1, Label2, Label5, Label18, Label21, Label22})
        l->hide();
    for (kit::Label* l : {Label1, Label2, Label21, Label22})
        l->SetHandCursor(true);

    // Tables of values.
    Label10 = label(this, "Label10", 12, 260, 270, 13, "", clBlue, true);
    Label23 = label(this, "Label23", 294, 260, 270, 13, "", clMaroon, true);
    Label23->hide();
    const int headLeft[4] = {8, 149, 288, 433};
    const char* headNames[4] = {"StaticText1", "StaticText2", "StaticText3", "StaticText4"};
    std::array<kit::StaticText*, 4> heads{};
    for (int i = 0; i < 4; ++i) {
        heads[i] = staticText(this, headNames[i], headLeft[i], 280, i == 3 ? 128 : 130, 41, "",
                              i < 2 ? clTeal : clFuchsia, true);
        heads[i]->setLabelFont(bold(10));
        heads[i]->setAlignment(Qt::AlignCenter);
        heads[i]->setWordWrap(true);
        heads[i]->hide();
    }
    StaticText1 = heads[0];
    StaticText2 = heads[1];
    StaticText3 = heads[2];
    StaticText4 = heads[3];
    const int listLeft[4] = {8, 148, 288, 432};
    const char* listNames[4] = {"ListBox1", "ListBox2", "ListBox3", "ListBox4"};
    std::array<kit::ListBox*, 4> lists{};
    for (int i = 0; i < 4; ++i) {
        lists[i] = listBox(this, listNames[i], listLeft[i], 320, i % 2 ? 130 : 129, 177);
        lists[i]->setFontColor(i < 2 ? clBlue : clMaroon);
        lists[i]->hide();
    }
    ListBox1 = lists[0];
    ListBox2 = lists[1];
    ListBox3 = lists[2];
    ListBox4 = lists[3];
    SpeedButton2 =
        speedButton(this, "SpeedButton2", 10, 520, 183, 25, "Вывести таблицы значений", clGreen);
    StaticText18 = staticText(this, "StaticText18", 130, 550, 63, 26, "", clMaroon, false);
    StaticText18->setColor(clYellow);
    StaticText18->setAlignment(Qt::AlignCenter);
    StaticText18->hide();

    // Plotting, search and results.
    SpeedButton1 =
        speedButton(this, "SpeedButton1", 196, 520, 189, 25, "Построить графики функций", clGreen);
    const char* searchCaption = "Показать точки пересечения графиков и их координаты";
    SpeedButton6 = speedButton(this, "SpeedButton6", 48, 600, 393, 33, searchCaption, clTeal);
    SpeedButton4 = speedButton(this, "SpeedButton4", 48, 600, 393, 33, searchCaption, clTeal);
    StaticText17 =
        staticText(this, "StaticText17", 392, 520, 177, 25, "Изменить погрешность", clTeal, true);
    StaticText17->setAlignment(Qt::AlignCenter);
    Label8 = label(this, "Label8", 20, 576, 334, 16, "Нажать для ввода погрешности   от  0 до 0,08",
                   clGreen);
    Edit4 = edit(this, "Edit4", 360, 570, 81, clBlue);
    Label11 =
        label(this, "Label11", 576, 608, 200, 16, "Количество точек пересичения", clMaroon, true);
    Label11->setTransparent(false);
    Label11->setColor(clWhite);
    StaticText15 =
        staticText(this, "StaticText15", 10, 648, 383, 17,
                   "Значение координат (x) и (y) основних точек пересечения", clTeal, false);
    ListBox7 = listBox(this, "ListBox7", 8, 664, 385, 121);
    ListBox7->setFontColor(clNavy);
    ListBox7->setFont(bold());
    StaticText20 =
        staticText(this, "StaticText20", 392, 647, 177, 23, "Корни уравнения", clGreen, true);
    StaticText20->setLabelFont(bold(13, "Arial"));
    StaticText20->setIndent(0); // the list below covers all but its top 17 pixels
    StaticText20->setColor(clYellow);
    StaticText20->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ListBox8 = listBox(this, "ListBox8", 392, 664, 177, 121);
    ListBox8->setColor(clYellow);
    ListBox8->setFontColor(clMaroon);
    ListBox8->setFont(bold());
    Label3 = label(this, "Label3", 776, 575, 22, 25, "<", clRed);
    Label3->setLabelFont(kit::font("Arial", 24));
    Label3->setTransparent(false);
    Label3->setColor(clPurple);
    Label3->setAlignment(Qt::AlignCenter);
    StaticText19 =
        staticText(this, "StaticText19", 792, 575, 49, 25, "Размер точек", clYellow, false);
    StaticText19->setLabelFont(bold(8));
    StaticText19->setColor(clMaroon);
    StaticText19->setWordWrap(true);
    StaticText19->setAlignment(Qt::AlignCenter);
    Label6 = label(this, "Label6", 840, 575, 22, 25, ">", clRed);
    Label6->setLabelFont(kit::font("Arial", 24));
    Label6->setTransparent(false);
    Label6->setColor(clMaroon);
    Label6->setAlignment(Qt::AlignCenter);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label8, Label11, StaticText15, ListBox7, StaticText20,
                                         ListBox8, Label3, StaticText19, Label6, StaticText17})
        w->hide();
    for (kit::Label* l : {Label8, Label3, Label6, static_cast<kit::Label*>(StaticText17)})
        l->SetHandCursor(true);
    Label4 = label(this, "Label4", 0, 0, 20, 13, "4", clBlack);
    Label4->hide();

    // Stored graphs: markers, the clear-all text and the hidden number stores.
    Shape5 = new kit::Shape(this, "Shape5", 816, 382, 9, 9, kit::ShapeKind::Circle);
    Shape5->setBrushColor(kColourF1);
    Shape3 = new kit::Shape(this, "Shape3", 816, 382, 9, 9, kit::ShapeKind::Circle);
    Shape3->setBrushColor(kColourF2);
    for (kit::Shape* s : {Shape5, Shape3}) {
        s->setPenColor(clYellow);
        s->SetHandCursor(true);
        s->hide();
    }
    StaticText16 =
        staticText(this, "StaticText16", 752, 648, 143, 23, "Удалить графики", clMaroon, false);
    StaticText16->setLabelFont(bold(13, "Arial"));
    StaticText16->setAlignment(Qt::AlignCenter);
    StaticText16->SetHandCursor(true);
    StaticText16->hide();
    Label12 = label(this, "Label12", 550, 820, 40, 13, "0", clGreen, true);
    Label25 = label(this, "Label25", 0, 0, 40, 13, "0", clBlack);
    Label26 = label(this, "Label26", 0, 0, 40, 13, "0", clBlack);
    for (kit::Label* l : {Label12, Label25, Label26})
        l->hide();

    Button3 = new kit::PushButton(this, "Button3", 744, 680, 161, 25,
                                  QString::fromUtf8("ВЫХОД ИЗ ПРОГРАММЫ"));
    Button3->setButtonFont(bold(12, "Arial"));
    Button3->setWordWrap(false);
    Button3->setFontColor(clMaroon);

    wireHandlers();

    // Keyboard and screen reader: names of the markers, the way out last.
    kit::nameControls(this, {{"Shape5", "Маркер графика f1"}, {"Shape3", "Маркер графика f2"}});
    kit::setExitControl(Button3);
}

void TForm1::wireHandlers() {
    Label7->onClick = [this] { Label7Click(); };
    Edit3->onChange = [this] { Edit3Change(); };
    Label28->onClick = [this] { Label28Click(); };
    Label1->onClick = [this] { Label1Click(); };
    Edit1->onChange = [this] { Edit1Change(); };
    Label2->onClick = [this] { Label2Click(); };
    Edit2->onChange = [this] { Edit2Change(); };
    Label21->onClick = [this] { Label21Click(); };
    Edit6->onChange = [this] { Edit6Change(); };
    Label22->onClick = [this] { Label22Click(); };
    Edit7->onChange = [this] { Edit7Change(); };
    SpeedButton2->onClick = [this] { SpeedButton2Click(); };
    Button3->onClick = [this] { Button3Click(); };
    SpeedButton1->onClick = [this] { SpeedButton1Click(); };
    SpeedButton6->onClick = [this] { SpeedButton6Click(); };
    SpeedButton4->onClick = [this] { SpeedButton4Click(); };
    StaticText17->onClick = [this] { StaticText17Click(); };
    Label8->onClick = [this] { Label8Click(); };
    Edit4->onChange = [this] { Edit4Change(); };
    Label6->onClick = [this] { Label6Click(); };
    Label3->onMouseDown = [this](kit::MouseButton b, int x, int y) {
        if (b == kit::MouseButton::Left) Label3MouseDown(x, y);
    };
    Label3->onMouseUp = [this](kit::MouseButton b, int, int) {
        if (b == kit::MouseButton::Left) Label3MouseUp();
    };
    for (int k = 0; k < 5; ++k) {
        RowsF1[k]->onClick = [this, k] { RowF1Click(k + 1); };
        RowsF2[k]->onClick = [this, k] { RowF2Click(k + 1); };
    }
    Button1->onClick = [this] { Button1Click(); };
    Button2->onClick = [this] { Button2Click(); };
    for (int side : {1, 2}) {
        kit::Shape* m = markerOf(side);
        m->onMouseDown = [this, side](kit::MouseButton b, int x, int y) {
            if (b == kit::MouseButton::Left) MarkerMouseDown(side, x, y);
        };
        m->onMouseMove = [this, side](Qt::MouseButtons, int x, int y) {
            MarkerMouseMove(side, x, y);
        };
        m->onMouseUp = [this, side](kit::MouseButton b, int, int) {
            if (b == kit::MouseButton::Left) MarkerMouseUp(side);
        };
    }
    Shape5->onContextPopup = [this](int, int) { Shape5ContextPopup(); };
    StaticText16->onClick = [this] { StaticText16Click(); };
}

void TForm1::computeOrigin() {
    const graph_common::PlotTransform t =
        graph_common::centredOn(Image1->Left(), Image1->Top(), Image1->Width(), Image1->Height());
    OriginX = t.originX;
    OriginY = t.originY;
    clipToPlot();
}

void TForm1::clipToPlot() {
    // Graphs, points and axes stay inside the plot picture, off the controls around it and
    // off the count, the point-size buttons and the list that lie on its edges.
    const auto bounds = [](const kit::Control* c) {
        return QRect(c->Left(), c->Top(), c->Width(), c->Height());
    };
    QRegion plot(bounds(Image1));
    for (const kit::Control* c : std::initializer_list<const kit::Control*>{
             Label11, Label3, StaticText19, Label6, ListBox5})
        if (!c->widget()->isHidden()) plot -= bounds(c);
    canvas().setClip(plot);
}

int TForm1::readInt(kit::Label* l) const {
    return runtime::StrToInt(l->caption().toStdString());
}

} // namespace graph_intersections
