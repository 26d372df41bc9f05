// TForm1 (Form1): the window built from its rows and parts, in painting order, and the
// keyboard's roads through the lesson.
#include "figure_area/windows/AreaWindow.h"

#include "figure_area/FigureColors.h"
#include "figure_area/windows/AreaLook.h"

namespace figure_area {

using namespace kit;
using namespace kit::colors;
using figure_area::colors::clMenuBar;

// The window has no border and a fixed size, and the rows are placed by absolute coordinates
// inside its 1089 by 854 pixels. A control that is moved or enlarged has to be checked by hand
// against its neighbours.
TForm1::TForm1() : kit::Form("Form1", QSize(1089, 854)) {
    setBorder(kit::Border::None);
    placeAt(134, 31);
    setColor(clBtnFace);
    setFont(bold(13));
    setFontColor(clPurple);
    // Has to come before the calls below, which are handed pointers to controls created here.
    createControls();

    kit::markUndoing(Button2);
    kit::markUndoing(drawn_.Button8);
    // The lesson's order: each prompt followed by the entry it opens, each step by the next.
    kit::tabChain({function1_.prompt(), function1_.edit(), function2_.prompt(), function2_.edit(),
                   argStart_.prompt(), argStart_.edit(), argEnd_.prompt(), argEnd_.edit()});
    // The order follows the way the steps unlock each other: Button1 leads to the Monte Carlo
    // count, whose prompt it shows, and Button5 stands before Button11, which its run brings up. A
    // new step needs its place here as well as its row.
    kit::tabChain({SpeedButton1, Label21, filling_.left.prompt(), filling_.left.edit(),
                   filling_.right.prompt(), filling_.right.edit(), filling_.Button1,
                   monteCarlo_.count.prompt(), monteCarlo_.count.edit(), monteCarlo_.Button3,
                   filling_.Button4, filling_.Button5, filling_.Button11, monteCarlo_.Label19,
                   drawn_.Button7, drawn_.Button6, drawn_.Button8});
}

// Painting order: the backdrop and the pictures first, the steps above them, the markers and
// result texts on top.
void TForm1::createControls() {
    // The axes come first because later controls lie on them: Label21, for one, starts at 584,
    // 464, inside the axes picture. The entry rows are handed keypad_ before its own build runs;
    // the filling part is built after it.
    buildAxes();
    buildEntries();
    keypad_.build(this);
    buildActions();
    filling_.build();
    monteCarlo_.build();
    drawn_.build();
    // Label11 and Label12 share the corner 456, 64, one offering the table of symbols and the
    // other its removal. Both start hidden, and they are meant to be seen in turn, since together
    // they would overlap.
    buildControls(this, {
                            button(KIT_NAMED(Button9), {64, 736, 113, 41}, "Выход из программы")
                                .Font(bold(13))
                                .FontColor(clPurple)
                                .ExitControl()
                                .OnClick(this, &TForm1::Button9Click),
                            plate(KIT_NAMED(Label11), {456, 64, 114, 52},
                                  "Вывести таблицу математических и компьютерных символов",
                                  bold(11), clTeal, clMoneyGreen)
                                .WordWrap()
                                .HandCursor()
                                .Hidden()
                                .OnClick(this, &TForm1::Label11Click),
                            plate(KIT_NAMED(Label12), {456, 64, 73, 48},
                                  " Удалить таблицу символов", bold(13), clRed, clMoneyGreen)
                                .WordWrap()
                                .HandCursor()
                                .Hidden()
                                .OnClick(this, &TForm1::Label12Click),
                        });
    columns_.build(this, keypad_);
    marker_.build();
    buildCrossings();
    // Runs last because all five controls must exist by now. Disabling does not hide them: the
    // list of functions and the keypad's keys have to be enabled before the pupil can use them.
    // The list type is spelled out because the pointers have different types, from which a bare
    // braced list could not deduce one.
    for (Control* c :
         std::initializer_list<Control*>{ListBox9, Image1, Shape3, keypad_.keys(), Combobox1})
        c->SetEnabled(false);
}

// The ground of the results, the axes, the drawing field and the table of symbols.
void TForm1::buildAxes() {
    // ListBox9 serves as a ground: the heading and list of the crossings are later placed inside
    // its area, so it has to be built before them.
    buildControls(
        this, {
                  listBox(KIT_NAMED(ListBox9), {720, 504, 361, 345}).Color(clMenuBar).Frameless(),
                  picture(KIT_NAMED(Image1), {582, 3, 500, 500})
                      .Svg(":/figure_area/assets/axes.svg")
                      .Speak("Координатная плоскость"),
              });
    // Built between the two groups so that the drawing field comes after the axes and before the
    // table of symbols and the circle in painting order.
    drawn_.buildField();
    // The circle is centred on the axes picture to within two pixels: its middle is at 830.5,
    // 252.5 and the picture's at 832, 253. Its brush is cleared so that the axes show through it.
    buildControls(this, {
                            picture(KIT_NAMED(Image2), {588, 14, 489, 481})
                                .Svg(":/figure_area/assets/notation.svg")
                                .Stretch()
                                .Hidden()
                                .Speak("Таблица математических и компьютерных символов"),
                            shape(KIT_NAMED(Shape3), {778, 200, 105, 105}, ShapeKind::Circle)
                                .PenWidth(2)
                                .Hidden()
                                .Then([](Shape* s) { s->setBrushStyle(BrushStyle::Clear); }),
                        });
}

// The two functions and the argument range, each typed after its prompt.
void TForm1::buildEntries() {
    // Brings the captions of the two range prompts up to their edits: Label3 ends at 286 and
    // Label4 at 280, and both edits start at 304.
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Label1 is the one prompt not hidden here, so the lesson begins with the first function. The
    // other three wait for their turn. Each prompt and its entry come from the same member, which
    // is how a click on the one can open the other.
    buildControls(this,
                  {
                      function1_
                          .promptRow("Label1", {56, 120, 121, 32},
                                     "Нажать для ввода первой функции", bold(13, "Arial"), clBlue)
                          .Align(Qt::AlignCenter)
                          .OnClick(this, &TForm1::Label1Click),
                      function1_
                          .entryRow("Edit1", {200, 128, 105, 27}, bold(16, "Arial"), clBlue,
                                    "Первая функция f1(x)", keypad_)
                          .OnChange(this, &TForm1::Edit1Change),
                      function2_
                          .promptRow("Label2", {320, 120, 121, 32},
                                     "Нажать для ввода второй функции", bold(13, "Arial"), clMaroon)
                          .Align(Qt::AlignCenter)
                          .Hidden()
                          .OnClick(this, &TForm1::Label2Click),
                      function2_
                          .entryRow("Edit2", {464, 128, 97, 27}, bold(16, "Arial"), clMaroon,
                                    "Вторая функция f2(x)", keypad_)
                          .OnChange(this, &TForm1::Edit2Change),
                      argStart_
                          .promptRow("Label3", {56, 168, 230, 32},
                                     "Нажать для ввода начального значения аргумента функций",
                                     bold(13), clTeal)
                          .Align(right)
                          .Hidden()
                          .OnClick(this, &TForm1::Label3Click),
                      argStart_
                          .entryRow("Edit3", {304, 176, 73, 27}, bold(16, "Arial"), clBlue,
                                    "Начальное значение аргумента", keypad_)
                          .OnChange(this, &TForm1::Edit3Change),
                      argEnd_
                          .promptRow("Label4", {56, 214, 224, 32},
                                     "Нажать для ввода конечного значения аргумента функций",
                                     bold(13), clTeal)
                          .Align(right)
                          .Hidden()
                          .OnClick(this, &TForm1::Label4Click),
                      argEnd_
                          .entryRow("Edit4", {304, 224, 73, 27}, bold(16, "Arial"), clBlue,
                                    "Конечное значение аргумента", keypad_)
                          .OnChange(this, &TForm1::Edit4Change),
                  });
    // The two functions are typed on the keypad, at a panel too: they get no number pad.
    kit::useOwnKeypad(function1_.edit());
    kit::useOwnKeypad(function2_.edit());
}

// The list of functions, plotting and deleting the graphs.
void TForm1::buildActions() {
    // The two graph buttons overlap, in rows 488 to 521 and 478 to 511 of the same columns, so one
    // should be hidden while the other is shown. SpeedButton1 sets its font, colour and hidden
    // state itself because action() makes a row for a PushButton. The text shown in the closed
    // list of functions is a title and not one of its items.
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
        });
}

// The way to the crossings and their list.
void TForm1::buildCrossings() {
    // All three controls start hidden. The heading and the list share the left edge 752 and the
    // width 289, and the heading's bottom at 585 meets the list's top at 584, so they read as one
    // panel; move or resize them together.
    buildControls(
        this,
        {
            plate(KIT_NAMED(Label21), {584, 464, 87, 39}, "Показать координаты узловых точек",
                  bold(11), clPurple, clCream)
                .WordWrap()
                .HandCursor()
                .Hidden()
                .OnClick(this, &TForm1::Label21Click),
            staticText(KIT_NAMED(StaticText1), {752, 552, 289, 33}, "Координаты точек пересечения")
                .Font(bold(15))
                .FontColor(clYellow)
                .Color(clGradientActiveCaption)
                .Align(Qt::AlignCenter)
                .Hidden(),
            resultList(KIT_NAMED(ListBox1), {752, 584, 289, 97}).LabelledBy(StaticText1),
        });
}

} // namespace figure_area
