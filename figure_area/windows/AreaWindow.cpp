// TForm1 (Form1): the window's controls at their places and in their looks, and the wiring of the
// handlers.
#include "figure_area/windows/AreaWindow.h"

#include "figure_area/FigureColors.h"
#include "graph_common/KeypadKeys.h"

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

kit::Label* label(QWidget* parent, const QString& name, QRect r, const QString& caption,
                  const QFont& font, const QColor& colour) {
    auto* l = new kit::Label(parent, name, r.left(), r.top(), r.width(), r.height(), caption);
    l->setLabelFont(font);
    l->setFontColor(colour);
    l->setWordWrap(true);
    l->setTransparent(true);
    return l;
}

// A label on a coloured ground.
kit::Label* plate(QWidget* parent, const QString& name, QRect r, const QString& caption,
                  const QFont& font, const QColor& colour, const QColor& ground) {
    kit::Label* l = label(parent, name, r, caption, font, colour);
    l->setTransparent(false);
    l->setColor(ground);
    return l;
}

kit::Edit* edit(QWidget* parent, const QString& name, QRect r, const QFont& font,
                const QColor& colour) {
    auto* e = new kit::Edit(parent, name, r.left(), r.top(), r.width(), r.height());
    e->setFont(font);
    e->setFontColor(colour);
    e->Hide();
    return e;
}

kit::PushButton* button(QWidget* parent, const QString& name, QRect r, const QString& caption,
                        const QFont& font = bold(13), const QColor& colour = clPurple) {
    auto* b = new kit::PushButton(parent, name, r.left(), r.top(), r.width(), r.height(), caption);
    b->setButtonFont(font);
    b->setFontColor(colour);
    b->Hide();
    return b;
}

kit::ListBox* list(QWidget* parent, const QString& name, QRect r) {
    auto* l = new kit::ListBox(parent, name, r.left(), r.top(), r.width(), r.height());
    l->setFont(bold(13));
    l->setFontColor(clPurple);
    l->Hide();
    return l;
}

// The heads of the result columns share one look.
kit::Label* columnHead(QWidget* parent, const QString& name, QRect r, const QString& caption,
                       const QColor& colour = clYellow) {
    kit::Label* l = plate(parent, name, r, caption, bold(13), colour, clGradientActiveCaption);
    l->setAlignment(Qt::AlignCenter);
    l->Hide();
    return l;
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
    kit::nameControls(this, {{"Image3", "Поле для рисования фигуры"},
                             {"Shape1", "Маркер границы фигуры"}});
    kit::setExitControl(Button9);
}

void TForm1::createControls() {
    // Painting order: the backdrop and the pictures first, markers and result texts above.
    ListBox9 = new kit::ListBox(this, "ListBox9", 720, 504, 361, 345);
    ListBox9->setColor(clMenuBar);
    ListBox9->setFrameShape(QFrame::NoFrame);
    ListBox9->SetEnabled(false);

    Image1 = new kit::Picture(this, "Image1", 582, 3, 500, 500);
    Image1->loadSvg(":/figure_area/assets/axes.svg");
    Image1->SetEnabled(false);
    Image3 = new kit::Picture(this, "Image3", 582, 3, 500, 500);
    Image3->loadSvg(":/figure_area/assets/axes.svg");
    Image3->setMouseTracking(true); // moves without a pressed button are recorded too
    Image3->Hide();
    Image2 = new kit::Picture(this, "Image2", 588, 14, 489, 481);
    Image2->setStretch(true);
    Image2->loadSvg(":/figure_area/assets/notation.svg");
    Image2->Hide();

    Shape3 = new kit::Shape(this, "Shape3", 778, 200, 105, 105, kit::ShapeKind::Circle);
    Shape3->setPenWidth(2);
    Shape3->setBrushStyle(kit::BrushStyle::Clear);
    Shape3->SetEnabled(false);
    Shape3->Hide();

    Label1 = label(this, "Label1", {56, 120, 121, 32}, "Нажать для ввода первой функции",
                   bold(13, "Arial"), clBlue);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->SetHandCursor(true);
    Label2 = label(this, "Label2", {320, 120, 121, 32}, "Нажать для ввода второй функции",
                   bold(13, "Arial"), clMaroon);
    Label2->setAlignment(Qt::AlignCenter);
    Label3 = label(this, "Label3", {56, 168, 230, 32},
                   "Нажать для ввода начального значения аргумента функций", bold(13), clTeal);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4 = label(this, "Label4", {56, 214, 224, 32},
                   "Нажать для ввода конечного значения аргумента функций", bold(13), clTeal);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label5 = label(this, "Label5", {88, 264, 195, 32}, "Нажать для ввода левого предела заливки",
                   bold(13), clOlive);
    Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label6 = label(this, "Label6", {80, 312, 209, 41}, "Нажать для ввода правого предела заливки",
                   bold(13), clOlive);
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label7 = label(this, "Label7", {168, 360, 116, 39},
                   "Нажать для ввода числа Монте-Карло не более 20000", bold(11), clNavy);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (kit::Label* l : {Label1, Label2, Label3, Label4, Label5, Label6, Label7}) {
        l->SetHandCursor(true);
        if (l != Label1) l->Hide();
    }

    Edit1 = edit(this, "Edit1", {200, 128, 105, 27}, bold(16, "Arial"), clBlue);
    Edit2 = edit(this, "Edit2", {464, 128, 97, 27}, bold(16, "Arial"), clMaroon);
    Edit3 = edit(this, "Edit3", {304, 176, 73, 27}, bold(16, "Arial"), clBlue);
    Edit4 = edit(this, "Edit4", {304, 224, 73, 27}, bold(16, "Arial"), clBlue);
    Edit5 = edit(this, "Edit5", {304, 272, 73, 27}, bold(16, "Arial"), clPurple);
    Edit6 = edit(this, "Edit6", {304, 320, 73, 28}, bold(16), clNavy);
    Edit7 = edit(this, "Edit7", {304, 368, 73, 33}, bold(16, "Arial"), clNavy);

    Panel1 = new kit::Panel(this, "Panel1", 56, 8, 497, 49);
    Panel1->setColor(clMoneyGreen);
    Panel1->setBevel(kit::Bevel::Lowered);
    // The number keys of the graphing keypads, here in one row.
    const auto digits = graph_common::digitKeys();
    for (std::size_t k = 0; k < DigitKeys.size(); ++k) {
        const graph_common::KeypadKey& key = digits[k];
        DigitKeys[k] = new kit::SpeedButton(Panel1, key.name, 8 + 24 * static_cast<int>(k), 8, 25,
                                            25, key.caption);
        DigitKeys[k]->setButtonFont(bold(13, "Arial"));
        DigitKeys[k]->setFontColor(clPurple);
    }
    SpeedButton12 = new kit::SpeedButton(Panel1, graph_common::kCommaKey.name, 248, 8, 25, 25,
                                         graph_common::kCommaKey.caption);
    SpeedButton12->setButtonFont(bold(21, "Arial"));
    SpeedButton12->setFontColor(clPurple);
    SpeedButton23 = new kit::SpeedButton(Panel1, graph_common::kMinusKey.name, 272, 8, 25, 25,
                                         graph_common::kMinusKey.caption);
    SpeedButton23->setButtonFont(bold(19));
    SpeedButton23->setFontColor(clMaroon);
    Panel1->SetEnabled(false);
    Combobox1 = new kit::ComboBox(this, "Combobox1", 360, 18, 177, 28,
                                  {"x", "sin(x)", "cos(x)", "tan(x)", "1/x", "ln(x)", "x*x", "x^n",
                                   "sqrt(x)", "abs(x)", "окружность"});
    Combobox1->setText("Список функций");
    Combobox1->setFont(bold(14));
    // A flat highlight ground with white text; the prompt is a placeholder, so it is white too.
    // The opened list is dark on white with the item under the pointer highlighted: its items
    // are drawn by a plain item delegate, which takes the list's colours (the box's own
    // delegate would paint them in the box's white).
    Combobox1->setStyleSheet("QComboBox { background-color: rgb(0, 120, 215); color: white;"
                             " border: 1px solid rgb(0, 84, 153); padding-left: 4px; }"
                             " QComboBox QAbstractItemView { background: white; color: black;"
                             " selection-background-color: rgb(0, 120, 215);"
                             " selection-color: white; }");
    Combobox1->setItemDelegate(new QStyledItemDelegate(Combobox1));
    QPalette comboPalette = Combobox1->palette();
    comboPalette.setColor(QPalette::PlaceholderText, Qt::white);
    Combobox1->setPalette(comboPalette);
    Combobox1->SetEnabled(false);

    SpeedButton1 =
        new kit::SpeedButton(this, "SpeedButton1", 384, 488, 193, 33, "Построить графики ");
    SpeedButton1->setButtonFont(bold(16, "Arial"));
    SpeedButton1->setFontColor(clNavy);
    SpeedButton1->Hide();
    Button2 = button(this, "Button2", {384, 478, 193, 33}, "Удалить графики", bold(16, "Arial"),
                     clMaroon);
    Button1 = button(this, "Button1", {392, 168, 193, 49}, "Выполнить заливку выделенной фигуры",
                     bold(13, "Arial"), clMaroon);
    Button3 = button(this, "Button3", {392, 216, 193, 49}, "Вычислить площадь методом Монте-Карло");
    Button4 =
        button(this, "Button4", {392, 272, 193, 49}, "Залить части фигуры различными цветами");
    Button5 =
        button(this, "Button5", {392, 328, 193, 49}, "Вычислить площадь методом заливки(Mono)");
    Button11 =
        button(this, "Button11", {392, 376, 193, 49}, "Вычислить площадь методом заливки(цвет)");
    Button7 = button(this, "Button7", {392, 424, 193, 49}, "Нажать для рисования фигуры мышкой");
    Button6 = button(this, "Button6", {192, 416, 177, 65},
                     "Вычислить площадь рисованной фигуры заливкой");
    Button8 = button(this, "Button8", {424, 472, 137, 49}, "Удалить фигуру");
    Button9 = button(this, "Button9", {64, 736, 113, 41}, "Выход из программы");
    Button9->Show();

    Label11 = plate(this, "Label11", {456, 64, 114, 52},
                    "Вывести таблицу математических и компьютерных символов", bold(11), clTeal,
                    clMoneyGreen);
    Label12 = plate(this, "Label12", {456, 64, 73, 48}, " Удалить таблицу символов", bold(13),
                    clRed, clMoneyGreen);

    Label20 = columnHead(this, "Label20", {8, 528, 105, 49}, "Число точек прямо- угольника");
    Label14 = columnHead(this, "Label14", {120, 528, 97, 48}, "Число точек фигуры");
    Label8 = columnHead(this, "Label8", {224, 528, 161, 49}, "Площадь прямоугольника");
    Label15 = columnHead(this, "Label15", {392, 528, 161, 48}, kMonteCarloAreaHead);
    Label9 = columnHead(this, "Label9", {552, 528, 161, 49}, kFillAreaHead);
    Label18 = columnHead(this, "Label18", {392, 528, 161, 49},
                         "Площадь прямоугольника рисованной фигуры", clAqua);
    Label17 = columnHead(this, "Label17", {552, 528, 161, 48}, "Площадь рисованной фигуры заливкой",
                         clAqua);
    ListBox8 = list(this, "ListBox8", {8, 576, 105, 153});
    ListBox2 = list(this, "ListBox2", {120, 576, 97, 153});
    ListBox4 = list(this, "ListBox4", {224, 576, 161, 153});
    ListBox3 = list(this, "ListBox3", {392, 576, 161, 153});
    ListBox5 = list(this, "ListBox5", {552, 576, 161, 153});
    ListBox6 = list(this, "ListBox6", {392, 576, 161, 153});
    ListBox7 = list(this, "ListBox7", {552, 576, 161, 153});

    Shape2 = new kit::Shape(this, "Shape2", 1080, 36, 1, 433, kit::ShapeKind::Rectangle);
    Shape2->setPenColor(clRed);
    Shape2->Hide();
    Shape1 = new kit::Shape(this, "Shape1", 826, 264, 10, 10, kit::ShapeKind::Circle);
    Shape1->setPenColor(clRed);
    Shape1->setBrushColor(clRed);
    Shape1->setCursor(Qt::SizeHorCursor);
    Shape1->Hide();
    Label13 = plate(this, "Label13", {584, 128, 10, 20}, "", bold(16), clMaroon, clActiveBorder);
    Label13->setWordWrap(false);
    Label13->setAutoSize(true);
    Label13->Hide();
    Label21 = plate(this, "Label21", {584, 464, 87, 39}, "Показать координаты узловых точек",
                    bold(11), clPurple, clCream);
    Label19 = plate(this, "Label19", {864, 468, 115, 32}, "Увеличить размер точек >", bold(13),
                    clPurple, clCream);
    Label19->setAlignment(Qt::AlignCenter);
    StaticText1 =
        new kit::StaticText(this, "StaticText1", 752, 552, 289, 33, "Координаты точек пересечения");
    StaticText1->setLabelFont(bold(15));
    StaticText1->setFontColor(clYellow);
    StaticText1->setColor(clGradientActiveCaption);
    StaticText1->setAlignment(Qt::AlignCenter);
    ListBox1 = list(this, "ListBox1", {752, 584, 289, 97});
    for (kit::Label* l :
         {Label11, Label12, Label21, Label19, static_cast<kit::Label*>(StaticText1)}) {
        l->SetHandCursor(l != StaticText1);
        l->Hide();
    }
    Label14->SetHandCursor(true);
    Label15->SetHandCursor(true);
}

void TForm1::wireHandlers() {
    Label1->onClick = [this] { Label1Click(); };
    Edit1->onChange = [this] { Edit1Change(); };
    Label2->onClick = [this] { Label2Click(); };
    Edit2->onChange = [this] { Edit2Change(); };
    Label3->onClick = [this] { Label3Click(); };
    Edit3->onChange = [this] { Edit3Change(); };
    Label4->onClick = [this] { Label4Click(); };
    Edit4->onChange = [this] { Edit4Change(); };
    SpeedButton1->onClick = [this] { SpeedButton1Click(); };
    for (kit::SpeedButton* key : DigitKeys)
        key->onClick = [this, key] { KeypadClick(key->caption(), true); };
    SpeedButton12->onClick = [this] { KeypadClick(",", false); };
    SpeedButton23->onClick = [this] { KeypadClick("-", false); };
    Combobox1->onChange = [this] { Combobox1Change(); };
    Label11->onClick = [this] { Label11Click(); };
    Label12->onClick = [this] { Label12Click(); };
    Label21->onClick = [this] { Label21Click(); };
    Label14->onClick = [this] { Label14Click(); };
    Label15->onClick = [this] { Label15Click(); };
    Shape1->onMouseDown = [this](kit::MouseButton, int x, int) { Shape1MouseDown(x); };
    Shape1->onMouseMove = [this](Qt::MouseButtons, int x, int) { Shape1MouseMove(x); };
    Shape1->onMouseUp = [this](kit::MouseButton, int, int) { Shape1MouseUp(); };
    Button2->onClick = [this] { Button2Click(); };
    Button9->onClick = [this] { Button9Click(); };
    Label5->onClick = [this] { Label5Click(); };
    Edit5->onChange = [this] { Edit5Change(); };
    Label6->onClick = [this] { Label6Click(); };
    Edit6->onChange = [this] { Edit6Change(); };
    Button1->onClick = [this] { Button1Click(); };
    Button4->onClick = [this] { Button4Click(); };
    Button5->onClick = [this] { Button5Click(); };
    Button11->onClick = [this] { Button11Click(); };
    Label7->onClick = [this] { Label7Click(); };
    Edit7->onChange = [this] { Edit7Change(); };
    Button3->onClick = [this] { Button3Click(); };
    Label19->onClick = [this] { Label19Click(); };
    Button7->onClick = [this] { Button7Click(); };
    Image3->onMouseDown = [this](kit::MouseButton, int x, int y) { Image3MouseDown(x, y); };
    Image3->onMouseMove = [this](Qt::MouseButtons, int x, int y) { Image3MouseMove(x, y); };
    Image3->onMouseUp = [this](kit::MouseButton, int, int) { Image3MouseUp(); };
    Button6->onClick = [this] { Button6Click(); };
    Button8->onClick = [this] { Button8Click(); };
}

} // namespace figure_area
