// Window class LensBench (base of TForm7 and TForm3): the shared controls and the lens construction
// steps.
#include "lens_optics/windows/LensBench.h"

#include "lens_optics/windows/LensKindsMenu.h"
#include "runtime/NumberText.h"

#include <QFocusEvent>

namespace lens_optics {

namespace {

// The radius entry is left when the pupil moves to another control (mouse or Tab); the window
// losing activation (a message box, another window) or the entry being hidden is no exit.
// Hiding a focused entry passes the focus on as Tab would, so a hidden entry is no exit
// whatever the reason says.
class RadiusEdit : public kit::Edit {
public:
    using kit::Edit::Edit;

protected:
    // Leaving through the mouse, Tab or Shift+Tab goes to kit::Edit, whose handling ends in
    // OnExit. In the other cases QLineEdit's handler is called directly: the kit level is skipped,
    // but Qt still does its own focus-out work on the entry. A setFocus() call from code carries
    // Qt::OtherFocusReason and so does not count as an exit either.
    void focusOutEvent(QFocusEvent* e) override {
        const Qt::FocusReason r = e->reason();
        const bool byPupil =
            r == Qt::MouseFocusReason || r == Qt::TabFocusReason || r == Qt::BacktabFocusReason;
        if (byPupil && isVisible())
            kit::Edit::focusOutEvent(e);
        else
            QLineEdit::focusOutEvent(e);
    }
};

// Runs of blanks inside the messages push the following words onto the next line of a word-wrapped
// label. The counts are tuned to the label widths and fonts below, so a changed width, font or
// wording needs them counted again.
QString blanks(int n) {
    return QString(n, ' ');
}

} // namespace

// Where the two benches differ in their construction controls and texts.
struct BenchLayout {
    // Rectangles are left, top, width, height in window pixels. The order of the fields matters:
    // the designated initialisers in layoutOf() must follow it.
    kit::Bounds bubble, message, prompt, edit, circles, lens, back, opticAxis, symmetryAxis,
        material, focus, focalCaption, focalValue, centreName1, centreName2, axisBar;
    // prompt_ is the text of the radius prompt; prompt above is its rectangle.
    QString startMessage, prompt_, rangeError, symmetryMessage;
};

namespace {

// Both layouts are built once, on the first call, and live until the program ends, so callers may
// keep the returned reference. Besides the constructor, Image3Click and Image21Click come back
// here for their messages.
const BenchLayout& layoutOf(LensKind kind) {
    // The circles step and the lens step share one rectangle: Image3Click hides the first and
    // shows the second, so the next button appears where the pupil has just clicked. The focus
    // step uses that place again later.
    static const BenchLayout converging{
        .bubble = {576, -16, 440, 177},
        .message = {580, 12, 320, 57},
        .prompt = {24, 64, 104, 52},
        .edit = {136, 72, 41, 25},
        .circles = {416, 568, 185, 57},
        .lens = {416, 568, 185, 57},
        .back = {48, 520, 87, 28},
        .opticAxis = {416, 560, 228, 63},
        .symmetryAxis = {424, 560, 216, 60},
        .material = {376, 592, 289, 24},
        .focus = {416, 568, 185, 57},
        .focalCaption = {24, 176, 161, 33},
        .focalValue = {72, 200, 49, 25},
        .centreName1 = {200, 380, 16, 13},
        .centreName2 = {240, 380, 16, 13},
        .axisBar = {192, 375, 717, 2},
        .startMessage = blanks(10) + "Для построения линзы необходимо ввести" + blanks(18) +
                        "значение ее радиуса кривизны в пределах" + blanks(13) + "от 30 до 90 мм.",
        .prompt_ = blanks(2) + "Ввести радиус кривизны линзы" + blanks(10) + "в пределах" +
                   blanks(2) + "от 30 до 90 мм.",
        .rangeError = "Допущена ошибка ввода радиуса кривизны линзы.Его значение должно быть в "
                      "пределах от 30 до 90 мм. Повторите ввод.",
        .symmetryMessage =
            "Ось симметрии проходит через центр линзы перпендикудярно оптическоой осии." +
            blanks(30) + "Отрезок со стрелками -условное обозначение выпуклой линзы.",
    };
    // Here the steps are spread over the bench instead of replacing one another in one place.
    static const BenchLayout diverging{
        .bubble = {592, -16, 423, 169},
        .message = {590, 10, 316, 58},
        .prompt = {24, 72, 105, 65},
        .edit = {136, 88, 41, 25},
        .circles = {400, 616, 185, 57},
        .lens = {296, 152, 185, 57},
        .back = {56, 520, 87, 28},
        .opticAxis = {752, 408, 217, 49},
        .symmetryAxis = {640, 344, 216, 60},
        .material = {552, 288, 289, 24},
        .focus = {704, 200, 185, 57},
        .focalCaption = {24, 144, 161, 33},
        .focalValue = {72, 168, 49, 25},
        .centreName1 = {200, 384, 16, 13},
        .centreName2 = {224, 384, 16, 13},
        .axisBar = {168, 376, 741, 2},
        .startMessage =
            "Для построения линзы необходимо ввести значение ее радиуса кривизны в пределах" +
            blanks(11) + "от 30 до 90.",
        .prompt_ = "Ввести радиус кривизны линзы" + blanks(5) + "в пределах" + blanks(7) +
                   "от 30 до 90 мм.",
        .rangeError = "Допущена ошибка ввода радиуса кривизны линзы.Его значение должно быть в "
                      "пределах от 30 до 90мм. Повторите ввод.",
        .symmetryMessage =
            "Ось симметрии проходит через центр линзы перпендикудярно оптическоой осии." +
            blanks(27) + "Отрезок со стрелками -условное обозначение вогнутой линзы.",
    };
    // A kind other than Converging gets the diverging layout, so a third kind would need its own
    // branch here.
    return kind == LensKind::Converging ? converging : diverging;
}

// Widens a value label, about its centre or (right-aligned) to the left, so that the widest
// text it can be given stands whole, sign included.
void fitWidest(kit::Label* l, const QString& widest) {
    // The 6 extra pixels leave a margin around the text. The font must already be set, since the
    // measurement uses it.
    const int need = l->fontMetrics().horizontalAdvance(widest) + 6;
    // Labels are widened but not narrowed: one that is wide enough keeps its layout bounds.
    if (need <= l->Width()) return;
    // A right-aligned label keeps its right edge: left 64 and width 57 end at 121, so a need of 81
    // gives left 40. Otherwise the growth is split: left 72 and width 49 with a need of 61 give
    // left 72 - 12 / 2 = 66. With an odd growth the spare pixel falls on the right.
    const int left = (l->alignment() & Qt::AlignRight) ? l->Left() + l->Width() - need
                                                       : l->Left() - (need - l->Width()) / 2;
    l->SetBounds(left, l->Top(), need, l->Height());
}

// The widest values of the side panel. Heights: an object dragged anywhere on the bench has
// -325 <= h <= 376. Image values: one pixel beyond or before the focus of the longest lens
// (F = 150) gives |d′| up to 22650 pixels and |h′| up to 56100, so both image labels take a
// sign and five digits.
const QString WidestHeight = "-888";
const QString WidestImageValue = "-88888";

// Row presets of the benches' tables.
// The white captions and the framed values of the side panel.
kit::Row<kit::Label> panelLabel(kit::Named<kit::Label> n, kit::Bounds b, const QString& caption,
                                const QFont& f) {
    // The row is left visible because the radius prompt must be readable from the start; the
    // callers that build captions for later steps add Hidden() themselves.
    return kit::label(n, b, caption)
        .Font(f)
        .FontColor(Qt::white)
        .Align(Qt::AlignHCenter | Qt::AlignTop)
        .Transparent()
        .WordWrap();
}
// Callers may chain further settings that replace these, as Label11 does with its right alignment.
// fitWidest() reads the alignment that results.
kit::Row<kit::Label> valueLabel(kit::Named<kit::Label> n, kit::Bounds b) {
    return kit::label(n, b)
        .Font(kit::font("MS Sans Serif", 19, kit::Bold))
        .Color(kit::colors::clGradientInactiveCaption)
        .FontColor(Qt::white)
        .Align(Qt::AlignCenter)
        .Hidden();
}
// A filled red disc: the outline as wide as the mark itself would paint nothing here.
kit::Row<kit::Shape> centreMark(kit::Named<kit::Shape> n, int left) {
    // A disc 6 pixels high with its top at 372 has its middle at 375, level with the optical axis.
    // The left given here is a starting value: Image3Click moves both marks to the centres of the
    // drawn circles.
    return kit::shape(n, {left, 372, 6, 6}, kit::ShapeKind::Circle)
        .Color(Qt::red)
        .FontColor(Qt::red)
        .PenWidth(1)
        .Hidden();
}
kit::Row<kit::Shape> bar(kit::Named<kit::Shape> n, kit::Bounds b, const QString& hint) {
    return kit::shape(n, b).Color(Qt::black).FontColor(Qt::black).Hint(hint).Hidden();
}
// The symbol is 9 pixels wide from 507, so its middle column is 511, where the symmetry axis bar
// begins.
kit::Row<kit::Picture> lensSymbol(kit::Named<kit::Picture> n, int top) {
    return kit::picture(n, {507, top, 9, 137})
        .Svg(":/lens_optics/assets/lens-symbol.svg")
        .Stretch()
        .HandCursor()
        .Hidden();
}
// The formula is a drawing, so its content is also given as text to be spoken.
kit::Row<kit::Picture> formula(kit::Named<kit::Picture> n, kit::Bounds b, const char* svg,
                               const QString& spoken) {
    return kit::picture(n, b).Svg(svg).Transparent().Hidden().Speak(spoken);
}
// Steps start hidden. The handler of one step reveals the next, and that chain is what keeps the
// pupil to the order of construction.
kit::Row<kit::Picture> step(kit::Named<kit::Picture> n, kit::Bounds b, const QString& caption) {
    return kit::stepButton(n, b, caption).Hidden();
}

} // namespace

// The backdrop, the teacher's speech bubble, the radius prompt and its entry.
void LensBench::createBackdropAndEntry(const BenchLayout& lay) {
    using namespace kit;
    // Image1 comes first so that the other controls paint over it. Its canvas later receives the
    // lens in repaintLensBackground(). The radius entry starts at 0, which lies outside the
    // accepted range, so a radius has to be typed before circles can be drawn.
    buildControls(this, {
                            picture(KIT_NAMED(Image1), {0, 0, 1017, 705})
                                .Svg(":/lens_optics/assets/bench-background.svg")
                                .Transparent(),
                            picture(KIT_NAMED(Image11), {24, 0, 161, 660})
                                .Svg(":/lens_optics/assets/side-panel.svg")
                                .Stretch(),
                            picture(KIT_NAMED(Image2), lay.bubble)
                                .Svg(":/lens_optics/assets/speech-bubble.svg")
                                .Stretch()
                                .Transparent(),
                            label(KIT_NAMED(Label18), lay.message, lay.startMessage)
                                .Font(kit::font("Tahoma", 11, Bold))
                                .FontColor(colors::clMaroon)
                                .Align(Qt::AlignCenter)
                                .Transparent()
                                .WordWrap(),
                            panelLabel(KIT_NAMED(Label19), lay.prompt, lay.prompt_,
                                       kit::font("MS Sans Serif", 10, Bold)),
                            edit<RadiusEdit>(KIT_NAMED(Edit1), lay.edit, "0")
                                .Font(kit::font("MS Sans Serif", 13, Bold))
                                .Speak("Радиус кривизны линзы, мм")
                                .OnChange(this, &LensBench::Edit1Change)
                                .OnExit(this, &LensBench::Edit1Exit),
                        });
}

// The object buttons, the construction steps and the material.
void LensBench::createConstructionSteps(const BenchLayout& lay) {
    using namespace kit;
    // Image22 and Image23 swap roles between the kinds. On the converging bench Image22 is the
    // step that sends rays and Image23 the formula; on the diverging bench Image22 is the formula
    // and Image23 a step. Handlers that show or hide either must look at kind_ first, as
    // Image6Click and Image12Click do.
    const bool converging = kind_ == LensKind::Converging;
    const QColor panelBlue = colors::clGradientInactiveCaption;
    buildControls(
        this,
        {
            // The object buttons lie below the construction steps, so a lens built again in the
            // same run shows its current step over them.
            step(KIT_NAMED(Image7), {192, 560, 233, 41}, "Построить изображение точки")
                .OnClick(this, &LensBench::Image7Click),
            step(KIT_NAMED(Image10), {432, 560, 233, 41}, "Построить изображение отрезка")
                .OnClick(this, &LensBench::Image10Click),
            step(KIT_NAMED(Image9), {680, 560, 241, 41}, "Построить изображение предмета")
                .OnClick(this, &LensBench::Image9Click),
            step(KIT_NAMED(Image3), lay.circles, "Построить окружности")
                .OnClick(this, &LensBench::Image3Click),
            step(KIT_NAMED(Image8), lay.lens, "Построить линзу")
                .OnClick(this, &LensBench::Image8Click),
            label(KIT_NAMED(Label1), lay.back, "<< назад")
                .Font(kit::font("Monotype Corsiva", 16, Bold | Italic))
                .Color(panelBlue)
                .FontColor(Qt::white)
                .HandCursor()
                .Hidden()
                .OnClick(this, &LensBench::Label1Click),
            step(KIT_NAMED(Image20), lay.opticAxis, "Показать оптическую ось")
                .OnClick(this, &LensBench::Image20Click),
            step(KIT_NAMED(Image21), lay.symmetryAxis, "Показать ось симметрии")
                .OnClick(this, &LensBench::Image21Click),
            comboBox(KIT_NAMED(ComboBox1), lay.material, {"Стекло -- 1.6", "Алмаз -- 2.2"})
                .Editable()
                .Text("Выбрать показатель преломления")
                .Font(kit::font("MS Sans Serif", 13, Bold))
                .Hidden()
                .Speak("Показатель преломления")
                .OnChange(this, &LensBench::ComboBox1Change),
            step(KIT_NAMED(Image6), lay.focus, "Показать точки фокуса")
                .OnClick(this, &LensBench::Image6Click),
            converging ? step(KIT_NAMED(Image22), {424, 560, 233, 41}, "Направить на линзу лучи")
                             .OnClick(this, &LensBench::Image22Click)
                       : formula(KIT_NAMED(Image22), {512, 144, 157, 56},
                                 ":/lens_optics/assets/diverging-formula.svg",
                                 "Формула линзы: 1/F = (n − 1)(−1/R1 − 1/R2)"),
            step(KIT_NAMED(Image12), {400, 560, 217, 41}, "На оглавление изображений")
                .OnClick(this, &LensBench::Image12Click),
            converging ? formula(KIT_NAMED(Image23), {568, 272, 141, 56},
                                 ":/lens_optics/assets/converging-formula.svg",
                                 "Формула линзы: 1/F = (n − 1)(1/R1 + 1/R2)")
                       : step(KIT_NAMED(Image23), {424, 496, 81, 41}, "Шаг 1")
                             .OnClick(this, &LensBench::Image23Click),
        });
}

// The focal length, the centres of the circles and the two axes.
void LensBench::createFocusAndAxes(const BenchLayout& lay) {
    using namespace kit;
    // The kinds differ here in one point: on the converging bench the symmetry axis also answers a
    // context click.
    const bool converging = kind_ == LensKind::Converging;
    buildControls(this,
                  {
                      panelLabel(KIT_NAMED(Label2), lay.focalCaption, "Фокусное расстояние",
                                 kit::font("Times New Roman", 16, Bold))
                          .Hidden(),
                      valueLabel(KIT_NAMED(Label7), lay.focalValue).Transparent(),
                      centreMark(KIT_NAMED(Shape3), 200),
                      centreMark(KIT_NAMED(Shape4), 216),
                      label(KIT_NAMED(Label13), lay.centreName1, "О1")
                          .Font(kit::font("MS Sans Serif", 11, Bold))
                          .Transparent()
                          .Hidden(),
                      label(KIT_NAMED(Label14), lay.centreName2, "О2")
                          .Font(kit::font("MS Sans Serif", 11, Bold))
                          .Transparent()
                          .Hidden(),
                      bar(KIT_NAMED(Shape2), lay.axisBar, "Главная оптическая ось"),
                      converging ? bar(KIT_NAMED(Shape1), {511, 220, 2, 313}, "Ось симметрии")
                                       .OnContextPopup(this, &LensBench::Shape1ContextPopup)
                                 : bar(KIT_NAMED(Shape1), {511, 220, 2, 313}, "Ось симметрии"),
                  });
}

// The quantities of the image constructions down the side panel.
void LensBench::createQuantities() {
    using namespace kit;
    const QFont quantity = kit::font("Arial", 13, Bold);
    buildControls(
        this,
        {
            // Quantities of the image constructions, down the side panel.
            panelLabel(KIT_NAMED(Label3), {32, 232, 113, 17}, "Высота объекта ", quantity).Hidden(),
            valueLabel(KIT_NAMED(Label8), {72, 256, 49, 25}),
            panelLabel(KIT_NAMED(Label4), {27, 288, 128, 32}, "Расстояние объекта  до линзы ",
                       quantity)
                .Hidden(),
            valueLabel(KIT_NAMED(Label9), {72, 328, 49, 25}),
            panelLabel(KIT_NAMED(Label5), {32, 360, 145, 25}, "Высота изображения", quantity)
                .Hidden(),
            valueLabel(KIT_NAMED(Label10), {72, 384, 49, 25}).Transparent(),
            panelLabel(KIT_NAMED(Label6), {32, 416, 137, 49}, "Расстояние изображения до линзы",
                       kit::font("MS Sans Serif", 13, Bold))
                .Hidden(),
            valueLabel(KIT_NAMED(Label11), {64, 472, 57, 25})
                .Align(Qt::AlignRight | Qt::AlignVCenter)
                .Transparent(),
        });
}

// The move hint, the lens symbols, the title and the way back.
void LensBench::createSymbolsAndWayBack() {
    using namespace kit;
    const bool converging = kind_ == LensKind::Converging;
    const QColor panelBlue = colors::clGradientInactiveCaption;
    // The row is made by a lambda so that the choice below can add Hidden() for one kind. The
    // conditional evaluates a single branch, so one Label25 is created.
    const auto title = [&] {
        return label(KIT_NAMED(Label25), {32, 8, 145, 42}, converging ? "" : "Двояковогнутая линза")
            .Font(kit::font("Arial", 16, Bold | Italic))
            .Color(panelBlue)
            .FontColor(Qt::white)
            .Align(Qt::AlignCenter)
            .WordWrap();
    };
    // Label12 is created without a caption; showMoveHint() writes it. Image5 is created after
    // Image4 and lies over it at nearly the same place, which is why setSymbolEnabled() also has
    // to let clicks through.
    buildControls(this,
                  {
                      // Dark blue on the light blue: readable (contrast about 12 : 1). Its text
                      // names the input in use (showMoveHint).
                      label(KIT_NAMED(Label12), {656, 78, 217, 16})
                          .Font(kit::font("MS Sans Serif", 11, Bold))
                          .Color(panelBlue)
                          .FontColor(colors::clNavy)
                          .Hidden(),
                      // On the converging bench the pupil sends rays through either symbol.
                      converging ? lensSymbol(KIT_NAMED(Image4), 312)
                                       .Speak("Линза: направить луч")
                                       .OnMouseDown(this, &LensBench::Image4MouseDown)
                                       .OnMouseMove(this, &LensBench::Image4MouseMove)
                                       .OnMouseUp(this, &LensBench::Image4MouseUp)
                                 : lensSymbol(KIT_NAMED(Image4), 312),
                      converging ? lensSymbol(KIT_NAMED(Image5), 309)
                                       .Hint("Обозначение линзы")
                                       .OnMouseDown(this, &LensBench::Image5MouseDown)
                                       .OnMouseMove(this, &LensBench::Image5MouseMove)
                                       .OnMouseUp(this, &LensBench::Image5MouseUp)
                                 : lensSymbol(KIT_NAMED(Image5), 309).Hint("Обозначение линзы"),
                      // The converging title is typed in once the lens is built.
                      converging ? title().Hidden() : title(),
                      // The way back is reached by Tab, after the steps (a click leaves the focus).
                      button(KIT_NAMED(Button1), {24, 600, 161, 49}, "Перейти на главное меню")
                          .Font(kit::font("MS Sans Serif", 13, Bold))
                          .FontColor(colors::clBlue)
                          .WordWrap()
                          .TabFocus()
                          .Hidden()
                          .OnClick(this, &LensBench::Button1Click),
                  });
}

LensBench::LensBench(LensWindows& windows, LensKind kind, const QString& name,
                     const QSize& clientSize)
    : kit::Form(name, clientSize), windows_(windows), kind_(kind) {
    // The layout is a static object, so the reference can be passed to the create methods without
    // a copy.
    const BenchLayout& lay = layoutOf(kind);
    setColor(kit::colors::clWhite);
    setBorder(kit::Border::Single);
    placeCentred();

    // Creation order is painting and Tab order: backdrop and entry, steps, quantities.
    createBackdropAndEntry(lay);
    createConstructionSteps(lay);
    createFocusAndAxes(lay);
    createQuantities();
    createSymbolsAndWayBack();
    // Done after the controls exist, because the measuring needs their fonts and the right
    // alignment that createQuantities() gives Label11.
    fitWidest(Label8, WidestHeight);
    fitWidest(Label10, WidestImageValue);
    fitWidest(Label11, WidestImageValue);

    // The first call fills the still empty hint; the watcher then rewrites it as the pupil changes
    // between mouse, keys and touch.
    showMoveHint();
    kit::watchInput(this, [this] { showMoveHint(); });
    // Form2 is looked up when this window closes, not now, so it need not exist yet while the
    // windows are being created.
    onClose = [this] { windows_.Form2->show(); };
    onShow = [this] { Edit1->setFocus(); };
    // Has to follow the create methods, since Button1 must exist and the controls before it must
    // already have their places in the Tab order.
    placeLastInTabOrder(Button1);
}

// The noun is set into the sentence between the verb and the input, so it must be given in the
// accusative.
void LensBench::setMoveHintObject(const QString& noun) {
    moveHintObject_ = noun;
    showMoveHint();
}

// The hint names the input the pupil is using.
void LensBench::showMoveHint() {
    // The mouse is the fallback for an input that is neither keys nor touch.
    const char* how = "мышкой";
    if (kit::lastInput() == kit::InputKind::Keys) how = "стрелками";
    if (kit::lastInput() == kit::InputKind::Touch) how = "пальцем";
    Label12->setCaption("Переместите " + moveHintObject_ + " " + how);
}

// Text that is not a whole number makes StrToInt throw, which ends the calling handler at that
// point. Callers therefore read the radius before they change what depends on it. The range is not
// checked here.
int LensBench::readRadius() {
    return runtime::StrToInt(Edit1->text().toStdString());
}

// Both limits count: 30 and 90 pass, 29 and 91 fail. The same numbers are written out in the texts
// of layoutOf() and must change together with these.
bool LensBench::radiusInRange(int radius) {
    return radius >= 30 && radius <= 90;
}

// The caption of Label7 is where the focal length in millimetres is kept, so ComboBox1Change must
// have written it before this is called. The drawing code works with the result in pixels.
int LensBench::readFocalPx() {
    return focalPx(runtime::StrToInt(Label7->caption().toStdString()));
}

// A changed radius offers the circles step again, whatever stage the construction has reached.
void LensBench::Edit1Change() {
    Image3->Show();
}

// Called through RadiusEdit when the pupil leaves the entry. The diverging bench ignores it and
// reads the radius when a step is pressed.
void LensBench::Edit1Exit() {
    if (kind_ != LensKind::Converging) return;
    // If the conversion throws, R and CentreDistance both keep their former values and still
    // belong together.
    R = readRadius();
    CentreDistance = centreDistance(kind_, R);
    // Leaving the entry with the radius whose circles are drawn (Tab passes it on every
    // road) starts no new construction; a changed radius does.
    if (Edit1->text() != circlesRadius_) Image3->Show();
}

// Checks the radius, draws the two circles on the window surface, marks and names their centres,
// and offers the lens step.
void LensBench::Image3Click() {
    const BenchLayout& lay = layoutOf(kind_);
    kit::Canvas& overlay = canvas();
    // On the diverging bench the button is hidden further down, after the drawing, so a rejected
    // radius leaves it in place there. On the converging bench a new entry brings it back through
    // Edit1Change.
    if (kind_ == LensKind::Converging) Image3->Hide();
    R = readRadius();
    if (!radiusInRange(R)) {
        kit::showMessage(lay.rangeError);
        Edit1->setText(QString());
        return;
    }
    // Set once the radius has passed the check. Edit1Exit compares the entry with it as text, not
    // as a number, so 050 after 50 counts as a change.
    circlesRadius_ = Edit1->text();
    // The centres lie e pixels left and right of LensX. At the heights AxisY - R and AxisY + R the
    // flat edges below therefore join the highest and the lowest points of the two circles.
    const int e = halfCentreDistance(kind_, R);
    if (kind_ == LensKind::Converging) {
        Label1->Show();
    } else {
        // The flat top and bottom edges of the concave lens, with the current pen.
        overlay.line(LensX - e, AxisY - R, LensX + e, AxisY - R);
        overlay.line(LensX - e, AxisY + R, LensX + e, AxisY + R);
    }
    // Image8Click plots the same circles in white to remove them, so both calls must use the same
    // kind and radius.
    plotCircles(overlay, kind_, R, CircleColor);
    if (kind_ == LensKind::Diverging) {
        Image3->Hide();
        Label1->Show();
    }
    Image8->Show();
    setMessage("Точки О1 и О2- центры окружностей.");
    // The marks mirror each other about LensX. With e = 40 the left disc covers the columns from
    // 45 to 40 left of it and the right disc those from 40 to 45 right of it, so the inner edge of
    // each lies on its centre.
    Shape3->SetLeft(LensX - e - 5);
    Shape4->SetLeft(LensX + e);
    Shape3->Show();
    Shape4->Show();
    // The names follow the marks, so the marks must be placed first.
    Label13->SetLeft(Shape3->Left() - 10);
    Label14->SetLeft(Shape4->Left() + 5);
    Label13->Show();
    Label14->Show();
}

// Goes back from the drawn circles to the radius entry.
void LensBench::Label1Click() {
    // Whatever the state before, the background ends up not opaque, as the construction steps need
    // it; Image12Click is what leaves it opaque.
    setBackgroundOpaque(true);
    setBackgroundOpaque(false);
    Image4->Hide();
    Image5->Hide();
    Image8->Hide();
    Label1->Hide();
    // Forgetting the drawn radius lets the same number start a new construction: after 50 was
    // drawn and taken back, typing 50 again differs from the cleared text, and Edit1Exit offers
    // the circles step.
    circlesRadius_.clear();
    Edit1->Show();
    Edit1->setText(kind_ == LensKind::Converging ? QString() : QString("0"));
}

// Fills the lens body row by row on the window surface, then wipes the construction lines and
// offers the optical axis.
void LensBench::Image8Click() {
    kit::Canvas& overlay = canvas();
    const bool converging = kind_ == LensKind::Converging;
    Image20->Show();
    if (!converging) Image4->Hide();
    Label1->Hide();
    R = readRadius();
    CentreDistance = centreDistance(kind_, R);
    // Kept apart from R, which follows the entry. Repaints use this value, so they show the lens
    // that was built even after another radius has been typed.
    builtRadius_ = R;
    const std::vector<LensRow> rows = lensRows(kind_, R);
    overlay.setPenColor(LensBodyColor);
    overlay.setPenStyle(kit::PenStyle::Solid);
    // A converging row is one line drawn with a pen 4 pixels wide. A diverging row is three lines
    // one pixel apart, drawn with the pen width already set.
    if (converging) overlay.setPenWidth(4);
    for (const LensRow& r : rows) {
        if (converging) {
            overlay.line(r.fromX, r.y, r.toX, r.y);
        } else {
            // A row at y = 300 is drawn at 300, 301 and 302.
            for (int dy = 0; dy < 3; ++dy)
                overlay.line(r.fromX, r.y + dy, r.toX, r.y + dy);
        }
        // The pause lets the pupil watch the body grow; the whole animation lasts longer the more
        // rows the lens has.
        kit::pause(20);
    }
    // White removes the circles. This has to wait until the body is finished, or the rows would be
    // laid over the wiped outline.
    plotCircles(overlay, kind_, R, Qt::white);
    if (!converging) {
        const int e = halfCentreDistance(kind_, R);
        // The flat edges drawn by Image3Click are wiped along the same coordinates. The pen colour
        // is put back afterwards, so the code that follows finds the pen as the body left it.
        const QColor pen = overlay.penColor();
        overlay.setPenColor(Qt::white);
        overlay.line(LensX - e, AxisY - R, LensX + e, AxisY - R);
        overlay.line(LensX - e, AxisY + R, LensX + e, AxisY + R);
        overlay.setPenColor(pen);
    }
    Image8->Hide();
    // Called last, with the construction lines gone and the lens step hidden, and given the very
    // rows that were drawn.
    lensBodyBuilt(rows);
}

void LensBench::Image20Click() {
    setMessage("Через центры окружностей проходит главная оптическая ось линзы.");
    kit::Canvas& overlay = canvas();
    // The whole pen is set again because Image8Click leaves it in the colour of the lens body.
    overlay.setPenColor(Qt::black);
    overlay.setPenWidth(2);
    overlay.setPenStyle(kit::PenStyle::Solid);
    // The step of (4, 0) keeps the line level; Image21Click uses (0, 4) for the vertical axis. The
    // next step is offered after the line has been drawn.
    animateLine(overlay, {200, AxisY}, 4, 0, 169, 7);
    Image20->Hide();
    Image21->Show();
}

void LensBench::Image21Click() {
    ComboBox1->Show();
    Image21->Hide();
    // The two symbols stand at nearly the same place, so one is hidden when the other is shown.
    if (kind_ == LensKind::Converging) {
        Image4->Show();
        Image5->Hide();
    }
    setMessage(layoutOf(kind_).symmetryMessage);
    kit::Canvas& overlay = canvas();
    overlay.setPenColor(Qt::black);
    overlay.setPenWidth(2);
    overlay.setPenStyle(kit::PenStyle::Solid);
    // Starts at 220, the height at which the Shape1 bar also begins.
    animateLine(overlay, {LensX, 220}, 0, 4, 72, 7);
}

// Turns the chosen material into a focal length and offers the focus step.
void LensBench::ComboBox1Change() {
    if (kind_ == LensKind::Converging) Image3->Hide();
    R = readRadius();
    // A typed text that names no item selects nothing, so the focal length stays as it was.
    const int item = ComboBox1->findText(ComboBox1->currentText());
    // The position in the list selects the index, so the order of the ComboBox1 items must agree
    // with refractiveIndex(). By the converging formula on the bench, R = 90 and n = 1.6 give F =
    // 90 / (2 · 0.6) = 75 mm.
    if (const auto n = refractiveIndex(item))
        Label7->setCaption(QString::number(focalLengthMm(R, *n)));
    ComboBox1->Hide();
    Image6->Show();
    // The diverging bench keeps its centre marks until Image6Click. The converging bench clears
    // them now and puts the Shape2 bar on the axis.
    if (kind_ == LensKind::Diverging) return;
    setMessage(" ");
    Shape3->Hide();
    Shape4->Hide();
    Label13->Hide();
    Label14->Hide();
    Shape2->Show();
}

// Shows the focal length and draws the focal marks. The kinds part here: the converging bench goes
// on to the rays step, the diverging one straight to the choice of images.
void LensBench::Image6Click() {
    if (kind_ == LensKind::Converging) {
        Image22->Show();
        Label13->Hide();
        Label14->Hide();
        ComboBox1->Hide();
        Label2->Show();
        Label7->Show();
        Image23->Show();
        // FocalPx is kept for repaintLensBackground(), which draws the same marks again later.
        FocalPx = readFocalPx();
        drawFocalMarks(canvas(), int(FocalPx), FocalLetterY);
        Image6->Hide();
        return;
    }
    Shape3->Hide();
    Shape4->Hide();
    Label13->Hide();
    Label14->Hide();
    // The names are hidden by now. Should the circles be drawn again, Image3Click places them anew
    // beside the marks.
    Label13->SetLeft(300);
    Label14->SetLeft(300);
    ComboBox1->Hide();
    Label2->Show();
    Label7->Show();
    FocalPx = readFocalPx();
    drawFocalMarks(canvas(), int(FocalPx), DivergingOverlayLetterY);
    Image6->Hide();
    Image12->Show();
    Image22->Show();
}

// Clears the bench for the image constructions and shows the three object buttons. It relies on
// Image8Click having set builtRadius_ and Image6Click having set FocalPx, since the lens is
// painted again from both.
void LensBench::Image12Click() {
    const bool converging = kind_ == LensKind::Converging;
    if (converging) {
        // Image5 lies over Image4, so it has to let clicks pass for the pupil to reach the symbol
        // in use.
        setSymbolEnabled(Image4, true);
        setSymbolEnabled(Image5, false);
        Image23->Hide();
    } else {
        Image22->Hide();
    }
    setBackgroundOpaque(true);
    for (kit::Control* c :
         std::initializer_list<kit::Control*>{Button1, Image7, Shape1, Shape2, Image10, Image9})
        c->Show();
    Image12->Hide();
    hideObjects();
    if (converging) {
        for (kit::Label* l :
             {Label3, Label4, Label5, Label6, Label8, Label9, Label10, Label11, Label12})
            l->Hide();
    } else {
        // The captions for the object's height and distance stay in view on this bench; the
        // captions and values for the image are hidden below.
        Label3->Show();
        Label4->Show();
    }
    setMessage(QString());
    if (!converging)
        for (kit::Label* l : {Label5, Label6, Label10, Label11, Label12})
            l->Hide();
    // The construction steps drew on the window surface; from here on the lens is painted on the
    // canvas of Image1 beneath the controls.
    repaintLensBackground(LensRepaint::WithMarks);
    if (converging) Image4->Show();
}

// The two flags are kept opposite: an enabled symbol takes the mouse, a disabled one passes it on
// to whatever lies under it.
void LensBench::setSymbolEnabled(kit::Picture* symbol, bool enabled) {
    symbol->SetEnabled(enabled);
    symbol->SetClickThrough(!enabled);
}

// Hiding is not closing, so onClose does not run and Form2 must be shown here. The window keeps
// its state for the next visit.
void LensBench::Button1Click() {
    windows_.Form2->show();
    hide();
}

// Uses builtRadius_ instead of R: with a lens built at 50 and the entry then left at 70, R is 70
// on the converging bench, but the lens painted is still the one of 50.
void LensBench::repaintLensBackground(LensRepaint variant) {
    repaintLens(Image1->canvas(), kind_, builtRadius_, int(FocalPx), variant);
}

} // namespace lens_optics
