// TForm1 (Form1): the controls, the keypad, the family cards, the graph and the root search.
#include "function_roots/windows/RootsWindow.h"

#include "function_roots/logic/FamilyTable.h"
#include "graph_common/FormulaSampling.h"
#include "graph_common/windows/EntryTyping.h"
#include "graph_common/windows/PlotClip.h"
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
    // The number of errors in flight at construction is the baseline, so the guard also works when
    // it is created while another error is already unwinding: only a later error raises the count
    // above it.
    explicit OnFailure(Action a) : action_(a), errors_(std::uncaught_exceptions()) {}
    ~OnFailure() {
        // A normal exit leaves the count equal and does nothing. The action runs in a destructor
        // during unwinding, so it must not let an error of its own escape: that would end the
        // program.
        if (std::uncaught_exceptions() > errors_) action_();
    }
    // A copy would run the action a second time for the same error.
    OnFailure(const OnFailure&) = delete;
    OnFailure& operator=(const OnFailure&) = delete;

private:
    Action action_;
    int errors_;
};

// The keypad in this window's look: Arial captions, the function labels' own colours.
graph_common::windows::Keypad::Look keypadLook() {
    return {
        kit::Bevel::Raised,
        "Arial",
        34,
        {{clYellow, QColor(120, 190, 255)},
         {clRed, clYellow},
         {clBlue, clLime},
         {clRed, QColor(211, 211, 211)},
         {clBlack, clFuchsia},
         {clGreen, clSilver},
         {clMaroon, clSkyBlue},
         {clRed, clOlive},
         {clRed, clLime}},
        std::nullopt,
        std::nullopt,
    };
}

// The results under the plot; the size signs on its lower edge.
graph_common::windows::ResultsPanel::Look resultsLook() {
    const QFont bold = kit::font("MS Sans Serif", 13, kit::Bold);
    // The narrower face fits a point's line, x and y, into the 281-pixel list.
    const QFont boldArial = kit::font("Arial", 13, kit::Bold);
    // The roots heading's rectangle, {848, 519, 209, 17}, is repeated by the constants in
    // RootsHeading.cpp: 519 + 17 = 536 is the top of the roots list, and setRootsHeading grows the
    // heading upwards from there. If the list moves, both places must change.
    return {
        {"Shape2", "Shape4", "StaticText15", "ListBox7", "StaticText20", "ListBox8", "Label11",
         "Label3", "StaticText19", "Label6", "Label4"},
        10,
        // On the plot picture's x-axis (y = 254), as the bar of the intersections program
        // lies on its own.
        253,
        {{568, 520, 281, 17}, "Координаты  точек пересечения"},
        {{848, 519, 209, 17}, {}},
        {{580, 480, 200, 16}, {}},
        {{768, 447, 22, 25}, "<"},
        {{784, 447, 49, 25}, "Размер точек"},
        {{832, 447, 22, 25}, ">"},
        {568, 536, 281, 121},
        {848, 536, 209, 121},
        bold,
        boldArial,
        boldArial,
        bold,
        kit::font("Arial", 24, kit::Bold),
        kit::font("MS Sans Serif", 9, kit::Bold),
        Qt::AlignCenter,
        Qt::AlignCenter,
        "Координаты точек пересечения с осью x",
        QString("Корни функции"),
        false,
        false,
        false,
    };
}

} // namespace

// Gives the sample stores their full size at once, so tabulate can write by index, then creates
// the controls, and last runs the steps that read finished controls. The handlers use the control
// pointers without a check, so each control has to be created here.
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
                            label(KIT_NAMED(Label32), {40, 93, 19, 24}, "y=")
                                .Font(bigArial)
                                .FontColor(clBlue)
                                .Color(clWhite)
                                .Align(Qt::AlignCenter),
                            edit(KIT_NAMED(Edit3), {56, 93, 97, 24})
                                .Font(bigArial)
                                .FontColor(clBlue)
                                .Speak("Функция y=f(x)")
                                .OnChange(this, &TForm1::Edit3Change),
                        });
    Edit3->setFrame(false);
    // The function is typed on the keypad, at a panel too: it gets no number pad.
    kit::useOwnKeypad(Edit3);
    // Fills in Panel1 along with the keys, so it comes before arrangeKeyboard, which needs both.
    keypad_.build(this, KIT_NAMED(Panel1), keypadKeys(), keypadLook(),
                  [this](const graph_common::KeypadEntry& key) { KeyClick(key); });
    buildEntryButtons();
    buildCards();
    // Image1 and ListBox6 come before the results and the exit button because later controls lie
    // on top: the point-size buttons stand on the picture, and ListBox6, 552 to 1081 across and
    // 500 to 853 down, lies behind the lists and Button3.
    buildControls(this, {
                            label(KIT_NAMED(Label1), {48, 684, 475, 24})
                                .Font(kit::font("Tahoma", 15, Bold | Italic))
                                .FontColor(clWhite)
                                .Color(clGradientActiveCaption)
                                .Align(Qt::AlignCenter)
                                .Hidden(),
                            picture(KIT_NAMED(Image1), {570, 8, 496, 492})
                                .Svg(":/function_roots/assets/plot.svg")
                                .Speak("Координатная плоскость"),
                            listBox(KIT_NAMED(ListBox6), {552, 500, 529, 353})
                                .Color(clSkyBlue)
                                .Frameless()
                                .NoFocus(),
                        });
    results_.build(resultsLook());
    buildControls(this, {
                            button(KIT_NAMED(Button3), {744, 736, 161, 25}, "ВЫХОД ИЗ ПРОГРАММЫ")
                                .Font(kit::font("Arial", 12, Bold))
                                .FontColor(clMaroon)
                                .NoWrap()
                                .ExitControl()
                                .OnClick(this, &TForm1::Button3Click),
                        });
    // Reads Image1's position and size, so the picture has to exist by now.
    computeOrigin();
    arrangeKeyboard();
}

// The undoing steps and the lesson's Tab order: the function with its keypad (one Tab stop),
// then the steps.
void TForm1::arrangeKeyboard() {
    kit::markUndoing(StaticText16);
    kit::markUndoing(SpeedButton25);
    kit::arrowGroupOf(Panel1);
    QList<QWidget*> order{Edit3};
    order << keypad_.keys();
    // These start hidden. They are chained once, roughly in the order the handlers reveal them,
    // since Qt passes over hidden widgets when Tab moves the focus.
    order << QList<QWidget*>{Label28, SpeedButton1, SpeedButton6, SpeedButton2, StaticText17,
                             Label8,  Edit4,        SpeedButton4, SpeedButton25};
    order << results_.smaller() << results_.bigger() << StaticText16;
    kit::tabChain(order);
}

// The entry's buttons and texts: next, plot, delete, the tolerance and the searches.
void TForm1::buildEntryButtons() {
    using namespace kit;
    const QFont bold = kit::font("MS Sans Serif", 13, Bold);
    const QFont boldArial = kit::font("Arial", 13, Bold);
    const QFont bigArial = kit::font("Arial", 16, Bold);
    // One caption for three buttons at the same place: on screen it is a single search step, but
    // SpeedButton6 searches with a fixed tolerance, SpeedButton4 with the typed one, and
    // SpeedButton2 handles the zero function.
    const QString search = "Показать точки пересечения графиков и их координаты";
    // 13 pixels keep the long caption on one line of the 393-pixel buttons.
    const auto searchButton = [&](Named<SpeedButton> n) {
        return button<SpeedButton>(n, {104, 152, 393, 33}, search)
            .Font(boldArial)
            .FontColor(clTeal)
            .Hidden();
    };
    // All of these start hidden and the handlers reveal them in turn: Edit3Change shows Label28,
    // Label28Click the plot button, showFamily a search button, runSearch StaticText17, and
    // Edit4Change SpeedButton4.
    buildControls(
        this,
        {
            label(KIT_NAMED(Label28), {64, 128, 70, 19}, "Далее >>")
                .Font(bold)
                .FontColor(clYellow)
                .Color(clMaroon)
                .Align(Qt::AlignCenter)
                .Hidden()
                .OnClick(this, &TForm1::Label28Click),
            // One line in the button's width, at the size of the same caption in the
            // intersections program (13 pixels would wrap onto a second line the button cuts off).
            button<SpeedButton>(KIT_NAMED(SpeedButton1), {372, 93, 181, 24},
                                "Построить графики функций")
                .Font(kit::font("Arial", 12, Bold))
                .FontColor(clGreen)
                .NoWrap()
                .Hidden()
                .OnClick(this, &TForm1::SpeedButton1Click),
            staticText(KIT_NAMED(StaticText16), {160, 93, 209, 22}, "Удалить функцию и график")
                .Font(boldArial)
                .FontColor(clMaroon)
                .Color(clWhite)
                .Align(Qt::AlignCenter)
                .Hidden()
                .OnClick(this, &TForm1::StaticText16Click),
            staticText(KIT_NAMED(StaticText17), {176, 122, 177, 25}, "Изменить погрешность")
                .Sunken()
                .Font(bold)
                .FontColor(clTeal)
                .Align(Qt::AlignCenter)
                .Hidden()
                .OnClick(this, &TForm1::StaticText17Click),
            // In the narrower face the prompt and its upper bound fit the 237-pixel label.
            label(KIT_NAMED(Label8), {124, 128, 237, 16}, "Ввод погрешности   от  0 до 0,08")
                .Font(boldArial)
                .FontColor(clGreen)
                .Hidden()
                .OnClick(this, &TForm1::Label8Click),
            edit(KIT_NAMED(Edit4), {384, 122, 129, 27})
                .Font(bigArial)
                .FontColor(clBlue)
                .Hidden()
                .Speak("Погрешность")
                .OnChange(this, &TForm1::Edit4Change),
            button<SpeedButton>(KIT_NAMED(SpeedButton25), {384, 96, 180, 24}, "Удалить погрешность")
                .Font(bold)
                .FontColor(clMaroon)
                .Hidden()
                .OnClick(this, &TForm1::SpeedButton25Click),
            searchButton(KIT_NAMED(SpeedButton6)).OnClick(this, &TForm1::SpeedButton6Click),
            searchButton(KIT_NAMED(SpeedButton4)).OnClick(this, &TForm1::SpeedButton4Click),
            searchButton(KIT_NAMED(SpeedButton2)).OnClick(this, &TForm1::SpeedButton2Click),
        });
}

void TForm1::buildCards() {
    using namespace kit;
    // Creation order is stacking order: a card created later lies on top. Each card reads its
    // family.
    const auto card = [](Named<Picture> n, int top, int size, const char* file,
                         const QString& spoken) {
        return picture(n, {48, top, size, size})
            .Svg(QString(":/function_roots/assets/%1").arg(file))
            .Stretch()
            .Hidden()
            .Speak(spoken);
    };
    // The cards share almost the same place, so when a recognition names several, the one latest
    // in this list covers the others.
    buildControls(
        this,
        {
            card(KIT_NAMED(Image2), 208, 475, "card-linear.svg",
                 "Карточка: линейная функция, клавиша ^")
                .HandCursor()
                .OnClick(this, &TForm1::Image2Click),
            card(KIT_NAMED(Image5), 208, 475, "card-quadratic.svg",
                 "Карточка: квадратичная функция"),
            card(KIT_NAMED(Image6), 208, 475, "card-power.svg", "Карточка: степенная функция"),
            card(KIT_NAMED(Image7), 200, 475, "card-sine.svg", "Карточка: функция синус y=sin(x)"),
            card(KIT_NAMED(Image8), 208, 475, "card-cosine.svg",
                 "Карточка: функция косинус y=cos(x)"),
            card(KIT_NAMED(Image9), 208, 475, "card-tangent.svg",
                 "Карточка: функция тангенс y=tg(x)"),
            card(KIT_NAMED(Image10), 208, 475, "card-logarithm.svg",
                 "Карточка: логарифмическая функция y=Ln(x)"),
            card(KIT_NAMED(Image11), 208, 475, "card-reciprocal.svg", "Карточка: функция y=k/x"),
            card(KIT_NAMED(Image3), 208, 473, "card-exponential.svg",
                 "Карточка: показательная функция"),
            card(KIT_NAMED(Image4), 208, 475, "card-zero.svg", "Карточка: функция y=0"),
        });
}

// Has to name every picture that card() can return: StaticText16Click hides the cards through this
// list, and one missing from it would stay on screen after a reset.
QList<kit::Picture*> TForm1::cards() const {
    return {Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image11};
}

// showFamily calls Show() on the result directly, so a new Card value needs its case here as well
// as its picture in cards().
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

// Places the plot's origin at the centre of Image1: with a top of 8 and a height of 492 the x-axis
// lies at 8 + 246 = 254. OriginX and OriginY are copies of plot_'s origin, taken together so that
// drawing by either agrees.
void TForm1::computeOrigin() {
    plot_ =
        graph_common::centredOn(Image1->Left(), Image1->Top(), Image1->Width(), Image1->Height());
    OriginX = plot_.originX;
    OriginY = plot_.originY;
}

// ---- Function entry -------------------------------------------------------------------------

void TForm1::KeyClick(const graph_common::KeypadEntry& key) {
    // The keypad serves both edits. keypadTarget weighs the kind of key against the entry mode,
    // and whatever it does not send to the tolerance is typed into the function.
    const bool tolerance = keypadTarget(key.numberKey, EntryMode) == EntryTarget::ToleranceEdit;
    typeKey(tolerance ? Edit4 : Edit3, key.key.appends);
}

// Both edits share one EntryBuffer, which is why the handlers that move the entry to the tolerance
// clear it first.
void TForm1::typeKey(kit::Edit* e, const std::string& appends) {
    typeIntoEntry(e, qs(appends), EntryBuffer);
}

// Goes straight to Edit3 and not through KeyClick, so the card's key reaches the function whatever
// EntryMode says.
void TForm1::Image2Click() {
    typeKey(Edit3, "^");
}

// A changed function makes the results of the old one stale, so they are hidden and the entry
// returns to function mode with Label28 as the next step. From there the path is Label28Click,
// SpeedButton1Click, then a search.
void TForm1::Edit3Change() {
    EntryMode = Entry::Function;
    Label28->Show();
    computeOrigin();
    results_.hideLists();
    kit::hideAll({StaticText17, SpeedButton6, SpeedButton4, SpeedButton2});
    // What belongs to the last search goes too: "Удалить погрешность" would lie over the
    // plot button, and the count and the point sizes spoke of the points of the old graph.
    kit::hideAll({SpeedButton25, Edit4, Label8});
    results_.hideSizeControls();
    StaticText16->Show();
    forceRepaint();
}

// Locks the keypad for the plot and the search. The tolerance handlers and StaticText16Click
// enable it again, and a new handler that expects keypad input must do the same.
void TForm1::Label28Click() {
    Panel1->SetEnabled(false);
    Label28->Hide();
    SpeedButton1->Show();
}

// The order is fixed: showFamily sets XStart and picks the search button, the parsers get their
// expressions, tabulate fills the stores, and plotGraph draws from them. If a step throws, the
// final Hide is not reached and the plot button stays for another try.
void TForm1::SpeedButton1Click() {
    // A function that cannot be sampled leaves no graph to search: its search buttons go again.
    OnFailure hideSearch([this] {
        SpeedButton6->Hide();
        SpeedButton2->Hide();
    });
    showFamily();
    Formula = textOf(Edit3);
    results_.hideRoots();
    results_.pointsHeading()->Hide();
    SampleStep = 0.001;
    Parser1.SetExpression(Formula);
    // The second function is the constant 0, so meeting it is the same as having a root.
    Parser2.SetExpression("0");
    SpeedButton1->Show();
    tabulate();
    plotGraph();
    SpeedButton1->Hide();
}

// Turns what recogniseFamily says about the typed text into window state: caption, cards, roots
// heading and the left end of the range. It runs before the formula is parsed, so the search
// button it shows may have to be taken back by the caller's guard.
void TForm1::showFamily() {
    SpeedButton6->Show();
    // Stays in force only if recognition ends in an error; otherwise the result's xStart replaces
    // it below.
    XStart = -4.8;
    Label1->Show();
    const Recognition r = recogniseFamily(textOf(Edit3));
    if (r.familyText) Label1->setCaption(qs(*r.familyText));
    for (Card c : r.cards)
        card(c)->Show();
    XStart = r.xStart;
    if (r.rootsHeading) setRootsHeading(*r.rootsHeading);
    // The sample search of SpeedButton6 gives way here to SpeedButton2, which takes its roots from
    // zeroFunctionRoots.
    if (r.zeroSearch) {
        SpeedButton2->Show();
        SpeedButton6->Hide();
    }
}

// Fills the stores for arguments from XStart up to, but not including, XEnd. From -4.8 to 4.8 at a
// step of 0.001 that makes about 9600 samples.
void TForm1::tabulate() {
    XEnd = 4.8;
    // Has to come before the loop: the callback writes to element n - 1 with no check of its own,
    // and the stores hold kMaxSamples elements.
    if (graph_common::exceedsSampleCap(XStart, XEnd, SampleStep))
        throw graph_common::SampleCapExceeded();
    graph_common::FormulaOfX f1(Parser1), axisX(Parser2);
    N1 = 0;
    graph_common::forEachArgument(XStart, XEnd, SampleStep, [&](int n, double x) {
        // Set before the evaluation, so after an error N1 is the number of the sample that failed;
        // after a full run it is the sample count that runSearch passes on.
        N1 = n;
        axisX.assign(x);
        SampleF1[n - 1] = f1.at(x, SampleX1[n - 1]);
    });
    // The x-axis y = 0, against which the roots are sought.
    const graph_common::Samples axis =
        graph_common::sampleFormula(Parser2, XStart, XEnd, SampleStep);
    N2 = axis.count();
    // Fits because sampleFormula throws above its default cap, kMaxSamples, and SampleF2 has that
    // many elements.
    std::copy(axis.y.begin(), axis.y.end(), SampleF2.begin());
}

void TForm1::clipToPlot() {
    // The graph and its points stay inside the plot picture and off the count and the
    // point-size buttons that lie on it.
    canvas().setClip(results_.outsideShown(boundsOf(Image1)));
}

// Sets three pixels, not one: the sample's own and its neighbours at offset 1 to the right and
// below, which thickens the curve. It relies on the clip set by plotGraph.
void TForm1::drawGraphSample(double x, double y) {
    const int px = plot_.pixelX(x), right = plot_.pixelX(x, 1);
    const int py = plot_.pixelY(y), below = plot_.pixelY(y, 1);
    for (const QPoint p : {QPoint(px, py), QPoint(right, py), QPoint(px, below)})
        canvas().setPixel(p.x(), p.y(), kGraphBlue);
}

// Draws the curve from the stored samples and lets events through after each one, so other
// handlers can run in the middle of the loop. The results panel reaches it through redrawGraphs.
void TForm1::plotGraph() {
    computeOrigin();
    clipToPlot();
    // The store is fixed, so a handler run in between cannot move the samples under the loop.
    PlotCount = 0;
    // Retraces the arguments of tabulate, with the same start and the same step added up, so that
    // sample number PlotCount belongs to CurX. The bound on PlotCount keeps the index inside the
    // store.
    for (CurX = XStart; CurX < XEnd && PlotCount < graph_common::kMaxSamples; CurX += SampleStep) {
        ++PlotCount;
        drawGraphSample(CurX, SampleF1[PlotCount - 1]);
        processMessages();
    }
    // After a finished plot the count is 0 again; SpeedButton2Click passes it to zeroFunctionRoots
    // and places its roots from there.
    PlotCount = 0;
}

// ---- Roots ----------------------------------------------------------------------------------

void TForm1::drawDot(int x, int y) {
    // A line of zero length: the dot gets its size and colour from the pen, which has to be set
    // before drawPoints is called.
    canvas().moveTo(x, y);
    canvas().lineTo(x, y);
}

void TForm1::drawPoints(bool coincidenceTest) {
    // Set anew on each call, because the controls lying on the picture may have been shown or
    // hidden since the last drawing.
    clipToPlot();
    // IdentIndex is a sample number counted from 1. A value of 0 gives -1, which wraps to the
    // largest size_t and fails the bound test below, so nothing is read before the store.
    const auto ident = static_cast<std::size_t>(IdentIndex - 1);
    if (coincidenceTest && ident < SampleF1.size() && SampleF1[ident] == 0) {
        for (int i = 0; i < PlotCount; ++i)
            drawDot(plot_.pixelXApart(SampleX1[i]), plot_.pixelY(SampleF2[i]));
        return;
    }
    for (const auto& p : Points)
        drawDot(plot_.pixelXApart(p.meanX), plot_.pixelY(p.meanY));
}

// The common part of both tolerance searches; the caller has already set MatchTolerance and the
// origin. Merged rewrites the roots heading and allows the coincidence test, PerSample does
// neither.
void TForm1::runSearch(SearchKind kind) {
    results_.clearLists();
    StaticText17->Show();
    results_.showAll();
    if (kind == SearchKind::Merged) setRootsHeading(rootsHeading(textOf(Edit3)));

    // N1 limits the search to the samples of the last tabulation: the vectors keep their full
    // length and may hold older values beyond it.
    const RootSearchResult r = searchRoots(SampleX1, SampleF1, N1, MatchTolerance, kind);
    CandidateCount = r.candidateCount;
    // Stored in members before drawing, because drawPoints reads Points and IdentIndex from there,
    // now and again when the dots are erased.
    Points = r.points;
    IdentIndex = r.identIndex;
    MatchTolerance = r.tolerance;

    canvas().setPenColor(kPointYellow);
    canvas().setPenWidth(4);
    drawPoints(kind == SearchKind::Merged);
    results_.count()->setCaption(qs(r.countText));
    for (const std::string& line : r.pointLines)
        results_.points()->writeLine(qs(line));
    for (const std::string& line : r.rootLines)
        results_.roots()->writeLine(qs(line));
}

// Uses a fixed tolerance of 0.002. With samples 0.001 apart, the one nearest to a root is at most
// 0.0005 away, so a line of slope 2 is there within 0.001 of the axis, well inside the tolerance.
void TForm1::SpeedButton6Click() {
    computeOrigin();
    MatchTolerance = 0.002;
    SpeedButton6->Hide();
    runSearch(SearchKind::Merged);
}

// The text is read and checked before anything in the window changes, so after a rejected entry
// Edit4 and this button are still there for another try.
void TForm1::SpeedButton4Click() {
    const double tolerance = runtime::StrToFloat(textOf(Edit4));
    // Both ends are accepted: 0 and 0.08 pass, 0.081 brings the message.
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

// Nothing is searched here, since the zero function lies on the axis itself: a stretch of the
// axis, 240 pixels to each side of the origin, is painted instead, and the lists are filled from
// zeroFunctionRoots.
void TForm1::SpeedButton2Click() {
    computeOrigin();
    kit::StaticText* pointsHeading = results_.pointsHeading();
    kit::ListBox* points = results_.points();
    kit::ListBox* roots = results_.roots();
    pointsHeading->setCaption("Координаты точек пересечения");
    pointsHeading->Show();
    setRootsHeading("Корни уравнения: y=" + textOf(Edit3));
    results_.rootsHeading()->Show();
    canvas().setPenColor(kPointYellow);
    canvas().setPenWidth(4);
    canvas().moveTo(OriginX - 240, OriginY);
    canvas().lineTo(OriginX + 240, OriginY);
    SpeedButton2->Hide();
    kit::showAll({points, roots});
    results_.clearLists();

    const ZeroRoots z = zeroFunctionRoots(PlotCount);
    for (std::size_t j = 0; j < z.x.size(); ++j) {
        // With a count of 0 the first three roots go to elements 0, 1 and 2. A root beyond the end
        // of the store is still listed, just not kept.
        const std::size_t k = static_cast<std::size_t>(PlotCount) + j; // sample number − 1
        if (k < SampleX1.size()) SampleX1[k] = z.x[j];
        points->writeLine(qs(z.pointLines[j]));
        roots->writeLine(qs(z.rootLines[j]));
    }
    // Changes only after the loop, which needs the old count to place the roots.
    PlotCount = z.lastIndex;
    results_.count()->setCaption(
        qs("Количество точек пересечения: " + runtime::IntToStr(z.lastIndex)));
    results_.count()->Show();
}

// Opens the entry of another tolerance. plotGraph comes last because it lets events through while
// it draws: mode, buffer, keypad and focus are then ready for keys pressed meanwhile.
void TForm1::StaticText17Click() {
    EntryMode = Entry::Tolerance;
    EntryBuffer.clear();
    Edit4->Show();
    Panel1->SetEnabled(true);
    SpeedButton6->Hide();
    StaticText17->Hide();
    SpeedButton4->Hide();
    // Works from the stored Points, so it has to run before another search replaces them. The dots
    // lay on the curve, hence the new plot at the end.
    eraseDots(canvas(), [this] { drawPoints(true); });
    Label8->Show();
    kit::focusEntry(Edit4);
    plotGraph();
}

// Opens the same entry as StaticText17Click but leaves the drawing alone: no dots are erased and
// no graph is redrawn.
void TForm1::Label8Click() {
    EntryMode = Entry::Tolerance;
    EntryBuffer.clear();
    Edit4->Show();
    Panel1->SetEnabled(true);
    SpeedButton4->Hide();
    SpeedButton6->Hide();
    kit::focusEntry(Edit4);
}

// The listed points belong to the former tolerance, so the lists are emptied at once; the new text
// is checked only when SpeedButton4Click reads it.
void TForm1::Edit4Change() {
    SpeedButton4->Show();
    SpeedButton25->Show();
    results_.clearLists();
}

void TForm1::SpeedButton25Click() {
    EntryMode = Entry::Tolerance;
    EntryBuffer.clear();
    // Emptied before the hides below: if this runs Edit4Change, SpeedButton4 and SpeedButton25 are
    // shown, and the hides must have the last word.
    Edit4->setText(QString());
    Edit4->Show();
    Panel1->SetEnabled(true);
    SpeedButton25->Hide();
    SpeedButton4->Hide();
    SpeedButton6->Hide();
    kit::focusEntry(Edit4);
}

// ---- Reset and exit -------------------------------------------------------------------------

void TForm1::StaticText16Click() {
    // showFamily only shows cards; this is where they are hidden again.
    for (kit::Picture* c : cards())
        c->Hide();
    // Lifts the lock set by Label28Click.
    Panel1->SetEnabled(true);
    Panel1->Show();
    StaticText16->Hide();
    forceRepaint();
    Edit3->setText(QString());
    EntryBuffer.clear();
    // Comes after the function edit is emptied: if that runs Edit3Change, Label28 is shown and has
    // to be hidden here.
    kit::hideAll({Label8, Label28, Edit4, StaticText17, SpeedButton6, SpeedButton4, SpeedButton2,
                  SpeedButton1, SpeedButton25});
    results_.hideRoots();
    results_.points()->Hide();
    results_.hideSizeControls();
    // The lesson starts again at the function box.
    kit::focusEntry(Edit3);
}

void TForm1::Button3Click() {
    close();
}

} // namespace function_roots
