// TForm1 (Form1): the controls of the equation window at their places, and the wiring of the
// handlers.
#include "graph_intersections/windows/EquationWindow.h"

#include "graph_common/windows/KeypadNames.h"

#include "graph_common/Sampling.h"
#include "runtime/NumberText.h"
#include "runtime/Round.h"
#include "ui_kit/ArrowGroup.h"

namespace graph_intersections {

using namespace kit::colors;

const QColor TForm1::kColourF1{0, 0, 255};
const QColor TForm1::kColourF2{128, 0, 0};
const QColor TForm1::kPointColour{255, 255, 0};

namespace {

const QString kSearchCaption = "Показать точки пересечения графиков и их координаты";
const QString kArgumentsLine = QString::fromUtf8("Ввод значений аргументов для функции             "
                                                 "                        в пределах от -5 до 5");

// The layouts' 13-pixel MS Sans Serif is a small bitmap face; its stand-in needs 10 pixels.
QFont bold(int px = 10, const char* family = "MS Sans Serif") {
    return kit::font(family, px, kit::Bold);
}

// The row presets of this window: its small bold captions and texts, the number entries,
// the lists and the action buttons, the formula rows, the table heads and the markers.
using namespace kit;

kit::ControlRow text(Label*& slot, const char* name, Bounds b, const QString& caption,
                     const QColor& fg) {
    return label(slot, name, b, caption).Font(bold()).FontColor(fg).Flags(Transparent);
}

kit::ControlRow plainText(Label*& slot, const char* name, Bounds b, const QString& caption,
                          const QColor& fg) {
    return label(slot, name, b, caption).Font(bold()).FontColor(fg);
}

kit::ControlRow panelText(StaticText*& slot, const char* name, Bounds b, const QString& caption,
                          const QColor& fg, bool sunken = false) {
    return staticText(slot, name, b, caption, sunken).Font(bold()).FontColor(fg);
}

kit::ControlRow entry(Edit*& slot, const char* name, int left, int top, int width, const QColor& fg,
                      int px = 15) {
    return edit(slot, name, {left, top, width, 27})
        .Font(bold(px, "Arial"))
        .FontColor(fg)
        .Flags(Hidden);
}

kit::ControlRow list(ListBox*& slot, const char* name, Bounds b, std::optional<QColor> fg = {}) {
    return listBox(slot, name, b, fg).Font(kit::font("MS Sans Serif", 11));
}

kit::ControlRow action(SpeedButton*& slot, const char* name, Bounds b, const QString& caption,
                       const QColor& fg) {
    return button<SpeedButton>(slot, name, b, caption)
        .Font(bold(12, "Arial"))
        .FontColor(fg)
        .Flags(Hidden);
}

kit::ControlRow formulaRow(StaticText*& slot, const char* name, Bounds b, const QColor& fg) {
    return panelText(slot, name, b, {}, fg).Color(clMoneyGreen).Flags(HandCursor | Hidden);
}

kit::ControlRow deleteGraph(PushButton*& slot, const char* name, Bounds b) {
    return button(slot, name, b, "Удалить график")
        .Font(kit::font("MS Sans Serif", 11))
        .Flags(NoWrap | Hidden);
}

kit::ControlRow head(StaticText*& slot, const char* name, int left, int width, const QColor& fg) {
    return panelText(slot, name, {left, 280, width, 41}, {}, fg, true)
        .Align(Qt::AlignCenter)
        .Flags(WordWrap | Hidden);
}

kit::ControlRow marker(Shape*& slot, const char* name, const QColor& colour) {
    return shape(slot, name, {816, 382, 9, 9}, ShapeKind::Circle)
        .Color(colour)
        .FontColor(clYellow)
        .Flags(HandCursor | Hidden);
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

    using namespace kit;

    buildControls(this,
                  {
                      // Plot area with the axis bars and the markers of the stored graphs above it.
                      picture(Image1, "Image1", {570, 136, 500, 500})
                          .Svg(":/graph_intersections/plot.svg")
                          .Flags(Stretch),
                      shape(Shape2, "Shape2", {818, 146, 2, 481}).Color(clBlack).Flags(Hidden),
                      shape(Shape4, "Shape4", {578, 385, 481, 2}).Color(clBlack).Flags(Hidden),

                      // Backdrop of the formula rows, the rows and their delete buttons.
                      listBox(ListBox5, "ListBox5", {560, -16, 513, 153}, {}, clMoneyGreen, false)
                          .Font(kit::font("MS Sans Serif", 11)),
                      formulaRow(RowsF1[0], "StaticText5", {574, 8, 92, 20}, clBlue),
                      formulaRow(RowsF2[0], "StaticText6", {822, 8, 88, 20}, clMaroon),
                      formulaRow(RowsF1[1], "StaticText7", {575, 32, 92, 20}, clBlue),
                      formulaRow(RowsF2[1], "StaticText8", {823, 32, 88, 20}, clMaroon),
                      formulaRow(RowsF1[2], "StaticText9", {574, 56, 92, 20}, clBlue),
                      formulaRow(RowsF2[2], "StaticText10", {824, 56, 88, 20}, clMaroon),
                      formulaRow(RowsF1[3], "StaticText11", {575, 80, 92, 20}, clBlue),
                      formulaRow(RowsF2[3], "StaticText12", {822, 80, 88, 20}, clMaroon),
                      formulaRow(RowsF1[4], "StaticText13", {574, 104, 92, 20}, clBlue),
                      formulaRow(RowsF2[4], "StaticText14", {823, 104, 88, 20}, clMaroon),
                      deleteGraph(Button1, "Button1", {668, 8, 105, 25}),
                      deleteGraph(Button2, "Button2", {912, 8, 105, 25}),

                      // Keypad and the equation entry.
                      panel(Panel1, "Panel1", {8, 8, 529, 81}, clMoneyGreen, Bevel::Lowered),
                  });
    ListBox5->addLine(QString(26, ' '));
    ListBox5->setFocusPolicy(Qt::NoFocus); // a backdrop, nothing to read
    Panel1->SetEnabled(false);
    buildKeypad();
    buildEquationEntry();
    // The equation is typed on the keypad, at a panel too: it gets no number pad.
    kit::useOwnKeypad(Edit3);
    buildIntervals();
    buildTables();
    buildResults();
    buildStoredGraphs();

    wireHandlers();

    // Keyboard and screen reader: names of the markers, the way out last.
    kit::nameControls(this, {{"Shape5", "Маркер графика f1"}, {"Shape3", "Маркер графика f2"}});
    nameForScreenReader();
    kit::setExitControl(Button3);
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button2, StaticText16})
        kit::markUndoing(w);
    // One Tab stop each: the keypad, the formula rows, the point size arrows.
    kit::arrowGroupOf(Panel1);
    kit::arrowGroup({RowsF1[0], RowsF2[0], RowsF1[1], RowsF2[1], RowsF1[2], RowsF2[2], RowsF1[3],
                     RowsF2[3], RowsF1[4], RowsF2[4]});
    kit::arrowGroup({Label3, Label6});
    // The lesson's order: the equation with its keypad, each bound prompt followed by its entry,
    // then the steps.
    QList<QWidget*> order{Label7, Edit3};
    for (QWidget* key : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        order << key;
    order << QList<QWidget*>{Label28,      Label1,       Edit1,        Label2,       Edit2,
                             Label21,      Edit6,        Label22,      Edit7,        SpeedButton2,
                             SpeedButton1, SpeedButton6, SpeedButton4, StaticText17, Label8,
                             Edit4,        Label3,       Label6};
    kit::tabChain(order);
}

// Spoken names: the f1 and f2 prompts told apart, entry fields and tables by what they hold,
// the size signs by what they do. The captions stay as they are.
void TForm1::nameForScreenReader() {
    kit::labelControls(this, {{"ListBox1", "StaticText1"},
                              {"ListBox2", "StaticText2"},
                              {"ListBox3", "StaticText3"},
                              {"ListBox4", "StaticText4"},
                              {"ListBox7", "StaticText15"},
                              {"ListBox8", "StaticText20"}});
    kit::nameControls(this, {{"Label1", "Нажать для ввода начального значения аргумента f1"},
                             {"Label2", "Нажать для ввода конечного значения аргумента f1"},
                             {"Label21", "Нажать для ввода начального значения аргумента f2"},
                             {"Label22", "Нажать для ввода конечного значения аргумента f2"},
                             {"Edit3", "Уравнение f1(x)=f2(x)"},
                             {"Edit1", "Начальное значение аргумента f1"},
                             {"Edit2", "Конечное значение аргумента f1"},
                             {"Edit6", "Начальное значение аргумента f2"},
                             {"Edit7", "Конечное значение аргумента f2"},
                             {"Edit4", "Погрешность"},
                             {"ListBox1", "Значения аргумента x1 первой функции"},
                             {"ListBox2", "Значения y1 первой функции"},
                             {"ListBox3", "Значения аргумента x2 второй функции"},
                             {"ListBox4", "Значения y2 второй функции"},
                             {"ListBox5", "Формулы построенных графиков"},
                             {"Label3", "Уменьшить точки"},
                             {"Label6", "Увеличить точки"},
                             {"Button1", "Удалить график f1"},
                             {"Button2", "Удалить график f2"},
                             {"ListBox7", "Координаты точек пересечения"},
                             {"Image1", "Координатная плоскость"}});
    graph_common::windows::nameKeypadKeys(Panel1);
}

// The equation entry beside the keypad.
void TForm1::buildEquationEntry() {
    using namespace kit;
    buildControls(this, {
                            text(Label7, "Label7", {8, 112, 295, 16},
                                 "Нажать для ввода/удаления уравнения", clBlue)
                                .Flags(HandCursor),
                            entry(Edit3, "Edit3", 304, 104, 172, clMaroon, 16),
                            plainText(Label28, "Label28", {484, 104, 70, 19}, "Далее >>", clYellow)
                                .Color(clMaroon)
                                .Align(Qt::AlignCenter)
                                .Flags(Hidden),
                        });
}

// The four interval bounds and their entries.
void TForm1::buildIntervals() {
    using namespace kit;
    buildControls(
        this,
        {
            text(Label24, "Label24", {24, 136, 516, 13}, kArgumentsLine, clBlue).Flags(Hidden),
            text(Label29, "Label29", {272, 136, 120, 13}, "f1=", clRed).Flags(AutoSize | Hidden),
            text(Label1, "Label1", {32, 168, 180, 13}, "Нажать для нач.значения арг.", clBlue)
                .Flags(AutoSize | Hidden | HandCursor),
            entry(Edit1, "Edit1", 224, 160, 57, clBlue),
            text(Label2, "Label2", {284, 168, 180, 13}, "Нажать для кон. значения арг. ", clBlue)
                .Flags(AutoSize | Hidden | HandCursor),
            entry(Edit2, "Edit2", 472, 160, 57, clBlue),
            text(Label5, "Label5", {24, 192, 516, 13}, kArgumentsLine, clMaroon).Flags(Hidden),
            text(Label18, "Label18", {272, 192, 120, 13}, "f2=", clRed).Flags(AutoSize | Hidden),
            text(Label21, "Label21", {32, 224, 180, 13}, "Нажать для нач. значения арг.", clMaroon)
                .Flags(AutoSize | Hidden | HandCursor),
            entry(Edit6, "Edit6", 216, 216, 57, clMaroon),
            text(Label22, "Label22", {280, 224, 180, 13}, "Нажать для кон. значения арг.", clMaroon)
                .Flags(AutoSize | Hidden | HandCursor),
            entry(Edit7, "Edit7", 472, 216, 57, clMaroon),
        });
}

// The tables of values and the button that fills them.
void TForm1::buildTables() {
    using namespace kit;
    buildControls(
        this,
        {
            text(Label10, "Label10", {12, 260, 270, 13}, {}, clBlue).Flags(AutoSize),
            text(Label23, "Label23", {294, 260, 270, 13}, {}, clMaroon).Flags(AutoSize | Hidden),
            head(StaticText1, "StaticText1", 8, 130, clTeal),
            head(StaticText2, "StaticText2", 149, 130, clTeal),
            head(StaticText3, "StaticText3", 288, 130, clFuchsia),
            head(StaticText4, "StaticText4", 433, 128, clFuchsia),
            list(ListBox1, "ListBox1", {8, 320, 129, 177}, clBlue).Flags(Hidden),
            list(ListBox2, "ListBox2", {148, 320, 130, 177}, clBlue).Flags(Hidden),
            list(ListBox3, "ListBox3", {288, 320, 129, 177}, clMaroon).Flags(Hidden),
            list(ListBox4, "ListBox4", {432, 320, 130, 177}, clMaroon).Flags(Hidden),
            action(SpeedButton2, "SpeedButton2", {10, 520, 183, 25}, "Вывести таблицы значений",
                   clGreen),
            panelText(StaticText18, "StaticText18", {130, 550, 63, 26}, {}, clMaroon)
                .Color(clYellow)
                .Align(Qt::AlignCenter)
                .Flags(Hidden),
        });
}

// Plotting, search and results.
void TForm1::buildResults() {
    using namespace kit;
    buildControls(
        this,
        {
            action(SpeedButton1, "SpeedButton1", {196, 520, 189, 25}, "Построить графики функций",
                   clGreen),
            action(SpeedButton6, "SpeedButton6", {48, 600, 393, 33}, kSearchCaption, clTeal),
            action(SpeedButton4, "SpeedButton4", {48, 600, 393, 33}, kSearchCaption, clTeal),
            panelText(StaticText17, "StaticText17", {392, 520, 177, 25}, "Изменить погрешность",
                      clTeal, true)
                .Align(Qt::AlignCenter)
                .Flags(Hidden | HandCursor),
            text(Label8, "Label8", {20, 576, 334, 16},
                 "Нажать для ввода погрешности   от  0 до 0,08", clGreen)
                .Flags(Hidden | HandCursor),
            entry(Edit4, "Edit4", 360, 570, 81, clBlue),
            plainText(Label11, "Label11", {576, 608, 200, 16}, "Количество точек пересичения",
                      clMaroon)
                .Color(clWhite)
                .Flags(AutoSize | Hidden),
            panelText(StaticText15, "StaticText15", {10, 648, 383, 17},
                      "Значение координат (x) и (y) основних точек пересечения", clTeal)
                .Flags(Hidden),
            list(ListBox7, "ListBox7", {8, 664, 385, 121}, clNavy).Font(bold()).Flags(Hidden),
            panelText(StaticText20, "StaticText20", {392, 647, 177, 23}, "Корни уравнения", clGreen,
                      true)
                .Font(bold(13, "Arial"))
                .Color(clYellow)
                .Align(Qt::AlignHCenter | Qt::AlignTop)
                .Flags(Hidden),
            listBox(ListBox8, "ListBox8", {392, 664, 177, 121}, clMaroon, clYellow)
                .Font(bold())
                .Flags(Hidden),
            plainText(Label3, "Label3", {776, 575, 22, 25}, "<", clRed)
                .Font(kit::font("Arial", 24))
                .Color(clPurple)
                .Align(Qt::AlignCenter)
                .Flags(Hidden | HandCursor),
            panelText(StaticText19, "StaticText19", {792, 575, 49, 25}, "Размер точек", clYellow)
                .Font(bold(8))
                .Color(clMaroon)
                .Align(Qt::AlignCenter)
                .Flags(WordWrap | Hidden),
            plainText(Label6, "Label6", {840, 575, 22, 25}, ">", clRed)
                .Font(kit::font("Arial", 24))
                .Color(clMaroon)
                .Align(Qt::AlignCenter)
                .Flags(Hidden | HandCursor),
            text(Label4, "Label4", {0, 0, 20, 13}, "4", clBlack).Flags(Hidden),
        });
    StaticText20->setIndent(0); // the list below covers all but its top 17 pixels
}

// Stored graphs: markers, the clear-all text and the hidden number stores; the way out.
void TForm1::buildStoredGraphs() {
    using namespace kit;
    buildControls(
        this,
        {
            marker(Shape5, "Shape5", kColourF1),
            marker(Shape3, "Shape3", kColourF2),
            panelText(StaticText16, "StaticText16", {752, 648, 143, 23}, "Удалить графики",
                      clMaroon)
                .Font(bold(13, "Arial"))
                .Align(Qt::AlignCenter)
                .Flags(HandCursor | Hidden),
            text(Label12, "Label12", {550, 820, 40, 13}, "0", clGreen).Flags(AutoSize | Hidden),
            text(Label25, "Label25", {0, 0, 40, 13}, "0", clBlack).Flags(Hidden),
            text(Label26, "Label26", {0, 0, 40, 13}, "0", clBlack).Flags(Hidden),

            button(Button3, "Button3", {744, 680, 161, 25}, "ВЫХОД ИЗ ПРОГРАММЫ")
                .Font(bold(12, "Arial"))
                .FontColor(clMaroon)
                .Flags(NoWrap),
        });
}

void TForm1::wireHandlers() {
    kit::wireHandlers(this, {
                                {&Label7->onClick, &TForm1::Label7Click},
                                {&Edit3->onChange, &TForm1::Edit3Change},
                                {&Label28->onClick, &TForm1::Label28Click},
                                {&Label1->onClick, &TForm1::Label1Click},
                                {&Edit1->onChange, &TForm1::Edit1Change},
                                {&Label2->onClick, &TForm1::Label2Click},
                                {&Edit2->onChange, &TForm1::Edit2Change},
                                {&Label21->onClick, &TForm1::Label21Click},
                                {&Edit6->onChange, &TForm1::Edit6Change},
                                {&Label22->onClick, &TForm1::Label22Click},
                                {&Edit7->onChange, &TForm1::Edit7Change},
                                {&SpeedButton2->onClick, &TForm1::SpeedButton2Click},
                                {&Button3->onClick, &TForm1::Button3Click},
                                {&SpeedButton1->onClick, &TForm1::SpeedButton1Click},
                                {&SpeedButton6->onClick, &TForm1::SpeedButton6Click},
                                {&SpeedButton4->onClick, &TForm1::SpeedButton4Click},
                                {&StaticText17->onClick, &TForm1::StaticText17Click},
                                {&Label8->onClick, &TForm1::Label8Click},
                                {&Edit4->onChange, &TForm1::Edit4Change},
                                {&Label6->onClick, &TForm1::Label6Click},
                                {&Button1->onClick, &TForm1::Button1Click},
                                {&Button2->onClick, &TForm1::Button2Click},
                                {&StaticText16->onClick, &TForm1::StaticText16Click},
                            });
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
