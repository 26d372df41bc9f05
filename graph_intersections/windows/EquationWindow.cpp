// TForm1 (Form1): the controls of the equation window at their places, and the wiring of the
// handlers.
#include "graph_intersections/windows/EquationWindow.h"

#include "graph_common/Sampling.h"
#include "graph_common/windows/PlotClip.h"
#include "graph_intersections/logic/EquationKeys.h"
#include "runtime/NumberText.h"
#include "runtime/Round.h"
#include "ui_kit/ArrowGroup.h"

namespace graph_intersections {

using namespace kit::colors;

// Builds the equation window: preset functions give a control its font, colours and, for many, a
// hidden start, and the build methods hand lists of such rows to buildControls together with the
// window. The constructor runs those methods in painting order, connects the events to the handler
// methods, and fixes the keyboard order at the end, when the pointers it needs are set. Much of
// the window starts hidden and waits for a handler to show it. computeOrigin and clipToPlot tie
// the drawing to the plot picture's place, and must have run before samples are turned into
// pixels.
const QColor TForm1::kColourF1{0, 0, 255};
const QColor TForm1::kColourF2{128, 0, 0};
const QColor TForm1::kPointColour{255, 255, 0};

namespace {

// Shared by SpeedButton6 and SpeedButton4, which lie at the same place, so that swapping one for
// the other changes nothing the user can see.
const QString kSearchCaption = "Показать точки пересечения графиков и их координаты";
// The run of spaces leaves a gap for "f1=" and "f2=": Label29 and Label18 are separate red labels
// laid over this line at x = 272, while the line itself starts at x = 24. A change of font, of the
// spaces or of the words before them moves the gap away from those labels.
const QString kArgumentsLine = QString::fromUtf8("Ввод значений аргументов для функции             "
                                                 "                        в пределах от -5 до 5");

// The layouts' 13-pixel MS Sans Serif is a small bitmap face; its stand-in needs 10 pixels.
QFont bold(int px = 10, const char* family = "MS Sans Serif") {
    return kit::font(family, px, kit::Bold);
}

// The row presets of this window: its small bold captions and texts, the number entries,
// the lists and the action buttons, the formula rows, the table heads and the markers.
using namespace kit;

// Transparent, so the window's colour shows behind the caption. A label that needs its own fill is
// built on plainText instead.
Row<Label> text(Named<Label> n, Bounds b, const QString& caption, const QColor& fg) {
    return label(n, b, caption).Font(bold()).FontColor(fg).Transparent();
}

// The same preset as text but without Transparent: Label28 sets a maroon background of its own,
// and the yellow caption needs it to stand out.
Row<Label> plainText(Named<Label> n, Bounds b, const QString& caption, const QColor& fg) {
    return label(n, b, caption).Font(bold()).FontColor(fg);
}

Row<StaticText> panelText(Named<StaticText> n, Bounds b, const QString& caption, const QColor& fg) {
    return staticText(n, b, caption).Font(bold()).FontColor(fg);
}

// Place, width, colour and size vary, while the height of 27 is common to the equation, the bounds
// and the tolerance. An entry starts hidden, and the click handler of its prompt is what brings it
// up: Label8Click, for example, shows Edit4.
Row<Edit> entry(Named<Edit> n, int left, int top, int width, const QColor& fg, int px = 15) {
    return edit(n, {left, top, width, 27}).Font(bold(px, "Arial")).FontColor(fg).Hidden();
}

// A table of values, labelled by its head and named by what it holds.
Row<ListBox> table(Named<ListBox> n, Bounds b, const QColor& fg, StaticText*& head,
                   const QString& spoken) {
    // The head comes as a reference to the member pointer, not as its value, because the rows of a
    // list are made before buildControls receives them with the window. The spoken name is
    // captured by copy, since the Then step can run after this function has returned and its
    // parameters are gone.
    return listBox(n, b)
        .Font(kit::font("MS Sans Serif", 11))
        .FontColor(fg)
        .Hidden()
        .LabelledBy(head)
        .Then([spoken](ListBox* l) { speak(l, spoken); });
}

Row<SpeedButton> action(Named<SpeedButton> n, Bounds b, const QString& caption, const QColor& fg) {
    return button<SpeedButton>(n, b, caption).Font(bold(12, "Arial")).FontColor(fg).Hidden();
}

// Starts empty and hidden: a row has nothing to show or pick until a graph is stored in it. The
// money-green fill matches ListBox5, the backdrop the rows lie on.
Row<StaticText> formulaRow(Named<StaticText> n, Bounds b, const QColor& fg) {
    return panelText(n, b, {}, fg).Color(clMoneyGreen).HandCursor().Hidden();
}

Row<PushButton> deleteGraph(Named<PushButton> n, Bounds b) {
    return button(n, b, "Удалить график").Font(kit::font("MS Sans Serif", 11)).NoWrap().Hidden();
}

// A head spans 280 to 280 + 41 = 321 and the tables start at 320, so head and table touch with one
// pixel of overlap. Move the two together, or a gap opens between a column and its title.
Row<StaticText> head(Named<StaticText> n, int left, int width, const QColor& fg) {
    return panelText(n, {left, 280, width, 41}, {}, fg)
        .Sunken()
        .Align(Qt::AlignCenter)
        .WordWrap()
        .Hidden();
}

// Both markers start on the middle of the plot picture. Image1 is 500 by 500 at (570, 136), so its
// middle is (820, 386), and a 9-pixel circle placed at (816, 382) has its centre pixel exactly
// there. If the picture moves, these numbers have to follow.
Row<Shape> marker(Named<Shape> n, const QColor& colour) {
    return shape(n, {816, 382, 9, 9}, ShapeKind::Circle)
        .Color(colour)
        .FontColor(clYellow)
        .HandCursor()
        .Hidden();
}

graph_common::windows::Keypad::Look keypadLook() {
    return {
        Bevel::Lowered,
        "MS Sans Serif",
        36,
        {{clYellow, QColor(170, 215, 255)},
         {clRed, clYellow},
         {clBlue, clLime},
         {clRed, QColor(222, 222, 222)},
         {clBlack, clFuchsia},
         {clGreen, clSilver},
         {clMaroon, clSkyBlue},
         {clRed, clOlive},
         {clRed, clLime}},
        clBlack,
        clNavy,
    };
}

// The results under the tables and beside the plot's lower edge.
graph_common::windows::ResultsPanel::Look resultsLook() {
    // Filled by position, so the values must stay in the order in which Look declares its fields.
    // The empty braces and std::nullopt hold the place of settings this window leaves unset, and
    // dropping one would shift every value after it.
    return {
        {"Shape2", "Shape4", "StaticText15", "ListBox7", "StaticText20", "ListBox8", "Label11",
         "Label3", "StaticText19", "Label6", "Label4"},
        146,
        385,
        {{10, 648, 383, 17}, "Значение координат (x) и (y) основних точек пересечения"},
        {{392, 647, 177, 23}, "Корни уравнения"},
        {{576, 608, 200, 16}, "Количество точек пересичения"},
        {{776, 575, 22, 25}, "<"},
        {{792, 575, 49, 25}, "Размер точек"},
        {{840, 575, 22, 25}, ">"},
        {8, 664, 385, 121},
        {392, 664, 177, 121},
        bold(),
        bold(13, "Arial"),
        bold(),
        bold(),
        kit::font("Arial", 24),
        bold(8),
        {},
        Qt::AlignHCenter | Qt::AlignTop,
        "Координаты точек пересечения",
        std::nullopt,
        true,
        true,
        true,
    };
}

} // namespace

// The order of the build calls is the order in which controls come to lie over each other: the
// plot and the backdrop list first, then the formula rows and delete buttons on top of that list,
// and the graph markers after the results. The sample vectors get their full size here, so a valid
// sample index never depends on how much has been tabulated.
TForm1::TForm1()
    : kit::Form("Form1", QSize(1077, 854)), SampleX1(graph_common::kMaxSamples + 2),
      SampleF1(graph_common::kMaxSamples + 2), SampleX2(graph_common::kMaxSamples + 2),
      SampleF2(graph_common::kMaxSamples + 2) {
    setBorder(kit::Border::None);
    placeAt(186, 110);
    setColor(clSkyBlue);
    setFont(kit::font("MS Sans Serif", 13));

    using namespace kit;

    // ListBox5 starts above the window's top edge, at -16, and ends at -16 + 153 = 137, while the
    // picture starts at 136. The one row they share is the reason clipToPlot cuts this list out of
    // the drawing area.
    buildControls(this, {
                            // The plot area, and above it the backdrop of the formula rows.
                            picture(KIT_NAMED(Image1), {570, 136, 500, 500})
                                .Svg(":/graph_intersections/assets/plot.svg")
                                .Stretch()
                                .Speak("Координатная плоскость"),
                            listBox(KIT_NAMED(ListBox5), {560, -16, 513, 153})
                                .Color(clMoneyGreen)
                                .Frameless()
                                .Font(kit::font("MS Sans Serif", 11))
                                .NoFocus() // a backdrop, nothing to read
                                .Speak("Формулы построенных графиков"),
                        });
    // Has to follow the creation of ListBox5, or the backdrop would cover the rows.
    buildFormulaRows();
    // The delete buttons of the picked rows.
    buildControls(this, {
                            deleteGraph(KIT_NAMED(Button1), {668, 8, 105, 25})
                                .Speak("Удалить график f1")
                                .OnClick(this, &TForm1::Button1Click),
                            deleteGraph(KIT_NAMED(Button2), {912, 8, 105, 25})
                                .Speak("Удалить график f2")
                                .OnClick(this, &TForm1::Button2Click),
                        });
    ListBox5->addLine(QString(26, ' '));
    // The keypad, disabled until an equation is asked for, and the equation entry.
    keypad_.build(
        this, KIT_NAMED(Panel1), equationKeys(), keypadLook(),
        [this](const graph_common::KeypadEntry& k) { KeyClick(k.key.appends, k.numberKey); });
    Panel1->SetEnabled(false);
    buildEquationEntry();
    // The equation is typed on the keypad, at a panel too: it gets no number pad.
    kit::useOwnKeypad(Edit3);
    buildIntervals();
    buildTables();
    buildSearch();
    // Comes after the tables and the search controls but before the stored graphs, so the markers
    // are created later than the results controls near the plot's lower edge.
    results_.build(resultsLook());
    buildStoredGraphs();
    // Must stay last: it uses the pointers of the buttons, rows, prompts and entries, the keys of
    // the keypad and the arrows of the results panel, which the steps above create.
    arrangeKeyboard();
}

// The formula rows of the first five stored graphs, f1 and f2 side by side; a click picks
// the graph.
void TForm1::buildFormulaRows() {
    struct Place {
        const char *f1, *f2;
        int left1, left2;
    };
    // The rows are kept in arrays, so their object names can't come from the member names as with
    // KIT_NAMED and are listed here. Odd numbers belong to f1 and even ones to f2. The left edges
    // differ by a pixel or two from row to row and are kept as given.
    static const Place places[] = {{"StaticText5", "StaticText6", 574, 822},
                                   {"StaticText7", "StaticText8", 575, 823},
                                   {"StaticText9", "StaticText10", 574, 824},
                                   {"StaticText11", "StaticText12", 575, 822},
                                   {"StaticText13", "StaticText14", 574, 823}};
    // Rows are 20 high at a pitch of 24: k = 0 gives top 8, and k = 4 gives 8 + 96 = 104, ending
    // at 124 and so still on the backdrop, which ends at 137. A sixth row would start at 128 and
    // run over the plot.
    for (int k = 0; k < 5; ++k) {
        const Place& p = places[k];
        const int top = 8 + 24 * k;
        // The click handlers count graphs from 1 and the arrays from 0, so the row at index 2
        // calls RowF1Click(3). k is captured by value because the handler outlives the loop.
        kit::buildControls(
            this, {formulaRow(kit::named(RowsF1[k], p.f1), {p.left1, top, 92, 20}, clBlue)
                       .OnClick([this, k] { RowF1Click(k + 1); }),
                   formulaRow(kit::named(RowsF2[k], p.f2), {p.left2, top, 88, 20}, clMaroon)
                       .OnClick([this, k] { RowF2Click(k + 1); })});
    }
}

// The undoing steps, the keyboard's stops and the lesson's Tab order.
void TForm1::arrangeKeyboard() {
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button2, StaticText16})
        kit::markUndoing(w);
    // One Tab stop each: the keypad, the formula rows (the point size arrows are one too).
    kit::arrowGroupOf(Panel1);
    // Listed row by row, f1 before f2, so stepping through the group goes across a pair before it
    // goes down to the next one.
    kit::arrowGroup({RowsF1[0], RowsF2[0], RowsF1[1], RowsF2[1], RowsF1[2], RowsF2[2], RowsF1[3],
                     RowsF2[3], RowsF1[4], RowsF2[4]});
    // The lesson's order: the equation with its keypad, each bound prompt followed by its entry,
    // then the steps.
    QList<QWidget*> order{Label7, Edit3};
    // The keys follow Edit3 directly, so the keyboard goes from the equation to the keypad that
    // types it, and only then on to Label28, the step forward.
    order << keypad_.keys();
    order << QList<QWidget*>{Label28,      Label1,       Edit1,        Label2,
                             Edit2,        Label21,      Edit6,        Label22,
                             Edit7,        SpeedButton2, SpeedButton1, SpeedButton6,
                             SpeedButton4, StaticText17, Label8,       Edit4};
    order << results_.smaller() << results_.bigger();
    // The chain is set once and includes controls that are still hidden, so showing one later
    // doesn't disturb the order. A new prompt or entry has to be added to the list above to get
    // its place among the steps.
    kit::tabChain(order);
}

// The equation entry beside the keypad.
void TForm1::buildEquationEntry() {
    using namespace kit;
    // Of these three only Label7 is visible at the start; the entry and the "Далее >>" label wait
    // for their handlers. Label28 is a plain label used as a button, which is why it brings its
    // own fill and alignment.
    buildControls(this, {
                            text(KIT_NAMED(Label7), {8, 112, 295, 16},
                                 "Нажать для ввода/удаления уравнения", clBlue)
                                .HandCursor()
                                .OnClick(this, &TForm1::Label7Click),
                            entry(KIT_NAMED(Edit3), 304, 104, 172, clMaroon, 16)
                                .Speak("Уравнение f1(x)=f2(x)")
                                .OnChange(this, &TForm1::Edit3Change),
                            plainText(KIT_NAMED(Label28), {484, 104, 70, 19}, "Далее >>", clYellow)
                                .Color(clMaroon)
                                .Align(Qt::AlignCenter)
                                .Hidden()
                                .OnClick(this, &TForm1::Label28Click),
                        });
}

// The four interval bounds and their entries.
void TForm1::buildIntervals() {
    using namespace kit;
    // A prompt that is clicked to enter a bound.
    const auto prompt = [](Named<Label> n, Bounds b, const QString& caption, const QColor& fg,
                           const QString& spoken) {
        // The visible captions don't say which function they belong to; colour and place do, blue
        // above for f1 and maroon below for f2. The spoken text names the function, so the prompts
        // can be told apart without seeing them.
        return text(n, b, caption, fg).AutoSize().Hidden().HandCursor().Speak(spoken);
    };
    // Two blocks of the same make, the second 56 pixels below the first: captions at 136 and 192,
    // prompts at 168 and 224, entries at 160 and 216. Label29 and Label18 come after the long
    // lines they lie on, so they are painted over them. Edit1 and Edit2 hold the bounds of f1,
    // Edit6 and Edit7 those of f2, the pairing that editOfMode relies on.
    buildControls(
        this, {
                  text(KIT_NAMED(Label24), {24, 136, 516, 13}, kArgumentsLine, clBlue).Hidden(),
                  text(KIT_NAMED(Label29), {272, 136, 120, 13}, "f1=", clRed).AutoSize().Hidden(),
                  prompt(KIT_NAMED(Label1), {32, 168, 180, 13}, "Нажать для нач.значения арг.",
                         clBlue, "Нажать для ввода начального значения аргумента f1")
                      .OnClick(this, &TForm1::Label1Click),
                  entry(KIT_NAMED(Edit1), 224, 160, 57, clBlue)
                      .Speak("Начальное значение аргумента f1")
                      .OnChange(this, &TForm1::Edit1Change),
                  prompt(KIT_NAMED(Label2), {284, 168, 180, 13}, "Нажать для кон. значения арг. ",
                         clBlue, "Нажать для ввода конечного значения аргумента f1")
                      .OnClick(this, &TForm1::Label2Click),
                  entry(KIT_NAMED(Edit2), 472, 160, 57, clBlue)
                      .Speak("Конечное значение аргумента f1")
                      .OnChange(this, &TForm1::Edit2Change),
                  text(KIT_NAMED(Label5), {24, 192, 516, 13}, kArgumentsLine, clMaroon).Hidden(),
                  text(KIT_NAMED(Label18), {272, 192, 120, 13}, "f2=", clRed).AutoSize().Hidden(),
                  prompt(KIT_NAMED(Label21), {32, 224, 180, 13}, "Нажать для нач. значения арг.",
                         clMaroon, "Нажать для ввода начального значения аргумента f2")
                      .OnClick(this, &TForm1::Label21Click),
                  entry(KIT_NAMED(Edit6), 216, 216, 57, clMaroon)
                      .Speak("Начальное значение аргумента f2")
                      .OnChange(this, &TForm1::Edit6Change),
                  prompt(KIT_NAMED(Label22), {280, 224, 180, 13}, "Нажать для кон. значения арг.",
                         clMaroon, "Нажать для ввода конечного значения аргумента f2")
                      .OnClick(this, &TForm1::Label22Click),
                  entry(KIT_NAMED(Edit7), 472, 216, 57, clMaroon)
                      .Speak("Конечное значение аргумента f2")
                      .OnChange(this, &TForm1::Edit7Change),
              });
}

// The tables of values and the button that fills them.
void TForm1::buildTables() {
    using namespace kit;
    // Label10 isn't hidden, but its empty caption shows nothing until a tabulation writes the
    // number of samples into it; Label23 does the same for the second function and does start
    // hidden. StaticText18 is the progress and waiting box. Its left edge of 130 is its resting
    // place, to which SpeedButton1Click returns it after plotting.
    buildControls(
        this,
        {
            text(KIT_NAMED(Label10), {12, 260, 270, 13}, {}, clBlue).AutoSize(),
            text(KIT_NAMED(Label23), {294, 260, 270, 13}, {}, clMaroon).AutoSize().Hidden(),
            head(KIT_NAMED(StaticText1), 8, 130, clTeal),
            head(KIT_NAMED(StaticText2), 149, 130, clTeal),
            head(KIT_NAMED(StaticText3), 288, 130, clFuchsia),
            head(KIT_NAMED(StaticText4), 433, 128, clFuchsia),
            table(KIT_NAMED(ListBox1), {8, 320, 129, 177}, clBlue, StaticText1,
                  "Значения аргумента x1 первой функции"),
            table(KIT_NAMED(ListBox2), {148, 320, 130, 177}, clBlue, StaticText2,
                  "Значения y1 первой функции"),
            table(KIT_NAMED(ListBox3), {288, 320, 129, 177}, clMaroon, StaticText3,
                  "Значения аргумента x2 второй функции"),
            table(KIT_NAMED(ListBox4), {432, 320, 130, 177}, clMaroon, StaticText4,
                  "Значения y2 второй функции"),
            action(KIT_NAMED(SpeedButton2), {10, 520, 183, 25}, "Вывести таблицы значений", clGreen)
                .OnClick(this, &TForm1::SpeedButton2Click),
            panelText(KIT_NAMED(StaticText18), {130, 550, 63, 26}, {}, clMaroon)
                .Color(clYellow)
                .Align(Qt::AlignCenter)
                .Hidden(),
        });
}

// Plotting, the searches and the tolerance.
void TForm1::buildSearch() {
    using namespace kit;
    // SpeedButton6 and SpeedButton4 share one place and caption, so the handlers must show only
    // one of them at a time. The first searches with the built-in tolerance of 0.002 and merges
    // near samples; the second takes the tolerance from Edit4. The range named in Label8's caption
    // is the one SpeedButton4Click checks, so change both together.
    buildControls(
        this,
        {
            action(KIT_NAMED(SpeedButton1), {196, 520, 189, 25}, "Построить графики функций",
                   clGreen)
                .OnClick(this, &TForm1::SpeedButton1Click),
            action(KIT_NAMED(SpeedButton6), {48, 600, 393, 33}, kSearchCaption, clTeal)
                .OnClick(this, &TForm1::SpeedButton6Click),
            action(KIT_NAMED(SpeedButton4), {48, 600, 393, 33}, kSearchCaption, clTeal)
                .OnClick(this, &TForm1::SpeedButton4Click),
            panelText(KIT_NAMED(StaticText17), {392, 520, 177, 25}, "Изменить погрешность", clTeal)
                .Sunken()
                .Align(Qt::AlignCenter)
                .Hidden()
                .HandCursor()
                .OnClick(this, &TForm1::StaticText17Click),
            text(KIT_NAMED(Label8), {20, 576, 334, 16},
                 "Нажать для ввода погрешности   от  0 до 0,08", clGreen)
                .Hidden()
                .HandCursor()
                .OnClick(this, &TForm1::Label8Click),
            entry(KIT_NAMED(Edit4), 360, 570, 81, clBlue)
                .Speak("Погрешность")
                .OnChange(this, &TForm1::Edit4Change),
        });
}

// Stored graphs: markers, the clear-all text and the hidden number stores; the way out.
void TForm1::buildStoredGraphs() {
    using namespace kit;
    // A marker moves its graph with the left button.
    const auto markerRow = [this](Named<Shape> n, int side, const QColor& colour) {
        // One set of handlers serves both markers; side, 1 or 2, is captured by value and tells
        // them which graph is meant.
        return marker(n, colour)
            .OnMouseDown([this, side](MouseButton b, int x, int y) {
                // Other buttons must not start a drag: Shape5 also answers a context menu request,
                // which would otherwise begin with a move of the graph.
                if (b == MouseButton::Left) MarkerMouseDown(side, x, y);
            })
            .OnMouseMove([this, side](int x, int y) { MarkerMouseMove(side, x, y); })
            .OnMouseUp([this, side](MouseButton b, int, int) {
                // Filtered like the press, so letting go of another button during a drag doesn't
                // end it. The move event in between carries no button at all.
                if (b == MouseButton::Left) MarkerMouseUp(side);
            });
    };
    // Label12, Label25 and Label26 are never meant to be seen; their captions hold numbers as
    // text. They start at "0" and not empty, so that readInt finds a number in them from the
    // beginning.
    buildControls(
        this,
        {
            markerRow(KIT_NAMED(Shape5), 1, kColourF1)
                .Speak("Маркер графика f1")
                .OnContextPopup(this, &TForm1::Shape5ContextPopup),
            markerRow(KIT_NAMED(Shape3), 2, kColourF2).Speak("Маркер графика f2"),
            panelText(KIT_NAMED(StaticText16), {752, 648, 143, 23}, "Удалить графики", clMaroon)
                .Font(bold(13, "Arial"))
                .Align(Qt::AlignCenter)
                .HandCursor()
                .Hidden()
                .OnClick(this, &TForm1::StaticText16Click),
            text(KIT_NAMED(Label12), {550, 820, 40, 13}, "0", clGreen).AutoSize().Hidden(),
            text(KIT_NAMED(Label25), {0, 0, 40, 13}, "0", clBlack).Hidden(),
            text(KIT_NAMED(Label26), {0, 0, 40, 13}, "0", clBlack).Hidden(),

            button(KIT_NAMED(Button3), {744, 680, 161, 25}, "ВЫХОД ИЗ ПРОГРАММЫ")
                .Font(bold(12, "Arial"))
                .FontColor(clMaroon)
                .NoWrap()
                .ExitControl()
                .OnClick(this, &TForm1::Button3Click),
        });
}

// Takes the origin from the picture's present bounds, so pixels computed through plot() fit the
// picture where it is now. Until the first call plot() hands out an origin of (0, 0), which is why
// the plotting and search handlers call this before they draw. It renews the clip as well, since
// that depends on the same bounds.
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
    using graph_common::windows::boundsOf, graph_common::windows::uncovered;
    // The result depends on which of the panel's controls are shown at this moment, so a clip goes
    // stale when one appears or disappears. That is why redrawBothGraphs, drawPoints and plotGraph
    // each set it again before their first pixel.
    canvas().setClip(uncovered(results_.outsideShown(boundsOf(Image1)), {ListBox5}));
}

// The caption itself is the stored value, so pass only labels whose text is a plain whole number.
int TForm1::readInt(kit::Label* l) const {
    return runtime::StrToInt(l->caption().toStdString());
}

} // namespace graph_intersections
