// TForm1 (Form1): the window's controls at their places and in their looks, and the wiring of the
// handlers.
#include "figure_area/windows/AreaWindow.h"

#include "figure_area/FigureColors.h"
#include "graph_common/KeypadKeys.h"
#include "ui_kit/ArrowGroup.h"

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

// The row presets of this window: wrapped texts, texts on a ground, the number entries,
// the action buttons, the result lists and the heads of the result columns.
using namespace kit;

Row<Label> text(Named<Label> n, Bounds b, const QString& caption, const QFont& font,
                const QColor& colour) {
    return label(n, b, caption).Font(font).FontColor(colour).WordWrap().Transparent().HandCursor();
}

Row<Label> plate(Named<Label> n, Bounds b, const QString& caption, const QFont& font,
                 const QColor& colour, const QColor& ground) {
    return label(n, b, caption).Font(font).FontColor(colour).Color(ground);
}

Row<Edit> entry(Named<Edit> n, Bounds b, const QFont& font, const QColor& colour) {
    return edit(n, b).Font(font).FontColor(colour).Hidden();
}

Row<PushButton> action(Named<PushButton> n, Bounds b, const QString& caption,
                       const QFont& font = bold(13), const QColor& colour = clPurple) {
    return button(n, b, caption).Font(font).FontColor(colour).Hidden();
}

Row<ListBox> list(Named<ListBox> n, Bounds b) {
    return listBox(n, b).FontColor(clPurple).Font(bold(13)).Hidden();
}

Row<Label> columnHead(Named<Label> n, Bounds b, const QString& caption,
                      const QColor& colour = clYellow) {
    return plate(n, b, caption, bold(13), colour, clGradientActiveCaption)
        .Align(Qt::AlignCenter)
        .WordWrap()
        .Hidden();
}

// A key of the keypad row, named for the screen reader where its caption says too little.
Row<SpeedButton> key(SpeedButton*& slot, const graph_common::KeypadKey& k, int left,
                     const QFont& font, const QColor& colour) {
    Row<SpeedButton> row = button<SpeedButton>(named(slot, k.name), {left, 8, 25, 25}, k.caption)
                               .Font(font)
                               .FontColor(colour);
    if (const char* spoken = graph_common::spokenKeyName(k.name))
        std::move(row).Speak(QString::fromUtf8(spoken));
    return row;
}

} // namespace

TForm1::TForm1() : kit::Form("Form1", QSize(1089, 854)) {
    setBorder(kit::Border::None);
    placeAt(134, 31);
    setColor(clBtnFace);
    setFont(bold(13));
    setFontColor(clPurple);
    createControls();

    kit::markUndoing(Button2);
    kit::markUndoing(Button8);
    kit::arrowGroupOf(Panel1);
    // The lesson's order: each prompt followed by the entry it opens, each step by the next.
    kit::tabChain({Label1, Edit1, Label2, Edit2, Label3, Edit3, Label4, Edit4});
    kit::tabChain({SpeedButton1, Label21, Label5, Edit5, Label6, Edit6, Button1, Label7, Edit7,
                   Button3, Button4, Button5, Button11, Label19, Button7, Button6, Button8});
}

void TForm1::createControls() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    // Painting order: the backdrop and the pictures first, markers and result texts above.
    buildControls(
        this, {
                  listBox(KIT_NAMED(ListBox9), {720, 504, 361, 345}).Color(clMenuBar).Frameless(),
                  picture(KIT_NAMED(Image1), {582, 3, 500, 500})
                      .Svg(":/figure_area/assets/axes.svg")
                      .Speak("Координатная плоскость"),
                  picture(KIT_NAMED(Image3), {582, 3, 500, 500})
                      .Svg(":/figure_area/assets/axes.svg")
                      .Hidden()
                      .Speak("Поле для рисования фигуры")
                      .Then([](Picture* p) { p->setMouseTracking(true); }) // moves unpressed too
                      .OnMouseDown(this, &TForm1::Image3MouseDown)
                      .OnMouseMove(this, &TForm1::Image3MouseMove)
                      .OnMouseUp(this, &TForm1::Image3MouseUp),
                  picture(KIT_NAMED(Image2), {588, 14, 489, 481})
                      .Svg(":/figure_area/assets/notation.svg")
                      .Stretch()
                      .Hidden()
                      .Speak("Таблица математических и компьютерных символов"),
                  shape(KIT_NAMED(Shape3), {778, 200, 105, 105}, ShapeKind::Circle)
                      .PenWidth(2)
                      .Hidden()
                      .Then([](Shape* s) { s->setBrushStyle(BrushStyle::Clear); }),

                  text(KIT_NAMED(Label1), {56, 120, 121, 32}, "Нажать для ввода первой функции",
                       bold(13, "Arial"), clBlue)
                      .Align(Qt::AlignCenter)
                      .OnClick(this, &TForm1::Label1Click),
                  text(KIT_NAMED(Label2), {320, 120, 121, 32}, "Нажать для ввода второй функции",
                       bold(13, "Arial"), clMaroon)
                      .Align(Qt::AlignCenter)
                      .Hidden()
                      .OnClick(this, &TForm1::Label2Click),
                  text(KIT_NAMED(Label3), {56, 168, 230, 32},
                       "Нажать для ввода начального значения аргумента функций", bold(13), clTeal)
                      .Align(right)
                      .Hidden()
                      .OnClick(this, &TForm1::Label3Click),
                  text(KIT_NAMED(Label4), {56, 214, 224, 32},
                       "Нажать для ввода конечного значения аргумента функций", bold(13), clTeal)
                      .Align(right)
                      .Hidden()
                      .OnClick(this, &TForm1::Label4Click),
                  text(KIT_NAMED(Label5), {88, 264, 195, 32},
                       "Нажать для ввода левого предела заливки", bold(13), clOlive)
                      .Align(right)
                      .Hidden()
                      .OnClick(this, &TForm1::Label5Click),
                  text(KIT_NAMED(Label6), {80, 312, 209, 41},
                       "Нажать для ввода правого предела заливки", bold(13), clOlive)
                      .Align(right)
                      .Hidden()
                      .OnClick(this, &TForm1::Label6Click),
                  text(KIT_NAMED(Label7), {168, 360, 116, 39},
                       "Нажать для ввода числа Монте-Карло не более 20000", bold(11), clNavy)
                      .Align(right)
                      .Hidden()
                      .OnClick(this, &TForm1::Label7Click),

                  entry(KIT_NAMED(Edit1), {200, 128, 105, 27}, bold(16, "Arial"), clBlue)
                      .Speak("Первая функция f1(x)")
                      .OnChange(this, &TForm1::Edit1Change),
                  entry(KIT_NAMED(Edit2), {464, 128, 97, 27}, bold(16, "Arial"), clMaroon)
                      .Speak("Вторая функция f2(x)")
                      .OnChange(this, &TForm1::Edit2Change),
                  entry(KIT_NAMED(Edit3), {304, 176, 73, 27}, bold(16, "Arial"), clBlue)
                      .Speak("Начальное значение аргумента")
                      .OnChange(this, &TForm1::Edit3Change),
                  entry(KIT_NAMED(Edit4), {304, 224, 73, 27}, bold(16, "Arial"), clBlue)
                      .Speak("Конечное значение аргумента")
                      .OnChange(this, &TForm1::Edit4Change),
                  entry(KIT_NAMED(Edit5), {304, 272, 73, 27}, bold(16, "Arial"), clPurple)
                      .Speak("Левый предел заливки")
                      .OnChange(this, &TForm1::Edit5Change),
                  entry(KIT_NAMED(Edit6), {304, 320, 73, 28}, bold(16), clNavy)
                      .Speak("Правый предел заливки")
                      .OnChange(this, &TForm1::Edit6Change),
                  entry(KIT_NAMED(Edit7), {304, 368, 73, 33}, bold(16, "Arial"), clNavy)
                      .Speak("Число точек Монте-Карло")
                      .OnChange(this, &TForm1::Edit7Change),

                  panel(KIT_NAMED(Panel1), {56, 8, 497, 49}, clMoneyGreen).Bevel(Bevel::Lowered),
              });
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
    buildControls(
        this,
        {
            comboBox(KIT_NAMED(Combobox1), {360, 18, 177, 28},
                     {"x", "sin(x)", "cos(x)", "tan(x)", "1/x", "ln(x)", "x*x", "x^n", "sqrt(x)",
                      "abs(x)", "окружность"})
                .Text("Список функций")
                .Font(bold(14))
                .Speak("Список функций")
                .Then([](ComboBox* box) {
                    // White on a flat highlight ground; the opened list dark on white.
                    box->setFlatColors(QColor(0, 120, 215), Qt::white, QColor(0, 84, 153));
                })
                .OnChange(this, &TForm1::Combobox1Change),

            button<SpeedButton>(KIT_NAMED(SpeedButton1), {384, 488, 193, 33}, "Построить графики ")
                .Font(bold(16, "Arial"))
                .FontColor(clNavy)
                .Hidden()
                .OnClick(this, &TForm1::SpeedButton1Click),
            action(KIT_NAMED(Button2), {384, 478, 193, 33}, "Удалить графики", bold(16, "Arial"),
                   clMaroon)
                .OnClick(this, &TForm1::Button2Click),
            action(KIT_NAMED(Button1), {392, 168, 193, 49}, "Выполнить заливку выделенной фигуры",
                   bold(13, "Arial"), clMaroon)
                .OnClick(this, &TForm1::Button1Click),
            action(KIT_NAMED(Button3), {392, 216, 193, 49}, "Вычислить площадь методом Монте-Карло")
                .OnClick(this, &TForm1::Button3Click),
            action(KIT_NAMED(Button4), {392, 272, 193, 49},
                   "Залить части фигуры различными цветами")
                .OnClick(this, &TForm1::Button4Click),
            action(KIT_NAMED(Button5), {392, 328, 193, 49},
                   "Вычислить площадь методом заливки(Mono)")
                .OnClick(this, &TForm1::Button5Click),
            action(KIT_NAMED(Button11), {392, 376, 193, 49},
                   "Вычислить площадь методом заливки(цвет)")
                .OnClick(this, &TForm1::Button11Click),
            action(KIT_NAMED(Button7), {392, 424, 193, 49}, "Нажать для рисования фигуры мышкой")
                .OnClick(this, &TForm1::Button7Click),
            action(KIT_NAMED(Button6), {192, 416, 177, 65},
                   "Вычислить площадь рисованной фигуры заливкой")
                .OnClick(this, &TForm1::Button6Click),
            action(KIT_NAMED(Button8), {424, 472, 137, 49}, "Удалить фигуру")
                .OnClick(this, &TForm1::Button8Click),
            button(KIT_NAMED(Button9), {64, 736, 113, 41}, "Выход из программы")
                .Font(bold(13))
                .FontColor(clPurple)
                .ExitControl()
                .OnClick(this, &TForm1::Button9Click),
        });
}

// The symbol table switches and the result columns: heads over lists.
void TForm1::buildResultColumns() {
    buildControls(
        this, {
                  plate(KIT_NAMED(Label11), {456, 64, 114, 52},
                        "Вывести таблицу математических и компьютерных символов", bold(11), clTeal,
                        clMoneyGreen)
                      .WordWrap()
                      .HandCursor()
                      .Hidden()
                      .OnClick(this, &TForm1::Label11Click),
                  plate(KIT_NAMED(Label12), {456, 64, 73, 48}, " Удалить таблицу символов",
                        bold(13), clRed, clMoneyGreen)
                      .WordWrap()
                      .HandCursor()
                      .Hidden()
                      .OnClick(this, &TForm1::Label12Click),

                  columnHead(KIT_NAMED(Label20), {8, 528, 105, 49}, "Число точек прямо- угольника"),
                  // Two column heads are also the keys tg and ctg of the second function.
                  columnHead(KIT_NAMED(Label14), {120, 528, 97, 48}, "Число точек фигуры")
                      .HandCursor()
                      .Speak("Число точек фигуры, клавиша tg")
                      .OnClick(this, &TForm1::Label14Click),
                  columnHead(KIT_NAMED(Label8), {224, 528, 161, 49}, "Площадь прямоугольника"),
                  columnHead(KIT_NAMED(Label15), {392, 528, 161, 48}, kMonteCarloAreaHead)
                      .HandCursor()
                      .Speak("Площадь фигуры методом Монте-Карло, клавиша ctg")
                      .OnClick(this, &TForm1::Label15Click),
                  columnHead(KIT_NAMED(Label9), {552, 528, 161, 49}, kFillAreaHead),
                  columnHead(KIT_NAMED(Label18), {392, 528, 161, 49},
                             "Площадь прямоугольника рисованной фигуры", clAqua),
                  columnHead(KIT_NAMED(Label17), {552, 528, 161, 48},
                             "Площадь рисованной фигуры заливкой", clAqua),
                  list(KIT_NAMED(ListBox8), {8, 576, 105, 153}).LabelledBy(Label20),
                  list(KIT_NAMED(ListBox2), {120, 576, 97, 153}).LabelledBy(Label14),
                  list(KIT_NAMED(ListBox4), {224, 576, 161, 153}).LabelledBy(Label8),
                  list(KIT_NAMED(ListBox3), {392, 576, 161, 153}).LabelledBy(Label15),
                  list(KIT_NAMED(ListBox5), {552, 576, 161, 153}).LabelledBy(Label9),
                  list(KIT_NAMED(ListBox6), {392, 576, 161, 153}).LabelledBy(Label18),
                  list(KIT_NAMED(ListBox7), {552, 576, 161, 153}).LabelledBy(Label17),
              });
}

// The boundary markers, the value tags and the intersection points.
void TForm1::buildMarkers() {
    buildControls(
        this,
        {
            shape(KIT_NAMED(Shape2), {1080, 36, 1, 433}).FontColor(clRed).Hidden(),
            shape(KIT_NAMED(Shape1), {826, 264, 10, 10}, ShapeKind::Circle)
                .Color(clRed)
                .FontColor(clRed)
                .Hidden()
                .Speak("Маркер границы фигуры")
                .Then([](Shape* s) { s->setCursor(Qt::SizeHorCursor); })
                .OnMouseDown(this, &TForm1::Shape1MouseDown)
                .OnMouseMove(this, &TForm1::Shape1MouseMove)
                .OnMouseUp(this, &TForm1::Shape1MouseUp),
            plate(KIT_NAMED(Label13), {584, 128, 10, 20}, "", bold(16), clMaroon, clActiveBorder)
                .AutoSize()
                .Hidden(),
            plate(KIT_NAMED(Label21), {584, 464, 87, 39}, "Показать координаты узловых точек",
                  bold(11), clPurple, clCream)
                .WordWrap()
                .HandCursor()
                .Hidden()
                .OnClick(this, &TForm1::Label21Click),
            plate(KIT_NAMED(Label19), {864, 468, 115, 32}, "Увеличить размер точек >", bold(13),
                  clPurple, clCream)
                .Align(Qt::AlignCenter)
                .WordWrap()
                .HandCursor()
                .Hidden()
                .OnClick(this, &TForm1::Label19Click),
            staticText(KIT_NAMED(StaticText1), {752, 552, 289, 33}, "Координаты точек пересечения")
                .Font(bold(15))
                .FontColor(clYellow)
                .Color(clGradientActiveCaption)
                .Align(Qt::AlignCenter)
                .Hidden(),
            list(KIT_NAMED(ListBox1), {752, 584, 289, 97}).LabelledBy(StaticText1),
        });
}

// The number keys of the graphing keypads, here in one row on Panel1.
void TForm1::buildKeypad() {
    const auto digits = graph_common::digitKeys();
    for (std::size_t k = 0; k < DigitKeys.size(); ++k)
        buildControls(
            Panel1,
            {key(DigitKeys[k], digits[k], 8 + 24 * static_cast<int>(k), bold(13, "Arial"), clPurple)
                 .OnClick([this](SpeedButton* b) { KeypadClick(b->caption(), true); })});
    buildControls(
        Panel1,
        {
            key(SpeedButton12, graph_common::kCommaKey, 248, bold(21, "Arial"), clPurple)
                .OnClick([this] { KeypadClick(",", false); }),
            key(SpeedButton23, graph_common::kMinusKey, 272, bold(19), clMaroon).OnClick([this] {
                KeypadClick("-", false);
            }),
        });
}

} // namespace figure_area
