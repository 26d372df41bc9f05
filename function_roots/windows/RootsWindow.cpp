// TForm1 (Form1): the controls, the keypad, the family cards, the graph and the root search.
#include "function_roots/windows/RootsWindow.h"

#include "function_roots/logic/FamilyTable.h"
#include "graph_common/FormulaSampling.h"
#include "graph_common/windows/WindowText.h"
#include "runtime/NumberText.h"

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

// A function key's look while the keypad is disabled: a grey caption on its ground faded
// four fifths of the way into the panel's colour (the grey of the digit keys would vanish
// on the faded lime and olive grounds, so it is a darker one).
void fadeWhenDisabled(kit::Label* key, const QColor& panel) {
    QPalette pal = key->palette();
    const QColor ground = pal.color(QPalette::Active, QPalette::Window);
    const auto mix = [](int a, int b) { return (a + 4 * b) / 5; };
    pal.setColor(QPalette::Disabled, QPalette::Window,
                 QColor(mix(ground.red(), panel.red()), mix(ground.green(), panel.green()),
                        mix(ground.blue(), panel.blue())));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, clGray);
    key->setPalette(pal);
}

template <class C> C* styled(C* c, const QFont& font, const QColor& fontColor) {
    c->setLabelFont(font);
    c->setFontColor(fontColor);
    return c;
}

} // namespace

TForm1::TForm1()
    : kit::Form("Form1", QSize(1079, 854)), SampleX1(graph_common::kMaxSamples),
      SampleF1(graph_common::kMaxSamples), SampleF2(graph_common::kMaxSamples) {
    setBorder(kit::Border::None);
    placeAt(184, 110);
    setColor(clSkyBlue);
    setFont(kit::font("MS Sans Serif", 13));
    const QFont bold = kit::font("MS Sans Serif", 13, kit::Bold);
    const QFont boldArial = kit::font("Arial", 13, kit::Bold);

    Label32 = styled(new kit::Label(this, "Label32", 40, 93, 19, 24, "y="),
                     kit::font("Arial", 16, kit::Bold), clBlue);
    Label32->setColor(clWhite);
    Label32->setAlignment(Qt::AlignCenter);
    Edit3 = new kit::Edit(this, "Edit3", 56, 93, 97, 24);
    Edit3->setFrame(false);
    Edit3->setFont(kit::font("Arial", 16, kit::Bold));
    Edit3->setFontColor(clBlue);

    Panel1 = new kit::Panel(this, "Panel1", 8, 8, 529, 81);
    Panel1->setColor(clMoneyGreen);
    Panel1->setBevel(kit::Bevel::Raised);
    buildKeypad();

    Label28 = styled(new kit::Label(this, "Label28", 64, 128, 70, 19, "Далее >>"), bold, clYellow);
    Label28->setColor(clMaroon);
    Label28->setAlignment(Qt::AlignCenter);
    Label28->Hide();
    SpeedButton1 =
        new kit::SpeedButton(this, "SpeedButton1", 372, 93, 181, 24, "Построить графики функций");
    // One line in the button's width, at the size of the same caption in the intersections
    // program (13 pixels would wrap onto a second line that the button cuts off).
    SpeedButton1->setButtonFont(kit::font("Arial", 12, kit::Bold));
    SpeedButton1->setWordWrap(false);
    SpeedButton1->setFontColor(clGreen);
    SpeedButton1->Hide();
    StaticText16 = styled(
        new kit::StaticText(this, "StaticText16", 160, 93, 209, 22, "Удалить функцию и график"),
        boldArial, clMaroon);
    StaticText16->setColor(clWhite);
    StaticText16->setAlignment(Qt::AlignCenter);
    StaticText16->Hide();

    StaticText17 =
        styled(new kit::StaticText(this, "StaticText17", 176, 122, 177, 25, "Изменить погрешность"),
               bold, clTeal);
    StaticText17->setSunken(true);
    StaticText17->setAlignment(Qt::AlignCenter);
    StaticText17->Hide();
    // In the narrower face the prompt and its upper bound fit the 237-pixel label.
    Label8 = styled(
        new kit::Label(this, "Label8", 124, 128, 237, 16, "Ввод погрешности   от  0 до 0,08"),
        boldArial, clGreen);
    Label8->Hide();
    Edit4 = new kit::Edit(this, "Edit4", 384, 122, 129, 27);
    Edit4->setFont(kit::font("Arial", 16, kit::Bold));
    Edit4->setFontColor(clBlue);
    Edit4->Hide();
    SpeedButton25 =
        new kit::SpeedButton(this, "SpeedButton25", 384, 96, 180, 24, "Удалить погрешность");
    SpeedButton25->setButtonFont(bold);
    SpeedButton25->setFontColor(clMaroon);
    SpeedButton25->Hide();
    const QString search = "Показать точки пересечения графиков и их координаты";
    for (auto [button, name] :
         {std::pair{&SpeedButton6, "SpeedButton6"}, std::pair{&SpeedButton4, "SpeedButton4"},
          std::pair{&SpeedButton2, "SpeedButton2"}}) {
        *button = new kit::SpeedButton(this, name, 104, 152, 393, 33, search);
        // 13 pixels keep the long caption on one line of the 393-pixel button.
        (*button)->setButtonFont(boldArial);
        (*button)->setFontColor(clTeal);
        (*button)->Hide();
    }

    buildCards();
    Label1 = styled(new kit::Label(this, "Label1", 48, 684, 475, 24),
                    kit::font("Tahoma", 15, kit::Bold | kit::Italic), clWhite);
    Label1->setColor(clGradientActiveCaption);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->Hide();

    Image1 = new kit::Picture(this, "Image1", 570, 8, 496, 492);
    Image1->loadSvg(":/function_roots/plot.svg");
    ListBox6 = new kit::ListBox(this, "ListBox6", 552, 500, 529, 353);
    ListBox6->setFrameShape(QFrame::NoFrame);
    ListBox6->setColor(clSkyBlue);
    ListBox6->setFocusPolicy(Qt::NoFocus);
    buildResults();

    Button3 = new kit::PushButton(this, "Button3", 744, 736, 161, 25, "ВЫХОД ИЗ ПРОГРАММЫ");
    Button3->setButtonFont(kit::font("Arial", 12, kit::Bold));
    Button3->setWordWrap(false);
    Button3->setFontColor(clMaroon);
    Label4 = new kit::Label(this, "Label4", 0, 0, 8, 13, "4");
    Label4->Hide();

    Image2->onClick = [this] { Image2Click(); };
    Edit3->onChange = [this] { Edit3Change(); };
    Label28->onClick = [this] { Label28Click(); };
    SpeedButton1->onClick = [this] { SpeedButton1Click(); };
    StaticText16->onClick = [this] { StaticText16Click(); };
    Button3->onClick = [this] { Button3Click(); };
    SpeedButton6->onClick = [this] { SpeedButton6Click(); };
    SpeedButton4->onClick = [this] { SpeedButton4Click(); };
    SpeedButton2->onClick = [this] { SpeedButton2Click(); };
    StaticText17->onClick = [this] { StaticText17Click(); };
    Label8->onClick = [this] { Label8Click(); };
    Edit4->onChange = [this] { Edit4Change(); };
    SpeedButton25->onClick = [this] { SpeedButton25Click(); };
    Label6->onClick = [this] { Label6Click(); };
    Label3->onMouseDown = [this](kit::MouseButton, int x, int y) { Label3MouseDown(x, y); };
    Label3->onMouseUp = [this](kit::MouseButton, int, int) { Label3MouseUp(); };

    EntryMode = 1;
    computeOrigin();

    // Keyboard and screen reader: the family card's name, the way out last.
    kit::nameControls(this, {{"Image2", "Карточка: линейная функция"}});
    kit::setExitControl(Button3);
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
            const int width = key.caption.size() > 3 ? 34 : 28;
            auto* l =
                new kit::Label(Panel1, qs(key.name), key.left, key.top, width, 20, qs(key.caption));
            styled(l, kit::font("Arial", 14, kit::Bold), looks.at(key.name).font);
            l->setColor(looks.at(key.name).back);
            fadeWhenDisabled(l, Panel1->palette().color(QPalette::Window));
            l->setAlignment(Qt::AlignCenter);
            l->SetHandCursor(true);
            w = l;
            handlers = l;
        } else {
            auto* b = new kit::SpeedButton(Panel1, qs(key.name), key.left, key.top, 25, 25,
                                           qs(key.caption));
            b->setButtonFont(kit::font("Arial", 15, kit::Bold));
            w = b;
            handlers = b;
        }
        handlers->onClick = [this, &key] { KeyClick(key); };
        keys[key.name] = w;
    }
}

void TForm1::buildCards() {
    // Creation order is stacking order: a card created later lies on top.
    auto make = [this](const char* name, int top, int size, const char* file) {
        auto* p = new kit::Picture(this, name, 48, top, size, size);
        p->setStretch(true);
        p->loadSvg(QString(":/function_roots/%1").arg(file));
        p->Hide();
        return p;
    };
    Image2 = make("Image2", 208, 475, "card-linear.svg");
    Image5 = make("Image5", 208, 475, "card-quadratic.svg");
    Image6 = make("Image6", 208, 475, "card-power.svg");
    Image7 = make("Image7", 200, 475, "card-sine.svg");
    Image8 = make("Image8", 208, 475, "card-cosine.svg");
    Image9 = make("Image9", 208, 475, "card-tangent.svg");
    Image10 = make("Image10", 208, 475, "card-logarithm.svg");
    Image11 = make("Image11", 208, 475, "card-reciprocal.svg");
    Image3 = make("Image3", 208, 473, "card-exponential.svg");
    Image4 = make("Image4", 208, 475, "card-zero.svg");
    Image2->SetHandCursor(true);
}

void TForm1::buildResults() {
    const QFont bold = kit::font("MS Sans Serif", 13, kit::Bold);
    const QFont boldArial = kit::font("Arial", 13, kit::Bold);
    Shape2 = new kit::Shape(this, "Shape2", 818, 10, 2, 481);
    Shape4 = new kit::Shape(this, "Shape4", 578, 259, 481, 2);
    for (kit::Shape* s : {Shape2, Shape4}) {
        s->setPenColor(clBlack);
        s->setBrushColor(clBlack);
        s->Hide();
    }
    StaticText15 = styled(new kit::StaticText(this, "StaticText15", 568, 520, 281, 17,
                                              "Координаты  точек пересечения"),
                          bold, clTeal);
    StaticText15->setAlignment(Qt::AlignCenter);
    StaticText15->Hide();
    // The narrower face fits a point's line, x and y, into the 281-pixel list.
    ListBox7 = new kit::ListBox(this, "ListBox7", 568, 536, 281, 121);
    ListBox7->setFont(boldArial);
    ListBox7->setFontColor(clNavy);
    ListBox7->Hide();
    StaticText20 =
        styled(new kit::StaticText(this, "StaticText20", 848, 519, 209, 17), boldArial, clGreen);
    StaticText20->setSunken(true);
    StaticText20->setColor(clYellow);
    StaticText20->setAlignment(Qt::AlignCenter);
    StaticText20->Hide();
    ListBox8 = new kit::ListBox(this, "ListBox8", 848, 536, 209, 121);
    ListBox8->setFont(boldArial);
    ListBox8->setFontColor(clMaroon);
    ListBox8->setColor(clYellow);
    ListBox8->Hide();
    Label11 = styled(new kit::Label(this, "Label11", 580, 480, 200, 16), bold, clMaroon);
    Label11->setColor(clWhite);
    Label11->setAutoSize(true);
    Label11->Hide();
    Label3 = styled(new kit::Label(this, "Label3", 768, 447, 22, 25, "<"),
                    kit::font("Arial", 24, kit::Bold), clRed);
    Label3->setColor(clPurple);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->Hide();
    StaticText19 =
        styled(new kit::StaticText(this, "StaticText19", 784, 447, 49, 25, "Размер точек"),
               kit::font("MS Sans Serif", 9, kit::Bold), clYellow);
    StaticText19->setColor(clMaroon);
    StaticText19->setWordWrap(true);
    StaticText19->setAlignment(Qt::AlignCenter);
    StaticText19->Hide();
    Label6 = styled(new kit::Label(this, "Label6", 832, 447, 22, 25, ">"),
                    kit::font("Arial", 24, kit::Bold), clRed);
    Label6->setColor(clMaroon);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->Hide();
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
    EntryBuffer += key.appends;
    switch (keypadTarget(key.kind, EntryMode)) {
    case EntryTarget::FunctionEdit:
        Edit3->setText(qs(EntryBuffer));
        break;
    case EntryTarget::ToleranceEdit:
        Edit4->setText(qs(EntryBuffer));
        break;
    case EntryTarget::None:
        break;
    }
}

void TForm1::Image2Click() {
    EntryBuffer += "^";
    Edit3->setText(qs(EntryBuffer));
}

void TForm1::Edit3Change() {
    EntryMode = 1;
    Label28->Show();
    computeOrigin();
    for (QWidget* w :
         std::initializer_list<QWidget*>{StaticText17, StaticText15, ListBox7, StaticText20,
                                         ListBox8, SpeedButton6, SpeedButton4, SpeedButton2})
        w->hide();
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
    if (r.rootsHeading) StaticText20->setCaption(qs(*r.rootsHeading));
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
    for (QWidget* w :
         std::initializer_list<QWidget*>{ListBox7, ListBox8, StaticText17, StaticText19, Label3,
                                         Label6, Label11, StaticText15, StaticText20})
        w->show();
    if (kind == SearchKind::Merged) StaticText20->setCaption(qs(rootsHeading(textOf(Edit3))));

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
    StaticText20->setCaption(qs("Корни уравнения: y=" + textOf(Edit3)));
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
    canvas().setErasePen();
    drawPoints(true);
    Label8->Show();
    plotGraph();
}

void TForm1::Label8Click() {
    EntryMode = 2;
    EntryBuffer.clear();
    Edit4->Show();
    Panel1->SetEnabled(true);
    SpeedButton4->Hide();
    SpeedButton6->Hide();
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
    canvas().setErasePen();
    drawPoints(false);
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
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label8, Label28, Label11, Edit4, StaticText17, StaticText20, SpeedButton6,
             SpeedButton4, SpeedButton2, SpeedButton1, SpeedButton25, ListBox7, ListBox8, Label3,
             Label6, StaticText19})
        w->hide();
}

void TForm1::Button3Click() {
    close();
}

} // namespace function_roots
