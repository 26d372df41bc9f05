// TForm1 (Form1): the controls, the keypad, the family cards, the graph and the root search.
#include "function_roots/windows/RootsWindow.h"

#include "function_roots/logic/FamilyTable.h"
#include "graph_common/FormulaSampling.h"
#include "graph_common/windows/KeypadLook.h"
#include "graph_common/windows/KeypadNames.h"
#include "graph_common/windows/PointDots.h"
#include "graph_common/windows/WindowText.h"
#include "runtime/NumberText.h"
#include "ui_kit/ArrowGroup.h"

#include <QTimer>

#include <algorithm>
#include <exception>

namespace function_roots {

using namespace kit::colors;
using namespace graph_common::windows;

namespace {

const QColor kGraphBlue{0, 0, 255};
const QColor kPointYellow{255, 255, 0};

// Runs `action` when the scope is left by an error (the error goes on unchanged).
template <class Action> class OnFailure {
public:
    explicit OnFailure(Action a) : action_(a), errors_(std::uncaught_exceptions()) {}
    ~OnFailure() {
        if (std::uncaught_exceptions() > errors_) action_();
    }
    OnFailure(const OnFailure&) = delete;
    OnFailure& operator=(const OnFailure&) = delete;

private:
    Action action_;
    int errors_;
};

} // namespace

TForm1::TForm1()
    : kit::Form("Form1", QSize(1079, 854)), SampleX1(graph_common::kMaxSamples),
      SampleF1(graph_common::kMaxSamples), SampleF2(graph_common::kMaxSamples) {
    setBorder(kit::Border::None);
    placeAt(184, 110);
    setColor(clSkyBlue);
    setFont(kit::font("MS Sans Serif", 13));
    const QFont bigArial = kit::font("Arial", 16, kit::Bold);

    using namespace kit;
    buildControls(this, {
                            label(Label32, "Label32", {40, 93, 19, 24}, "y=")
                                .Font(bigArial)
                                .FontColor(clBlue)
                                .Color(clWhite)
                                .Align(Qt::AlignCenter),
                            edit(Edit3, "Edit3", {56, 93, 97, 24}).Font(bigArial).FontColor(clBlue),
                            panel(Panel1, "Panel1", {8, 8, 529, 81}, clMoneyGreen, Bevel::Raised),
                        });
    Edit3->setFrame(false);
    // The function is typed on the keypad, at a panel too: it gets no number pad.
    kit::useOwnKeypad(Edit3);
    buildKeypad();
    buildEntryButtons();
    buildCards();
    buildControls(
        this, {
                  label(Label1, "Label1", {48, 684, 475, 24})
                      .Font(kit::font("Tahoma", 15, Bold | Italic))
                      .FontColor(clWhite)
                      .Color(clGradientActiveCaption)
                      .Align(Qt::AlignCenter)
                      .Flags(Hidden),
                  picture(Image1, "Image1", {570, 8, 496, 492}).Svg(":/function_roots/plot.svg"),
                  listBox(ListBox6, "ListBox6", {552, 500, 529, 353}, {}, clSkyBlue, false)
                      .Flags(NoFocus),
              });
    buildResults();
    buildControls(this, {
                            button(Button3, "Button3", {744, 736, 161, 25}, "ВЫХОД ИЗ ПРОГРАММЫ")
                                .Font(kit::font("Arial", 12, Bold))
                                .FontColor(clMaroon)
                                .Flags(NoWrap),
                            label(Label4, "Label4", {0, 0, 8, 13}, "4").Flags(Hidden),
                        });

    wireHandlers();

    EntryMode = 1;
    computeOrigin();

    // Keyboard and screen reader: the family card's name, the way out last.
    nameForScreenReader();
    kit::setExitControl(Button3);
    kit::markUndoing(StaticText16);
    kit::markUndoing(SpeedButton25);
    // One Tab stop each: the keypad and the point size arrows. The lesson's order: the
    // function with its keypad, then the steps.
    kit::arrowGroupOf(Panel1);
    kit::arrowGroup({Label3, Label6});
    QList<QWidget*> order{Edit3};
    for (QWidget* key : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        order << key;
    order << QList<QWidget*>{Label28,       SpeedButton1, SpeedButton6, SpeedButton2,
                             StaticText17,  Label8,       Edit4,        SpeedButton4,
                             SpeedButton25, Label3,       Label6,       StaticText16};
    kit::tabChain(order);
}

// The entry's buttons and texts: next, plot, delete, the tolerance and the searches.
void TForm1::buildEntryButtons() {
    using namespace kit;
    const QFont bold = kit::font("MS Sans Serif", 13, Bold);
    const QFont boldArial = kit::font("Arial", 13, Bold);
    const QFont bigArial = kit::font("Arial", 16, Bold);
    const QString search = "Показать точки пересечения графиков и их координаты";
    buildControls(
        this,
        {
            label(Label28, "Label28", {64, 128, 70, 19}, "Далее >>")
                .Font(bold)
                .FontColor(clYellow)
                .Color(clMaroon)
                .Align(Qt::AlignCenter)
                .Flags(Hidden),
            // One line in the button's width, at the size of the same caption in the
            // intersections program (13 pixels would wrap onto a second line the button cuts off).
            button<SpeedButton>(SpeedButton1, "SpeedButton1", {372, 93, 181, 24},
                                "Построить графики функций")
                .Font(kit::font("Arial", 12, Bold))
                .FontColor(clGreen)
                .Flags(NoWrap | Hidden),
            staticText(StaticText16, "StaticText16", {160, 93, 209, 22}, "Удалить функцию и график")
                .Font(boldArial)
                .FontColor(clMaroon)
                .Color(clWhite)
                .Align(Qt::AlignCenter)
                .Flags(Hidden),
            staticText(StaticText17, "StaticText17", {176, 122, 177, 25}, "Изменить погрешность",
                       true)
                .Font(bold)
                .FontColor(clTeal)
                .Align(Qt::AlignCenter)
                .Flags(Hidden),
            // In the narrower face the prompt and its upper bound fit the 237-pixel label.
            label(Label8, "Label8", {124, 128, 237, 16}, "Ввод погрешности   от  0 до 0,08")
                .Font(boldArial)
                .FontColor(clGreen)
                .Flags(Hidden),
            edit(Edit4, "Edit4", {384, 122, 129, 27})
                .Font(bigArial)
                .FontColor(clBlue)
                .Flags(Hidden),
            button<SpeedButton>(SpeedButton25, "SpeedButton25", {384, 96, 180, 24},
                                "Удалить погрешность")
                .Font(bold)
                .FontColor(clMaroon)
                .Flags(Hidden),
            // 13 pixels keep the long caption on one line of the 393-pixel buttons.
            button<SpeedButton>(SpeedButton6, "SpeedButton6", {104, 152, 393, 33}, search)
                .Font(boldArial)
                .FontColor(clTeal)
                .Flags(Hidden),
            button<SpeedButton>(SpeedButton4, "SpeedButton4", {104, 152, 393, 33}, search)
                .Font(boldArial)
                .FontColor(clTeal)
                .Flags(Hidden),
            button<SpeedButton>(SpeedButton2, "SpeedButton2", {104, 152, 393, 33}, search)
                .Font(boldArial)
                .FontColor(clTeal)
                .Flags(Hidden),
        });
}

void TForm1::wireHandlers() {
    kit::wireHandlers(this, {
                                {&Image2->onClick, &TForm1::Image2Click},
                                {&Edit3->onChange, &TForm1::Edit3Change},
                                {&Label28->onClick, &TForm1::Label28Click},
                                {&SpeedButton1->onClick, &TForm1::SpeedButton1Click},
                                {&StaticText16->onClick, &TForm1::StaticText16Click},
                                {&Button3->onClick, &TForm1::Button3Click},
                                {&SpeedButton6->onClick, &TForm1::SpeedButton6Click},
                                {&SpeedButton4->onClick, &TForm1::SpeedButton4Click},
                                {&SpeedButton2->onClick, &TForm1::SpeedButton2Click},
                                {&StaticText17->onClick, &TForm1::StaticText17Click},
                                {&Label8->onClick, &TForm1::Label8Click},
                                {&Edit4->onChange, &TForm1::Edit4Change},
                                {&SpeedButton25->onClick, &TForm1::SpeedButton25Click},
                                {&Label6->onClick, &TForm1::Label6Click},
                            });
    Label3->onMouseDown = [this](kit::MouseButton, int x, int y) { Label3MouseDown(x, y); };
    Label3->onMouseUp = [this](kit::MouseButton, int, int) { Label3MouseUp(); };
}

// Spoken names: each card reads its family, fields and lists what they hold.
void TForm1::nameForScreenReader() {
    graph_common::windows::nameKeypadKeys(Panel1);
    kit::labelControls(this, {{"ListBox7", "StaticText15"}, {"ListBox8", "StaticText20"}});
    kit::nameControls(this, {{"Image2", "Карточка: линейная функция, клавиша ^"},
                             {"Image3", "Карточка: показательная функция"},
                             {"Image4", "Карточка: функция y=0"},
                             {"Image5", "Карточка: квадратичная функция"},
                             {"Image6", "Карточка: степенная функция"},
                             {"Image7", "Карточка: функция синус y=sin(x)"},
                             {"Image8", "Карточка: функция косинус y=cos(x)"},
                             {"Image9", "Карточка: функция тангенс y=tg(x)"},
                             {"Image10", "Карточка: логарифмическая функция y=Ln(x)"},
                             {"Image11", "Карточка: функция y=k/x"},
                             {"SpeedButton24", "0 в формулу"},
                             {"Edit3", "Функция y=f(x)"},
                             {"Edit4", "Погрешность"},
                             {"ListBox7", "Координаты точек пересечения с осью x"},
                             {"ListBox8", "Корни функции"},
                             {"Label3", "Уменьшить точки"},
                             {"Label6", "Увеличить точки"},
                             {"Image1", "Координатная плоскость"}});
}

void TForm1::buildKeypad() {
    struct Look {
        QColor font, back;
    };
    // The function keys are coloured labels, each with a colour pair of its own.
    const std::map<std::string, Look> looks = {
        {"Label9", {clYellow, QColor(120, 190, 255)}},
        {"Label13", {clRed, clYellow}},
        {"Label14", {clBlue, clLime}},
        {"Label15", {clRed, QColor(211, 211, 211)}},
        {"Label16", {clBlack, clFuchsia}},
        {"Label17", {clGreen, clSilver}},
        {"Label20", {clMaroon, clSkyBlue}},
        {"Label27", {clRed, clOlive}},
        {"Label19", {clRed, clLime}},
    };
    for (const KeyDef& key : keypadKeys()) {
        QWidget* w = nullptr;
        kit::MouseHandlers* handlers = nullptr;
        if (key.look == KeyLook::Label) {
            kit::Label* l = nullptr;
            const Look& look = looks.at(key.name);
            const int width = key.caption.size() > 3 ? 34 : 28;
            kit::buildControls(Panel1, {kit::label(l, key.name.c_str(),
                                                   {key.left, key.top, width, 20}, qs(key.caption))
                                            .Font(kit::font("Arial", 14, kit::Bold))
                                            .FontColor(look.font)
                                            .Color(look.back)
                                            .Align(Qt::AlignCenter)
                                            .Flags(kit::HandCursor)});
            graph_common::windows::fadeWhenDisabled(l, Panel1->palette().color(QPalette::Window));
            w = l;
            handlers = l;
        } else {
            kit::SpeedButton* b = nullptr;
            kit::buildControls(
                Panel1, {kit::button<kit::SpeedButton>(b, key.name.c_str(),
                                                       {key.left, key.top, 25, 25}, qs(key.caption))
                             .Font(kit::font("Arial", 15, kit::Bold))});
            w = b;
            handlers = b;
        }
        handlers->onClick = [this, &key] { KeyClick(key); };
        keys[key.name] = w;
    }
}

void TForm1::buildCards() {
    // Creation order is stacking order: a card created later lies on top.
    const auto card = [](kit::Picture*& slot, const char* name, int top, int size,
                         const char* file) {
        return kit::picture(slot, name, {48, top, size, size})
            .Svg(QString(":/function_roots/%1").arg(file))
            .Flags(kit::Stretch | kit::Hidden);
    };
    kit::buildControls(
        this, {
                  card(Image2, "Image2", 208, 475, "card-linear.svg").Flags(kit::HandCursor),
                  card(Image5, "Image5", 208, 475, "card-quadratic.svg"),
                  card(Image6, "Image6", 208, 475, "card-power.svg"),
                  card(Image7, "Image7", 200, 475, "card-sine.svg"),
                  card(Image8, "Image8", 208, 475, "card-cosine.svg"),
                  card(Image9, "Image9", 208, 475, "card-tangent.svg"),
                  card(Image10, "Image10", 208, 475, "card-logarithm.svg"),
                  card(Image11, "Image11", 208, 475, "card-reciprocal.svg"),
                  card(Image3, "Image3", 208, 473, "card-exponential.svg"),
                  card(Image4, "Image4", 208, 475, "card-zero.svg"),
              });
}

void TForm1::buildResults() {
    using namespace kit;
    const QFont bold = kit::font("MS Sans Serif", 13, Bold);
    const QFont boldArial = kit::font("Arial", 13, Bold);
    const QFont arrow = kit::font("Arial", 24, Bold);
    buildControls(this,
                  {
                      shape(Shape2, "Shape2", {818, 10, 2, 481})
                          .FontColor(clBlack)
                          .Color(clBlack)
                          .Flags(Hidden),
                      // On the plot picture's x-axis (y = 254), as the bar of the intersections
                      // program lies on its own.
                      shape(Shape4, "Shape4", {578, 253, 481, 2})
                          .FontColor(clBlack)
                          .Color(clBlack)
                          .Flags(Hidden),
                      staticText(StaticText15, "StaticText15", {568, 520, 281, 17},
                                 "Координаты  точек пересечения")
                          .Font(bold)
                          .FontColor(clTeal)
                          .Align(Qt::AlignCenter)
                          .Flags(Hidden),
                      // The narrower face fits a point's line, x and y, into the 281-pixel list.
                      listBox(ListBox7, "ListBox7", {568, 536, 281, 121}, clNavy)
                          .Font(boldArial)
                          .Flags(Hidden),
                      staticText(StaticText20, "StaticText20", {848, 519, 209, 17}, {}, true)
                          .Font(boldArial)
                          .FontColor(clGreen)
                          .Color(clYellow)
                          .Align(Qt::AlignCenter)
                          .Flags(Hidden),
                      listBox(ListBox8, "ListBox8", {848, 536, 209, 121}, clMaroon, clYellow)
                          .Font(boldArial)
                          .Flags(Hidden),
                      label(Label11, "Label11", {580, 480, 200, 16})
                          .Font(bold)
                          .FontColor(clMaroon)
                          .Color(clWhite)
                          .Flags(AutoSize | Hidden),
                      label(Label3, "Label3", {768, 447, 22, 25}, "<")
                          .Font(arrow)
                          .FontColor(clRed)
                          .Color(clPurple)
                          .Align(Qt::AlignCenter)
                          .Flags(Hidden),
                      staticText(StaticText19, "StaticText19", {784, 447, 49, 25}, "Размер точек")
                          .Font(kit::font("MS Sans Serif", 9, Bold))
                          .FontColor(clYellow)
                          .Color(clMaroon)
                          .Align(Qt::AlignCenter)
                          .Flags(WordWrap | Hidden),
                      label(Label6, "Label6", {832, 447, 22, 25}, ">")
                          .Font(arrow)
                          .FontColor(clRed)
                          .Color(clMaroon)
                          .Align(Qt::AlignCenter)
                          .Flags(Hidden),
                  });
}

int TForm1::PointSize() const {
    return runtime::StrToInt(Label4->caption().toStdString());
}

void TForm1::setPointSize(int size) {
    Label4->setCaption(QString::number(size));
}

QList<kit::Picture*> TForm1::cards() const {
    return {Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image11};
}

kit::Picture* TForm1::card(Card c) const {
    switch (c) {
    case Card::Linear:
        return Image2;
    case Card::Exponential:
        return Image3;
    case Card::Zero:
        return Image4;
    case Card::Quadratic:
        return Image5;
    case Card::Power:
        return Image6;
    case Card::Sine:
        return Image7;
    case Card::Cosine:
        return Image8;
    case Card::Tangent:
        return Image9;
    case Card::Logarithm:
        return Image10;
    case Card::Reciprocal:
        return Image11;
    }
    return nullptr;
}

void TForm1::computeOrigin() {
    plot_ =
        graph_common::centredOn(Image1->Left(), Image1->Top(), Image1->Width(), Image1->Height());
    OriginX = plot_.originX;
    OriginY = plot_.originY;
}

// ---- Function entry -------------------------------------------------------------------------

void TForm1::KeyClick(const KeyDef& key) {
    switch (keypadTarget(key.kind, EntryMode)) {
    case EntryTarget::FunctionEdit:
        typeKey(Edit3, key.appends);
        break;
    case EntryTarget::ToleranceEdit:
        typeKey(Edit4, key.appends);
        break;
    case EntryTarget::None:
        EntryBuffer += key.appends;
        break;
    }
}

void TForm1::typeKey(kit::Edit* e, const std::string& appends) {
    // What the pupil typed in the edit stays: the key goes in at its caret, and the buffer
    // follows what the edit shows.
    e->insertAtCaret(qs(appends));
    EntryBuffer = textOf(e);
}

void TForm1::Image2Click() {
    typeKey(Edit3, "^");
}

void TForm1::Edit3Change() {
    EntryMode = 1;
    Label28->Show();
    computeOrigin();
    kit::hideAll({StaticText17, StaticText15, ListBox7, StaticText20, ListBox8, SpeedButton6,
                  SpeedButton4, SpeedButton2});
    // What belongs to the last search goes too: "Удалить погрешность" would lie over the
    // plot button, and the count and the point sizes spoke of the points of the old graph.
    kit::hideAll({SpeedButton25, Edit4, Label8, Label11, Label3, Label6, StaticText19});
    StaticText16->Show();
    forceRepaint();
}

void TForm1::Label28Click() {
    Panel1->SetEnabled(false);
    Label28->Hide();
    SpeedButton1->Show();
}

void TForm1::SpeedButton1Click() {
    // A function that cannot be sampled leaves no graph to search: its search buttons go again.
    OnFailure hideSearch([this] {
        SpeedButton6->Hide();
        SpeedButton2->Hide();
    });
    showFamily();
    Formula = textOf(Edit3);
    StaticText20->Hide();
    ListBox8->Hide();
    StaticText15->Hide();
    SampleStep = 0.001;
    Parser1.SetExpression(Formula);
    Parser2.SetExpression("0");
    SpeedButton1->Show();
    tabulate();
    plotGraph();
    SpeedButton1->Hide();
}

void TForm1::showFamily() {
    SpeedButton6->Show();
    XStart = -4.8;
    Label1->Show();
    const Recognition r = recogniseFamily(textOf(Edit3));
    if (r.familyText) Label1->setCaption(qs(*r.familyText));
    for (Card c : r.cards)
        card(c)->Show();
    XStart = r.xStart;
    if (r.rootsHeading) setRootsHeading(*r.rootsHeading);
    if (r.zeroSearch) {
        SpeedButton2->Show();
        SpeedButton6->Hide();
    }
}

void TForm1::tabulate() {
    XEnd = 4.8;
    if (graph_common::exceedsSampleCap(XStart, XEnd, SampleStep))
        throw graph_common::SampleCapExceeded();
    graph_common::FormulaOfX f1(Parser1), axisX(Parser2);
    N1 = 0;
    graph_common::forEachArgument(XStart, XEnd, SampleStep, [&](int n, double x) {
        N1 = n;
        axisX.assign(x);
        SampleF1[n - 1] = f1.at(x, SampleX1[n - 1]);
    });
    // The x-axis y = 0, against which the roots are sought.
    const graph_common::Samples axis =
        graph_common::sampleFormula(Parser2, XStart, XEnd, SampleStep);
    N2 = axis.count();
    std::copy(axis.y.begin(), axis.y.end(), SampleF2.begin());
}

void TForm1::clipToPlot() {
    // The graph and its points stay inside the plot picture and off the count and the
    // point-size buttons that lie on it.
    const auto bounds = [](const kit::Control* c) {
        return QRect(c->Left(), c->Top(), c->Width(), c->Height());
    };
    QRegion plot(bounds(Image1));
    for (const kit::Control* c :
         std::initializer_list<const kit::Control*>{Label11, Label3, StaticText19, Label6})
        if (!c->widget()->isHidden()) plot -= bounds(c);
    canvas().setClip(plot);
}

void TForm1::drawGraphSample(double x, double y) {
    const int px = plot_.pixelX(x), right = plot_.pixelX(x, 1);
    const int py = plot_.pixelY(y), below = plot_.pixelY(y, 1);
    for (const QPoint p : {QPoint(px, py), QPoint(right, py), QPoint(px, below)})
        canvas().setPixel(p.x(), p.y(), kGraphBlue);
}

void TForm1::plotGraph() {
    computeOrigin();
    clipToPlot();
    // The store is fixed, so a handler run in between cannot move the samples under the loop.
    PlotCount = 0;
    for (CurX = XStart; CurX < XEnd && PlotCount < graph_common::kMaxSamples; CurX += SampleStep) {
        ++PlotCount;
        drawGraphSample(CurX, SampleF1[PlotCount - 1]);
        processMessages();
    }
    PlotCount = 0;
}

// ---- Roots ----------------------------------------------------------------------------------

void TForm1::drawDot(int x, int y) {
    canvas().moveTo(x, y);
    canvas().lineTo(x, y);
}

void TForm1::drawPoints(bool coincidenceTest) {
    clipToPlot();
    const auto ident = static_cast<std::size_t>(IdentIndex - 1);
    if (coincidenceTest && ident < SampleF1.size() && SampleF1[ident] == 0) {
        for (int i = 0; i < PlotCount; ++i)
            drawDot(plot_.pixelXApart(SampleX1[i]), plot_.pixelY(SampleF2[i]));
        return;
    }
    for (const auto& p : Points)
        drawDot(plot_.pixelXApart(p.meanX), plot_.pixelY(p.meanY));
}

void TForm1::runSearch(SearchKind kind) {
    ListBox7->clear();
    ListBox8->clear();
    kit::showAll({ListBox7, ListBox8, StaticText17, StaticText19, Label3, Label6, Label11,
                  StaticText15, StaticText20});
    if (kind == SearchKind::Merged) setRootsHeading(rootsHeading(textOf(Edit3)));

    const RootSearchResult r = searchRoots(SampleX1, SampleF1, N1, MatchTolerance, kind);
    CandidateCount = r.candidateCount;
    Label11->setCaption(QString::number(CandidateCount));
    Points = r.points;
    IdentIndex = r.identIndex;
    MatchTolerance = r.tolerance;

    canvas().setPenColor(kPointYellow);
    canvas().setPenWidth(4);
    drawPoints(kind == SearchKind::Merged);
    Label11->setCaption(qs(r.countText));
    for (const std::string& line : r.pointLines)
        ListBox7->writeLine(qs(line));
    for (const std::string& line : r.rootLines)
        ListBox8->writeLine(qs(line));
}

void TForm1::SpeedButton6Click() {
    computeOrigin();
    MatchTolerance = 0.002;
    SpeedButton6->Hide();
    runSearch(SearchKind::Merged);
}

void TForm1::SpeedButton4Click() {
    const double tolerance = runtime::StrToFloat(textOf(Edit4));
    if (tolerance < 0 || tolerance > 0.08) {
        kit::showMessage("Допущена ошибка ввода погрешности.");
        return;
    }
    computeOrigin();
    MatchTolerance = tolerance;
    SpeedButton4->Hide();
    Edit4->Hide();
    Label8->Hide();
    runSearch(SearchKind::PerSample);
}

void TForm1::SpeedButton2Click() {
    computeOrigin();
    StaticText15->setCaption("Координаты точек пересечения");
    StaticText15->Show();
    setRootsHeading("Корни уравнения: y=" + textOf(Edit3));
    StaticText20->Show();
    canvas().setPenColor(kPointYellow);
    canvas().setPenWidth(4);
    canvas().moveTo(OriginX - 240, OriginY);
    canvas().lineTo(OriginX + 240, OriginY);
    SpeedButton2->Hide();
    ListBox7->Show();
    ListBox8->Show();
    ListBox7->clear();
    ListBox8->clear();

    const ZeroRoots z = zeroFunctionRoots(PlotCount);
    for (std::size_t j = 0; j < z.x.size(); ++j) {
        const std::size_t k = static_cast<std::size_t>(PlotCount) + j; // sample number − 1
        if (k < SampleX1.size()) SampleX1[k] = z.x[j];
        ListBox7->writeLine(qs(z.pointLines[j]));
        ListBox8->writeLine(qs(z.rootLines[j]));
    }
    PlotCount = z.lastIndex;
    Label11->setCaption(qs("Количество точек пересечения: " + runtime::IntToStr(z.lastIndex)));
    Label11->Show();
}

void TForm1::StaticText17Click() {
    EntryMode = 2;
    EntryBuffer.clear();
    Edit4->Show();
    Panel1->SetEnabled(true);
    SpeedButton6->Hide();
    StaticText17->Hide();
    SpeedButton4->Hide();
    eraseDots(canvas(), [this] { drawPoints(true); });
    Label8->Show();
    kit::focusEntry(Edit4);
    plotGraph();
}

void TForm1::Label8Click() {
    EntryMode = 2;
    EntryBuffer.clear();
    Edit4->Show();
    Panel1->SetEnabled(true);
    SpeedButton4->Hide();
    SpeedButton6->Hide();
    kit::focusEntry(Edit4);
}

void TForm1::Edit4Change() {
    SpeedButton4->Show();
    SpeedButton25->Show();
    ListBox7->clear();
    ListBox8->clear();
}

void TForm1::SpeedButton25Click() {
    EntryMode = 2;
    EntryBuffer.clear();
    Edit4->setText(QString());
    Edit4->Show();
    Panel1->SetEnabled(true);
    SpeedButton25->Hide();
    SpeedButton4->Hide();
    SpeedButton6->Hide();
    kit::focusEntry(Edit4);
}

void TForm1::Label6Click() {
    Dragging = false;
    canvas().setPenColor(kPointYellow);
    canvas().setPenWidth(std::min(canvas().penWidth() + 1, 7));
    setPointSize(canvas().penWidth());
    drawPoints(true);
}

void TForm1::Label3MouseDown(int x, int y) {
    DragStartX = x;
    DragStartY = y;
    Dragging = true;
    canvas().setPenWidth(PointSize());
    eraseDots(canvas(), [this] { drawPoints(false); });
    Shape4->Show();
    Shape2->Show();
}

void TForm1::Label3MouseUp() {
    Dragging = false;
    canvas().setPenColor(kPointYellow);
    canvas().setPenWidth(std::max(canvas().penWidth() - 1, 4));
    setPointSize(canvas().penWidth());
    drawPoints(false);
    plotGraph();
    canvas().setPenColor(kPointYellow);
    drawPoints(false);
}

// ---- Reset and exit -------------------------------------------------------------------------

void TForm1::StaticText16Click() {
    for (kit::Picture* c : cards())
        c->Hide();
    Panel1->SetEnabled(true);
    Panel1->Show();
    StaticText16->Hide();
    forceRepaint();
    Edit3->setText(QString());
    EntryBuffer.clear();
    kit::hideAll({Label8, Label28, Label11, Edit4, StaticText17, StaticText20, SpeedButton6,
                  SpeedButton4, SpeedButton2, SpeedButton1, SpeedButton25, ListBox7, ListBox8,
                  Label3, Label6, StaticText19});
    // The lesson starts again at the function box.
    kit::focusEntry(Edit3);
}

void TForm1::Button3Click() {
    close();
}

} // namespace function_roots
