// Part of window class TForm3.
// The three objects on the diverging bench: the point, the candle and the segment, each with its
// guided steps and dragging. Every image is virtual, upright and reduced, between the left focus
// and the lens; the refracted ray's dotted backward extension leads to the focus.
#include "lens_optics/windows/DivergingBench.h"

#include "lens_optics/logic/CandleImage.h"
#include "lens_optics/windows/ControlSteps.h"
#include "runtime/Round.h"

namespace lens_optics {

using runtime::Round;

// The object controls of this bench, above the lens construction's controls.
void TForm3::createObjects() {
    using namespace kit;
    const auto step = [](Picture*& slot, const char* name, Bounds b, const QString& caption) {
        return kit::stepButton(slot, name, b, caption).Flags(Hidden);
    };
    const auto candle = [](Picture*& slot, const char* name, Bounds b, const char* svg) {
        return kit::picture(slot, name, b)
            .Svg(svg)
            .Flags(Stretch | Proportional | Transparent | Hidden);
    };
    const auto bar = [](Shape*& slot, const char* name, int left) {
        return kit::shape(slot, name, {left, 318, 3, 60})
            .Color(colors::clBlue)
            .FontColor(colors::clBlue)
            .Flags(Hidden);
    };
    // A filled disc: an outline as wide as the dot itself would leave no room to paint.
    const auto dot = [](Shape*& slot, const char* name, const QColor& fill, const QColor& pen) {
        return kit::shape(
                   slot, name,
                   {DivergingPointLeft, DivergingPointTop, DivergingPointSize, DivergingPointSize},
                   ShapeKind::Circle)
            .Color(fill)
            .FontColor(pen)
            .Flags(Hidden);
    };

    kit::buildControls(
        this,
        {
            step(Image13, "Image13", {272, 488, 89, 41}, "Шаг 1"),
            step(Image14, "Image14", {376, 488, 81, 41}, "Шаг 2"),
            step(Image15, "Image15", {472, 488, 81, 41}, "Шаг 3"),
            step(Image16, "Image16", {568, 488, 81, 41}, "Шаг 4"),
            step(Image17, "Image17", {664, 488, 73, 41}, "Готово"),
            step(Image24, "Image24", {520, 496, 81, 41}, "Готово"),
            step(Image18, "Image18", {424, 496, 81, 41}, "Шаг 1"),
            step(Image19, "Image19", {520, 496, 81, 41}, "Готово"),
            candle(Svecha, "Svecha", {CandleStartLeft, DivergingCandleTop, 19, 106},
                   ":/lens_optics/assets/candle.svg")
                .Flags(HandCursor),
            candle(svechaD, "svechaD", {256, 272, 19, 106},
                   ":/lens_optics/assets/candle-inverted.svg"),
            candle(svechaM, "svechaM", {288, 272, 19, 106}, ":/lens_optics/assets/candle-pale.svg"),
            bar(Otrezok, "Otrezok", DivergingSegmentLeft).Flags(HandCursor),
            bar(OtrezokM, "OtrezokM", 200),
            dot(Tochka, "Tochka", colors::clBlue, colors::clBlue).Flags(HandCursor),
            dot(TochkaD, "TochkaD", colors::clBlue, colors::clBlue),
            dot(TochkaM, "TochkaM", colors::clGradientActiveCaption, colors::clInactiveCaption),
        });
    for (Picture* p : {Image14, Image15, Image16, Image17, Image24, Image19})
        p->SetEnabled(false);
    // The virtual image of the segment is a dotted outline the pointer passes through.
    OtrezokM->setBrushStyle(BrushStyle::Clear);
    OtrezokM->setPenStyle(PenStyle::Dot);
    OtrezokM->setAttribute(Qt::WA_TransparentForMouseEvents);
    stackUnder(Svecha, {svechaD, svechaM});
    stackUnder(Tochka, {TochkaD, TochkaM});
    stackUnder(Otrezok, {OtrezokM});

    kit::wireHandlers(this, {
                                {&Image7->onClick, &TForm3::Image7Click},
                                {&Image13->onClick, &TForm3::Image13Click},
                                {&Image14->onClick, &TForm3::Image14Click},
                                {&Image15->onClick, &TForm3::Image15Click},
                                {&Image16->onClick, &TForm3::Image16Click},
                                {&Image17->onClick, &TForm3::Image17Click},
                                {&Image9->onClick, &TForm3::Image9Click},
                                {&Image23->onClick, &TForm3::Image23Click},
                                {&Image24->onClick, &TForm3::Image24Click},
                                {&Image10->onClick, &TForm3::Image10Click},
                                {&Image18->onClick, &TForm3::Image18Click},
                                {&Image19->onClick, &TForm3::Image19Click},
                            });
    Tochka->onMouseDown = [this](kit::MouseButton, int x, int y) { TochkaMouseDown(x, y); };
    Tochka->onMouseMove = [this](Qt::MouseButtons, int x, int) { TochkaMouseMove(x); };
    Tochka->onMouseUp = [this](kit::MouseButton, int, int) { TochkaMouseUp(); };

    Svecha->onMouseDown = [this](kit::MouseButton, int x, int y) { SvechaMouseDown(x, y); };
    Svecha->onMouseMove = [this](Qt::MouseButtons, int x, int) { SvechaMouseMove(x); };
    Svecha->onMouseUp = [this](kit::MouseButton, int, int) { SvechaMouseUp(); };

    Otrezok->onMouseDown = [this](kit::MouseButton, int x, int y) { OtrezokMouseDown(x, y); };
    Otrezok->onMouseMove = [this](Qt::MouseButtons, int x, int) { OtrezokMouseMove(x); };
    Otrezok->onMouseUp = [this](kit::MouseButton, int, int) { OtrezokMouseUp(); };
}

void TForm3::hideObjects() {
    kit::hideAll({Tochka, TochkaD, TochkaM, Svecha, svechaD, svechaM, Otrezok, OtrezokM});
    kit::hideAll({Image13, Image14, Image15, Image16, Image17, Image23, Image24, Image18, Image19});
}

// ---- drawing

void TForm3::drawStrokes(std::initializer_list<Stroke> strokes, int penWidth, int pauseMs) {
    kit::Canvas& overlay = canvas();
    setRayPen(overlay);
    overlay.setPenWidth(penWidth);
    for (const Stroke& s : strokes)
        drawStroke(overlay, s, pauseMs);
    overlay.setPenWidth(1);
}

void TForm3::drawFocusLine() {
    kit::Canvas& overlay = canvas();
    setRayPen(overlay, true);
    drawLine(overlay, focusLine(image_.focal, image_.h));
    setRayPen(overlay);
}

// The three rays of the candle and the segment from the object's left edge.
void TForm3::drawObjectRays(int objectX, int pauseMs) {
    const DivergingImage& im = image_;
    drawStrokes({divergingParallelRay(objectX, im.d, im.h),
                 divergingRefractedRay(im.h, im.focal, GuidedRefractedSteps),
                 divergingCentralRay(im.d, im.h, ObjectCentralSteps)},
                2, pauseMs);
}

void TForm3::drawLensOnOverlay(LensRepaint variant) {
    repaintLens(canvas(), LensKind::Diverging, builtRadius(), readFocalPx(), variant);
}

void TForm3::showImageLabels() {
    Label10->setCaption(number(image_.hPrime));
    Label11->setCaption(number(Round(image_.dPrime / 2.0)));
}

// What every finished image does: the sentence, the radius entry gone, back to the menu.
void TForm3::finishImage() {
    kit::hideAll({Label12, Edit1});
    setMessage(DivergingImageMessage);
    Image3->Hide();
    Image12->Show();
}

// ---- the point

void TForm3::measurePoint() {
    image_.h = divergingPointHeight(Tochka->Top());
    image_.d = LensX - Tochka->Left();
    d5_ = divergingPointD5(Tochka->Left());
}

void TForm3::Image7Click() {
    Tochka->SetBounds(Otrezok->Left(), Otrezok->Top(), Tochka->Width(), Tochka->Height());
    kit::showAll({Image13, Image14, Image15, Image16, Image17});
    Image13->SetEnabled(true);
    for (kit::Picture* p : {Image14, Image15, Image16, Image17})
        p->SetEnabled(false);
    kit::hideAll({Image12, Image7, Image6, Image9, Button1, Image10});
    Tochka->Show();
    kit::hideAll({Svecha, svechaD, svechaM, OtrezokM});
    setMessage("Последовательно нажимайте на каждую кнопку 4-х шагов, а затем \"Готово\".");

    measurePoint();
    Label8->setCaption(number(image_.h));
    Label9->setCaption(number(Round(d5_ / 2.0)));
    kit::showAll({Label3, Label4, Label8, Label9});
    kit::hideAll({Edit1, ComboBox1, Label19});
    setBackgroundOpaque(true);
    kit::hideAll({TochkaD, TochkaM, Label10, Label11});
    repaintLensBackground(LensRepaint::WithMarks);
}

void TForm3::Image13Click() {
    setMessage("Первый луч направлен от точки параллельно главной оптической оси.");
    measurePoint();
    Label8->setCaption(number(image_.h));
    Label9->setCaption(number(Round(d5_ / 2.0)));
    image_ = divergingImage(d5_, image_.h, readFocalPx());
    showImageLabels();
    drawStrokes({divergingParallelRay(Tochka->Left(), d5_, image_.h)}, 1, 7);
    Image13->Hide();
    Image14->SetEnabled(true);
}

void TForm3::Image14Click() {
    setMessage("После преломления луч проходит через фокус после линзы.");
    drawStrokes({divergingRefractedRay(image_.h, image_.focal, GuidedRefractedSteps)}, 1, 7);
    Image14->Hide();
    Image15->SetEnabled(true);
}

void TForm3::Image15Click() {
    setMessage("Второй луч направлен от точки и до центра линзы.");
    drawStrokes({divergingCentralRay(d5_, image_.h, Round(d5_ / 4.0))}, 1, 7);
    Image15->Hide();
    Image16->SetEnabled(true);
}

void TForm3::Image16Click() {
    setMessage("После преломления луч своего направления не меняет.");
    drawStrokes({divergingCentralBehind(d5_, image_.h, Round(image_.dPrime / 4.0))}, 1, 7);
    Image16->Hide();
    Image17->SetEnabled(true);
}

void TForm3::Image17Click() {
    setMessage(DivergingImageMessage);
    measurePoint();
    image_ = divergingImage(image_.d, image_.h, readFocalPx());
    Label8->setCaption(number(image_.h));
    Label9->setCaption(number(Round(image_.d / 2.0)));
    showImageLabels();
    drawFocusLine();
    TochkaM->SetBounds(
        raiseSmallSidesAboutCentre(divergingPointOnFinish(image_), VirtualDotMinSide));
    TochkaM->Show();
    finishImage();
    Image17->Hide();
    kit::showAll({Label3, Label4, Label5, Label6, Label8, Label9, Label10, Label11});
}

void TForm3::TochkaMouseDown(int x, int y) {
    DragStartX = x;
    DragStartY = y;
    Dragging = true;
    setBackgroundOpaque(true);
    kit::hideAll({TochkaD, TochkaM, OtrezokM});
    kit::showAll({Label3, Label4});
    setMessage(QString());
    kit::hideAll({Label5, Label6, Label10, Label11, Image13, Image14, Image15, Image16, Image17});
    repaintLensBackground(LensRepaint::Bare);
}

void TForm3::TochkaMouseMove(int x) {
    // Only sideways; past LensX − 20 the point jumps to LensX − 10.
    if (Dragging) Tochka->SetLeft(jumpPastLens(Tochka->Left() + x - DragStartX));
    const int h = divergingPointHeight(Tochka->Top());
    Label8->setCaption(number(h));
    Label9->setCaption(number(Round(divergingPointD5(Tochka->Left()) / 2.0)));
    kit::showAll({Tochka, Label3, Label4, Label8, Label9});
}

void TForm3::TochkaMouseUp() {
    Dragging = false;
    measurePoint();
    Label8->setCaption(number(image_.h));
    Label9->setCaption(number(Round(image_.d / 2.0)));
    image_ = divergingImage(image_.d, image_.h, readFocalPx());
    showImageLabels();
    kit::showAll({Label3, Label4, Label5, Label6, Label8, Label9, Label10, Label11});
    const int h = image_.h;
    drawStrokes({divergingParallelRay(Tochka->Left(), d5_, h),
                 divergingRefractedRay(h, image_.focal, Round(image_.dPrime / 4.0)),
                 divergingCentralRay(d5_, h, Round(d5_ / 4.0))},
                1, 7);
    drawFocusLine();
    TochkaM->SetBounds(
        raiseSmallSidesAboutCentre(divergingPointOnRelease(image_, d5_), VirtualDotMinSide));
    TochkaM->Show();
    finishImage();
    Image17->Hide();
}

// ---- the candle

// The candle stands on the axis whenever its height is taken.
void TForm3::measureCandle(bool avoidingFocus) {
    Svecha->SetTop(DivergingCandleTop);
    const int focal = readFocalPx();
    int d = divergingCandleD(Svecha->Left());
    if (avoidingFocus) d = avoidFocus(d, focal);
    image_ = divergingImage(d, DivergingCandleHeight, focal);
    Label8->setCaption(number(image_.h));
    Label9->setCaption(number(Round(image_.d / 2.0)));
    showImageLabels();
}

void TForm3::Image9Click() {
    Image24->SetEnabled(false);
    Svecha->SetLeft(CandleStartLeft);
    kit::showAll({Image23, Image24, Label12});
    kit::hideAll({Image7, Image9, Image10, Button1});
    Svecha->Show();
    kit::hideAll({Tochka, TochkaD, TochkaM, Otrezok, OtrezokM});
    setBackgroundOpaque(true);
    setMessage(QString());
    kit::showAll({Label3, Label4, Label8, Label9});
    kit::hideAll({Image18, Image19});

    measureCandle(false);
    drawLensOnOverlay(LensRepaint::WithMarks);
}

void TForm3::Image23Click() {
    Image24->SetEnabled(true);
    Image9->Hide();
    drawObjectRays(Svecha->Left(), 1);
    Image23->Hide();
}

void TForm3::Image24Click() {
    drawFocusLine();
    placePicture(svechaM, divergingCandleImage(image_));
    svechaM->Show();
    kit::showAll({Label5, Label6, Label10, Label11});
    finishImage();
    Image24->Hide();
}

void TForm3::SvechaMouseDown(int x, int y) {
    DragStartX = x;
    DragStartY = y;
    Dragging = true;
    Image12->Show();
    kit::hideAll({Image23, Image24, Button1});
    setBackgroundOpaque(true);
    kit::hideAll({Image7, svechaD, svechaM});
    kit::showAll({Label3, Label4});
    setMessage(QString());
    repaintLensBackground(LensRepaint::WithMarks);
}

void TForm3::SvechaMouseMove(int x) {
    // Sideways only; the labels wait for the release.
    if (Dragging) Svecha->SetLeft(jumpPastLens(Svecha->Left() + x - DragStartX));
}

void TForm3::SvechaMouseUp() {
    Dragging = false;
    measureCandle(true);
    drawObjectRays(Svecha->Left(), 0);
    drawFocusLine();
    placePicture(svechaM, divergingCandleImage(image_));
    svechaM->Show();
    finishImage();
    kit::showAll({Label5, Label6, Label10, Label11});
}

// ---- the segment

void TForm3::measureSegment() {
    image_ = divergingImage(LensX - Otrezok->Left(), Otrezok->Height(), readFocalPx());
    Label8->setCaption(number(image_.h));
    Label9->setCaption(number(Round(image_.d / 2.0)));
    showImageLabels();
}

void TForm3::Image10Click() {
    kit::hideAll({Image7, Image9, Button1, Image10});
    kit::showAll({Image18, Image19});
    Image18->SetEnabled(true);
    Image19->SetEnabled(false);
    setBackgroundOpaque(true);
    kit::hideAll({TochkaD, TochkaM, Svecha, svechaD, svechaM});
    Otrezok->SetBounds(LensX - Round(2.04 * readFocalPx()), 318, Otrezok->Width(),
                       Otrezok->Height());
    Otrezok->Show();
    kit::showAll({Label3, Label4, Label8, Label9});
    setMessage(QString());

    drawLensOnOverlay(LensRepaint::Bare);
    Tochka->Hide();
}

// The segment alone on the bench, its quantities shown.
void TForm3::showSegmentAlone() {
    Label12->Show();
    kit::hideAll(
        {Image7, Image9, Image10, Button1, Svecha, svechaD, svechaM, Tochka, TochkaD, TochkaM});
    Otrezok->Show();
    setBackgroundOpaque(true);
    setMessage(QString());
}

void TForm3::Image18Click() {
    Image18->Hide();
    Image19->SetEnabled(true);
    showSegmentAlone();
    measureSegment();
    kit::showAll({Label3, Label4, Label5, Label6, Label8, Label9, Label10});
    drawObjectRays(Otrezok->Left(), 1);
    Image19->Show();
}

void TForm3::Image19Click() {
    drawFocusLine();
    OtrezokM->SetBounds(divergingSegmentImage(image_, Otrezok->Width(), Otrezok->Height()));
    OtrezokM->Show();
    finishImage();
    kit::hideAll({Tochka, Button1, Image10, Image18, Image19});
    kit::showAll({Label3, Label4, Label5, Label6, Label8, Label9, Label10, Label11});
}

void TForm3::OtrezokMouseDown(int x, int y) {
    DragStartX = x;
    DragStartY = y;
    Dragging = true;
    Button1->Hide();
    setBackgroundOpaque(true);
    kit::hideAll({Image7, OtrezokM});
    kit::showAll({Label3, Label4});
    setMessage(QString());
    repaintLensBackground(LensRepaint::Plain);
}

void TForm3::OtrezokMouseMove(int x) {
    if (!Dragging) return;
    Otrezok->SetLeft(limitSegmentLeft(Otrezok->Left() + x - DragStartX));
    Label9->setCaption(number(Round((LensX - Otrezok->Left()) / 2.0)));
}

void TForm3::OtrezokMouseUp() {
    Dragging = false;
    showSegmentAlone();
    kit::showAll({Label3, Label4, Label5, Label6, Label8, Label9, Label10, Label11});
    kit::hideAll({Image18, Image19});
    measureSegment();
    drawObjectRays(Otrezok->Left(), 0);
    drawFocusLine();
    OtrezokM->SetBounds(divergingSegmentImage(image_, Otrezok->Width(), Otrezok->Height()));
    OtrezokM->Show();
    finishImage();
}

} // namespace lens_optics
