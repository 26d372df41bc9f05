// TForm1 (Form1): the window's controls at their places and in their looks, and the wiring of the
// handlers.
#include "figure_area/windows/AreaWindow.h"

#include "figure_area/FigureColors.h"
#include "graph_common/KeypadKeys.h"
#include "graph_common/windows/KeypadNames.h"
#include "ui_kit/ArrowGroup.h"

#include <QStyledItemDelegate>

namespace figure_area {

using namespace kit::colors;
using figure_area::colors::clActiveBorder;
using figure_area::colors::clMenuBar;

namespace {

// Bold text of the layout. The stand-in for MS Sans Serif runs wider than the original face,
// so its sizes shrink to keep the captions inside their boxes; Arial keeps its metrics.
QFont bold(int size, const QString& family = "MS Sans Serif") {
    if (family == "MS Sans Serif") size = (size * 17 + 10) / 20;
    return kit::font(family, size, kit::Bold);
}

// A flat highlight ground with white text; the prompt is a placeholder, so it is white too.
// The opened list is dark on white with the item under the pointer highlighted: its items
// are drawn by a plain item delegate, which takes the list's colours (the box's own
// delegate would paint them in the box's white).
void styleFunctionList(kit::ComboBox* box) {
    box->setStyleSheet("QComboBox { background-color: rgb(0, 120, 215); color: white;"
                       " border: 1px solid rgb(0, 84, 153); padding-left: 4px; }"
                       " QComboBox QAbstractItemView { background: white; color: black;"
                       " selection-background-color: rgb(0, 120, 215);"
                       " selection-color: white; }");
    box->setItemDelegate(new QStyledItemDelegate(box));
    QPalette comboPalette = box->palette();
    comboPalette.setColor(QPalette::PlaceholderText, Qt::white);
    box->setPalette(comboPalette);
}

// The row presets of this window: wrapped texts, texts on a ground, the number entries,
// the action buttons, the result lists and the heads of the result columns.
using namespace kit;

kit::ControlRow text(Label*& slot, const char* name, Bounds b, const QString& caption,
                     const QFont& font, const QColor& colour) {
    return label(slot, name, b, caption)
        .Font(font)
        .FontColor(colour)
        .Flags(WordWrap | Transparent | HandCursor);
}

kit::ControlRow plate(Label*& slot, const char* name, Bounds b, const QString& caption,
                      const QFont& font, const QColor& colour, const QColor& ground) {
    return label(slot, name, b, caption).Font(font).FontColor(colour).Color(ground);
}

kit::ControlRow entry(Edit*& slot, const char* name, Bounds b, const QFont& font,
                      const QColor& colour) {
    return edit(slot, name, b).Font(font).FontColor(colour).Flags(Hidden);
}

kit::ControlRow action(PushButton*& slot, const char* name, Bounds b, const QString& caption,
                       const QFont& font = bold(13), const QColor& colour = clPurple) {
    return button(slot, name, b, caption).Font(font).FontColor(colour).Flags(Hidden);
}

kit::ControlRow list(ListBox*& slot, const char* name, Bounds b) {
    return listBox(slot, name, b, clPurple).Font(bold(13)).Flags(Hidden);
}

kit::ControlRow columnHead(Label*& slot, const char* name, Bounds b, const QString& caption,
                           const QColor& colour = clYellow) {
    return plate(slot, name, b, caption, bold(13), colour, clGradientActiveCaption)
        .Align(Qt::AlignCenter)
        .Flags(WordWrap | Hidden);
}

} // namespace

TForm1::TForm1() : kit::Form("Form1", QSize(1089, 854)) {
    setBorder(kit::Border::None);
    placeAt(134, 31);
    setColor(clBtnFace);
    setFont(bold(13));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, clPurple);
    setPalette(p);
    createControls();
    wireHandlers();

    // Keyboard and screen reader: names of the pictures that act, the way out last.
    kit::nameControls(
        this, {{"Image3", "Поле для рисования фигуры"}, {"Shape1", "Маркер границы фигуры"}});
    nameFieldsAndLists();
    kit::setExitControl(Button9);
    kit::markUndoing(Button2);
    kit::markUndoing(Button8);
    kit::arrowGroupOf(Panel1);
    // The lesson's order: each prompt followed by the entry it opens, each step by the next.
    kit::tabChain({Label1, Edit1, Label2, Edit2, Label3, Edit3, Label4, Edit4});
    kit::tabChain({SpeedButton1, Label21, Label5, Edit5, Label6, Edit6, Button1, Label7, Edit7,
                   Button3, Button4, Button5, Button11, Label19, Button7, Button6, Button8});
}

// Entry fields by what they hold, the result lists by their column heads.
void TForm1::nameFieldsAndLists() {
    kit::nameControls(this, {{"Edit1", "Первая функция f1(x)"},
                             {"Edit2", "Вторая функция f2(x)"},
                             {"Edit3", "Начальное значение аргумента"},
                             {"Edit4", "Конечное значение аргумента"},
                             {"Edit5", "Левый предел заливки"},
                             {"Edit6", "Правый предел заливки"},
                             {"Edit7", "Число точек Монте-Карло"},
                             {"Combobox1", "Список функций"},
                             {"Image1", "Координатная плоскость"},
                             {"Image2", "Таблица математических и компьютерных символов"}});
    // Two column heads are also the keys tg and ctg of the second function.
    kit::nameControls(this, {{"Label14", "Число точек фигуры, клавиша tg"},
                             {"Label15", "Площадь фигуры методом Монте-Карло, клавиша ctg"}});
    kit::labelControls(this, {{"ListBox8", "Label20"},
                              {"ListBox2", "Label14"},
                              {"ListBox4", "Label8"},
                              {"ListBox3", "Label15"},
                              {"ListBox5", "Label9"},
                              {"ListBox6", "Label18"},
                              {"ListBox7", "Label17"},
                              {"ListBox1", "StaticText1"}});
    graph_common::windows::nameKeypadKeys(Panel1);
}

void TForm1::createControls() {
    using namespace kit;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    // Painting order: the backdrop and the pictures first, markers and result texts above.
    buildControls(
        this,
        {
            listBox(ListBox9, "ListBox9", {720, 504, 361, 345}, {}, clMenuBar, false),
            picture(Image1, "Image1", {582, 3, 500, 500}).Svg(":/figure_area/assets/axes.svg"),
            picture(Image3, "Image3", {582, 3, 500, 500})
                .Svg(":/figure_area/assets/axes.svg")
                .Flags(Hidden),
            picture(Image2, "Image2", {588, 14, 489, 481})
                .Svg(":/figure_area/assets/notation.svg")
                .Flags(Stretch | Hidden),
            shape(Shape3, "Shape3", {778, 200, 105, 105}, ShapeKind::Circle)
                .PenWidth(2)
                .Flags(Hidden),

            text(Label1, "Label1", {56, 120, 121, 32}, "Нажать для ввода первой функции",
                 bold(13, "Arial"), clBlue)
                .Align(Qt::AlignCenter),
            text(Label2, "Label2", {320, 120, 121, 32}, "Нажать для ввода второй функции",
                 bold(13, "Arial"), clMaroon)
                .Align(Qt::AlignCenter)
                .Flags(Hidden),
            text(Label3, "Label3", {56, 168, 230, 32},
                 "Нажать для ввода начального значения аргумента функций", bold(13), clTeal)
                .Align(right)
                .Flags(Hidden),
            text(Label4, "Label4", {56, 214, 224, 32},
                 "Нажать для ввода конечного значения аргумента функций", bold(13), clTeal)
                .Align(right)
                .Flags(Hidden),
            text(Label5, "Label5", {88, 264, 195, 32}, "Нажать для ввода левого предела заливки",
                 bold(13), clOlive)
                .Align(right)
                .Flags(Hidden),
            text(Label6, "Label6", {80, 312, 209, 41}, "Нажать для ввода правого предела заливки",
                 bold(13), clOlive)
                .Align(right)
                .Flags(Hidden),
            text(Label7, "Label7", {168, 360, 116, 39},
                 "Нажать для ввода числа Монте-Карло не более 20000", bold(11), clNavy)
                .Align(right)
                .Flags(Hidden),

            entry(Edit1, "Edit1", {200, 128, 105, 27}, bold(16, "Arial"), clBlue),
            entry(Edit2, "Edit2", {464, 128, 97, 27}, bold(16, "Arial"), clMaroon),
            entry(Edit3, "Edit3", {304, 176, 73, 27}, bold(16, "Arial"), clBlue),
            entry(Edit4, "Edit4", {304, 224, 73, 27}, bold(16, "Arial"), clBlue),
            entry(Edit5, "Edit5", {304, 272, 73, 27}, bold(16, "Arial"), clPurple),
            entry(Edit6, "Edit6", {304, 320, 73, 28}, bold(16), clNavy),
            entry(Edit7, "Edit7", {304, 368, 73, 33}, bold(16, "Arial"), clNavy),

            panel(Panel1, "Panel1", {56, 8, 497, 49}, clMoneyGreen, Bevel::Lowered),
        });
    Image3->setMouseTracking(true); // moves without a pressed button are recorded too
    Shape3->setBrushStyle(BrushStyle::Clear);
    buildKeypad();
    // The two functions are typed on the keypad, at a panel too: they get no number pad.
    kit::useOwnKeypad(Edit1);
    kit::useOwnKeypad(Edit2);
    buildActions();
    buildResultColumns();
    buildMarkers();
    for (Control* c : std::initializer_list<Control*>{ListBox9, Image1, Shape3, Panel1, Combobox1})
        c->SetEnabled(false);
}

// The list of functions and the action buttons.
void TForm1::buildActions() {
    using namespace kit;
    buildControls(
        this,
        {
            comboBox(Combobox1, "Combobox1", {360, 18, 177, 28},
                     {"x", "sin(x)", "cos(x)", "tan(x)", "1/x", "ln(x)", "x*x", "x^n", "sqrt(x)",
                      "abs(x)", "окружность"})
                .Caption("Список функций")
                .Font(bold(14)),

            button<SpeedButton>(SpeedButton1, "SpeedButton1", {384, 488, 193, 33},
                                "Построить графики ")
                .Font(bold(16, "Arial"))
                .FontColor(clNavy)
                .Flags(Hidden),
            action(Button2, "Button2", {384, 478, 193, 33}, "Удалить графики", bold(16, "Arial"),
                   clMaroon),
            action(Button1, "Button1", {392, 168, 193, 49}, "Выполнить заливку выделенной фигуры",
                   bold(13, "Arial"), clMaroon),
            action(Button3, "Button3", {392, 216, 193, 49},
                   "Вычислить площадь методом Монте-Карло"),
            action(Button4, "Button4", {392, 272, 193, 49},
                   "Залить части фигуры различными цветами"),
            action(Button5, "Button5", {392, 328, 193, 49},
                   "Вычислить площадь методом заливки(Mono)"),
            action(Button11, "Button11", {392, 376, 193, 49},
                   "Вычислить площадь методом заливки(цвет)"),
            action(Button7, "Button7", {392, 424, 193, 49}, "Нажать для рисования фигуры мышкой"),
            action(Button6, "Button6", {192, 416, 177, 65},
                   "Вычислить площадь рисованной фигуры заливкой"),
            action(Button8, "Button8", {424, 472, 137, 49}, "Удалить фигуру"),
            button(Button9, "Button9", {64, 736, 113, 41}, "Выход из программы")
                .Font(bold(13))
                .FontColor(clPurple),
        });
    styleFunctionList(Combobox1);
}

// The symbol table switches and the result columns: heads over lists.
void TForm1::buildResultColumns() {
    using namespace kit;
    buildControls(
        this, {
                  plate(Label11, "Label11", {456, 64, 114, 52},
                        "Вывести таблицу математических и компьютерных символов", bold(11), clTeal,
                        clMoneyGreen)
                      .Flags(WordWrap | HandCursor | Hidden),
                  plate(Label12, "Label12", {456, 64, 73, 48}, " Удалить таблицу символов",
                        bold(13), clRed, clMoneyGreen)
                      .Flags(WordWrap | HandCursor | Hidden),

                  columnHead(Label20, "Label20", {8, 528, 105, 49}, "Число точек прямо- угольника"),
                  columnHead(Label14, "Label14", {120, 528, 97, 48}, "Число точек фигуры")
                      .Flags(HandCursor),
                  columnHead(Label8, "Label8", {224, 528, 161, 49}, "Площадь прямоугольника"),
                  columnHead(Label15, "Label15", {392, 528, 161, 48}, kMonteCarloAreaHead)
                      .Flags(HandCursor),
                  columnHead(Label9, "Label9", {552, 528, 161, 49}, kFillAreaHead),
                  columnHead(Label18, "Label18", {392, 528, 161, 49},
                             "Площадь прямоугольника рисованной фигуры", clAqua),
                  columnHead(Label17, "Label17", {552, 528, 161, 48},
                             "Площадь рисованной фигуры заливкой", clAqua),
                  list(ListBox8, "ListBox8", {8, 576, 105, 153}),
                  list(ListBox2, "ListBox2", {120, 576, 97, 153}),
                  list(ListBox4, "ListBox4", {224, 576, 161, 153}),
                  list(ListBox3, "ListBox3", {392, 576, 161, 153}),
                  list(ListBox5, "ListBox5", {552, 576, 161, 153}),
                  list(ListBox6, "ListBox6", {392, 576, 161, 153}),
                  list(ListBox7, "ListBox7", {552, 576, 161, 153}),
              });
}

// The boundary markers, the value tags and the intersection points.
void TForm1::buildMarkers() {
    using namespace kit;
    buildControls(
        this,
        {
            shape(Shape2, "Shape2", {1080, 36, 1, 433}).FontColor(clRed).Flags(Hidden),
            shape(Shape1, "Shape1", {826, 264, 10, 10}, ShapeKind::Circle)
                .Color(clRed)
                .FontColor(clRed)
                .Flags(Hidden),
            plate(Label13, "Label13", {584, 128, 10, 20}, "", bold(16), clMaroon, clActiveBorder)
                .Flags(AutoSize | Hidden),
            plate(Label21, "Label21", {584, 464, 87, 39}, "Показать координаты узловых точек",
                  bold(11), clPurple, clCream)
                .Flags(WordWrap | HandCursor | Hidden),
            plate(Label19, "Label19", {864, 468, 115, 32}, "Увеличить размер точек >", bold(13),
                  clPurple, clCream)
                .Align(Qt::AlignCenter)
                .Flags(WordWrap | HandCursor | Hidden),
            staticText(StaticText1, "StaticText1", {752, 552, 289, 33},
                       "Координаты точек пересечения")
                .Font(bold(15))
                .FontColor(clYellow)
                .Color(clGradientActiveCaption)
                .Align(Qt::AlignCenter)
                .Flags(Hidden),
            list(ListBox1, "ListBox1", {752, 584, 289, 97}),
        });
    Shape1->setCursor(Qt::SizeHorCursor);
}

// The number keys of the graphing keypads, here in one row on Panel1.
void TForm1::buildKeypad() {
    using namespace kit;
    const auto key = [](SpeedButton*& slot, const graph_common::KeypadKey& k, int left,
                        const QFont& font, const QColor& colour) {
        return button<SpeedButton>(slot, k.name, {left, 8, 25, 25}, k.caption)
            .Font(font)
            .FontColor(colour);
    };
    const auto digits = graph_common::digitKeys();
    for (std::size_t k = 0; k < DigitKeys.size(); ++k)
        buildControls(Panel1, {key(DigitKeys[k], digits[k], 8 + 24 * static_cast<int>(k),
                                   bold(13, "Arial"), clPurple)});
    buildControls(Panel1,
                  {
                      key(SpeedButton12, graph_common::kCommaKey, 248, bold(21, "Arial"), clPurple),
                      key(SpeedButton23, graph_common::kMinusKey, 272, bold(19), clMaroon),
                  });
}

void TForm1::wireHandlers() {
    kit::wireHandlers(this, {
                                {&Label1->onClick, &TForm1::Label1Click},
                                {&Edit1->onChange, &TForm1::Edit1Change},
                                {&Label2->onClick, &TForm1::Label2Click},
                                {&Edit2->onChange, &TForm1::Edit2Change},
                                {&Label3->onClick, &TForm1::Label3Click},
                                {&Edit3->onChange, &TForm1::Edit3Change},
                                {&Label4->onClick, &TForm1::Label4Click},
                                {&Edit4->onChange, &TForm1::Edit4Change},
                                {&SpeedButton1->onClick, &TForm1::SpeedButton1Click},
                                {&Combobox1->onChange, &TForm1::Combobox1Change},
                                {&Label11->onClick, &TForm1::Label11Click},
                                {&Label12->onClick, &TForm1::Label12Click},
                                {&Label21->onClick, &TForm1::Label21Click},
                                {&Label14->onClick, &TForm1::Label14Click},
                                {&Label15->onClick, &TForm1::Label15Click},
                                {&Button2->onClick, &TForm1::Button2Click},
                                {&Button9->onClick, &TForm1::Button9Click},
                                {&Label5->onClick, &TForm1::Label5Click},
                                {&Edit5->onChange, &TForm1::Edit5Change},
                                {&Label6->onClick, &TForm1::Label6Click},
                                {&Edit6->onChange, &TForm1::Edit6Change},
                                {&Button1->onClick, &TForm1::Button1Click},
                                {&Button4->onClick, &TForm1::Button4Click},
                                {&Button5->onClick, &TForm1::Button5Click},
                                {&Button11->onClick, &TForm1::Button11Click},
                                {&Label7->onClick, &TForm1::Label7Click},
                                {&Edit7->onChange, &TForm1::Edit7Change},
                                {&Button3->onClick, &TForm1::Button3Click},
                                {&Label19->onClick, &TForm1::Label19Click},
                                {&Button7->onClick, &TForm1::Button7Click},
                                {&Button6->onClick, &TForm1::Button6Click},
                                {&Button8->onClick, &TForm1::Button8Click},
                            });
    for (kit::SpeedButton* key : DigitKeys)
        key->onClick = [this, key] { KeypadClick(key->caption(), true); };
    SpeedButton12->onClick = [this] { KeypadClick(",", false); };
    SpeedButton23->onClick = [this] { KeypadClick("-", false); };
    Shape1->onMouseDown = [this](kit::MouseButton, int x, int) { Shape1MouseDown(x); };
    Shape1->onMouseMove = [this](Qt::MouseButtons, int x, int) { Shape1MouseMove(x); };
    Shape1->onMouseUp = [this](kit::MouseButton, int, int) { Shape1MouseUp(); };
    Image3->onMouseDown = [this](kit::MouseButton, int x, int y) { Image3MouseDown(x, y); };
    Image3->onMouseMove = [this](Qt::MouseButtons, int x, int y) { Image3MouseMove(x, y); };
    Image3->onMouseUp = [this](kit::MouseButton, int, int) { Image3MouseUp(); };
}

} // namespace figure_area
