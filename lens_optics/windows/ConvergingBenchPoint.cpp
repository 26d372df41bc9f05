// Part of window class TForm7.
// The image of a point on the converging bench: the guided four steps, dragging, the full
// construction on release and the free rays through the lens symbol.
#include "lens_optics/windows/ConvergingBench.h"

#include "lens_optics/logic/ImageClassification.h"
#include "lens_optics/logic/ImageMarkers.h"
#include "lens_optics/windows/ControlSteps.h"
#include "runtime/NumberText.h"
#include "runtime/Round.h"

namespace lens_optics {

using runtime::Round;

// h, x₀ and d of the point: its left edge and the middle of the dot.
void TForm7::measurePoint() {
    // Only h and d change here. The focal, dPrime and hPrime values still belong to the previous
    // construction until computeImage runs.
    image_.h = pointHeight(point_.body()->Top(), point_.body()->Height());
    image_.d = objectDistance(point_.body()->Left());
    Label8->setCaption(number(image_.h));
    // The label shows half the pixel distance: d = 290 is displayed as 145.
    Label9->setCaption(number(Round(image_.d / 2.0)));
}

// Replaces the whole of image_, using its current h and d as input, so a measuring step must come
// first. The focal length is read again on each call, so a value from an earlier construction is
// not reused.
void TForm7::computeImage() {
    image_ = convergingImage(image_.d, image_.h, readFocalPx());
}

// Fills in the texts only; showing the labels is left to the callers. Call it after computeImage,
// or the texts describe the previous image.
void TForm7::showQuantities() {
    Label10->setCaption(QString::fromStdString(imageHeightText(image_)));
    Label11->setCaption(QString::fromStdString(imageDistanceText(image_)));
}

void TForm7::Image7Click() {
    Dragging = false; // a drag left over by a right click on the segment ends at a fresh start
    // The top edge depends on the symbol's height: a symbol 100 pixels high puts the point's top
    // 52 pixels above the axis.
    point_.body()->SetBounds(220, AxisY - Round(Image4->Height() / 2.0 + 2), point_.body()->Width(),
                             point_.body()->Height());
    point_.startSteps();
    for (kit::Control* c : std::initializer_list<kit::Control*>{Image12, Image7, Image6, Image5,
                                                                Image9, Button1, Image10})
        c->Hide();
    point_.body()->Show();
    candle_.hide();
    segment_.hide();
    point_.hideImages();
    setMessage("Последовательно нажимайте на каждую кнопку 4-х шагов, а затем \"Готово\".");

    // Measured after SetBounds, so the labels give the starting position and not the place where
    // the point was last left.
    measurePoint();
    for (kit::Label* l : {Label3, Label4, Label8, Label9})
        l->Show();
    Edit1->Hide();
    ComboBox1->Hide();
    Label19->Hide();
    setSymbolEnabled(Image5, false);
    setBackgroundOpaque(true);
    // Nothing has been computed for this position yet, so the image values stay hidden until the
    // finish.
    for (kit::Label* l : {Label5, Label6, Label10, Label11})
        l->Hide();

    repaintLensBackground(LensRepaint::Plain);
    Image4->Show();
}

// The first step measures and computes; the later steps and the finish only read image_. It must
// therefore run before them.
void TForm7::Image13Click() {
    setMessage("Первый луч направлен от точки параллельно главной оптической оси.");
    measurePoint();
    computeImage();
    showQuantities();
    setRayPen(canvas());
    drawStroke(canvas(), parallelRayToLens(image_.d, image_.h), 7);
    Image24->Show();
    point_.takeStep(1);
}

void TForm7::Image14Click() {
    setMessage("После преломления луч проходит через фокус после линзы.");
    setRayPen(canvas());
    // The stroke gets one step for every 4 pixels of dPrime, so dPrime = 200 gives 50 steps. The
    // full construction uses behindSteps instead.
    drawStroke(canvas(), refractedThroughFocus(image_.h, image_.focal, Round(image_.dPrime / 4.0)),
               7);
    point_.takeStep(2);
}

void TForm7::Image15Click() {
    setMessage("Второй луч направлен от точки и до центра линзы.");
    setRayPen(canvas());
    drawStroke(canvas(), centralRayToCentre(image_.d, image_.h), 7);
    point_.takeStep(3);
}

void TForm7::Image16Click() {
    setMessage("После преломления луч своего направления не меняет.");
    setRayPen(canvas());
    // Uses the same step count as the refracted ray in Image14Click, so the two strokes have equal
    // numbers of steps behind the lens.
    drawStroke(canvas(), centralRayBehindCentre(image_.d, image_.h, Round(image_.dPrime / 4.0)), 7);
    point_.takeStep(4);
}

// This sentence stands when d is beyond 2F. With d = 291, a focal length of 100 keeps it, while
// 150 gives 291 <= 300 and lets the classification replace it.
void TForm7::Image17Click() {
    setMessage(RealReducedMessage);
    // The point starts at d = 291, which lies inside 2F of the longest lenses: there the
    // classification names the image the rays really build.
    if (image_.d <= 2 * image_.focal) applyClassification();
    Image24->Hide();
    point_.real()->SetBounds(
        raiseSmallSides(guidedPointMarker(image_.d, image_.dPrime, image_.hPrime)));
    point_.real()->Show();
    Label12->Show();
    point_.hideSteps();
    // Label10 and Label11 were filled by Image13Click while still hidden; the finish brings them
    // into view.
    for (kit::Label* l :
         {Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11})
        l->Show();
    Image12->Show();
}

void TForm7::TochkaMouseDown(int x, int y) {
    grabObject(x, y);
    setBackgroundOpaque(true);
    // Images left from an earlier construction would no longer match the point once it moves. The
    // segment's images are cleared too.
    for (kit::Control* c : std::initializer_list<kit::Control*>{
             point_.virtualImage(), point_.real(), segment_.virtualImage(), segment_.real()})
        c->Hide();
    Label3->Show();
    Label4->Show();
    setMessage(QString());
    for (kit::Control* c : std::initializer_list<kit::Control*>{
             Label5, Label6, Label10, Label11, point_.step(1), point_.step(2), point_.step(3),
             point_.step(4), point_.finish()})
        c->Hide();
    repaintLensBackground(LensRepaint::Plain);
    Image4->Show();
}

void TForm7::TochkaMouseMove(int x, int y) {
    if (!Dragging) return;
    // x and y are relative to the point, so subtracting the grab offset keeps the grabbed pixel
    // under the pointer. With left 220, a grab at 3 and the pointer now at 10, the new left is 227
    // before limiting.
    point_.body()->SetBounds(
        limitLeft(point_.body()->Left() + x - DragStartX),
        limitTop(point_.body()->Top() + y - DragStartY, point_.body()->Height(), height()),
        point_.body()->Width(), point_.body()->Height());
    // Dragging refreshes only the object's own values; the image is computed on release.
    measurePoint();
}

void TForm7::TochkaMouseUp() {
    Dragging = false;
    Label12->Show();
    Image12->Show();
    // The order matters: computeImage needs the fresh h and d, and both the labels and the rays
    // read its result.
    measurePoint();
    computeImage();
    // The image values are shown with their captions, as for the other objects.
    for (kit::Label* l : {Label3, Label4, Label5, Label6, Label10, Label11})
        l->Show();
    showQuantities();
    drawImageRays();
}

void TForm7::drawImageRays(int stepPauseMs) {
    kit::Canvas& overlay = canvas();
    const ConvergingImage& im = image_;
    setRayPen(overlay);
    drawStroke(overlay, parallelRayToLens(im.d, im.h), stepPauseMs);
    drawStroke(overlay, refractedThroughFocus(im.h, im.focal, im.behindSteps), stepPauseMs);
    drawStroke(overlay, centralRayToCentre(im.d, im.h), stepPauseMs);
    drawStroke(overlay, centralRayBehindCentre(im.d, im.h, im.behindSteps), stepPauseMs);
    // The marker step may set the general sentence for a real image. The classification has to
    // follow it so that the more exact sentence wins.
    showPointImage();
    applyClassification();
}

// Places the marker for a real or a virtual image. At the focus neither branch runs, so no marker
// is placed.
void TForm7::showPointImage() {
    const ConvergingImage& im = image_;
    if (im.real()) {
        point_.real()->SetBounds(raiseSmallSides(imageMarker(
            point_.body()->Width(), point_.body()->Height(), im.d, im.dPrime, im.hPrime)));
        point_.real()->Show();
        point_.body()->Show();
        setMessage(RealReducedMessage);
    }
    if (im.virtualImage()) {
        point_.virtualImage()->SetBounds(imageMarker(
            point_.body()->Width(), point_.body()->Height(), im.d, im.dPrime, im.hPrime));
        point_.virtualImage()->Show();
        point_.body()->Show();
        // The backward extensions of both rays meet at the virtual image.
        kit::Canvas& overlay = canvas();
        // The pen style persists on the canvas, so it is set back to solid before the refracted
        // ray is drawn.
        setRayPen(overlay, kit::PenStyle::Dot);
        overlay.line(LensX, AxisY - im.h, point_.virtualImage()->Left(),
                     point_.virtualImage()->Top());
        overlay.line(LensX - im.d, AxisY - im.h, point_.virtualImage()->Left(),
                     point_.virtualImage()->Top());
        setRayPen(overlay);
        // The solid ray behind the lens gets its length from d: d = 100 gives 25 + 1 = 26 steps
        // along the refracted ray.
        const Point end = refractedRayPoint(im.h, im.focal, Round(im.d / 4.0) + 1);
        overlay.line(LensX, AxisY - im.h, end.x, end.y);
    }
}

void TForm7::applyClassification() {
    // The focus is handled before the classifier, because parallel rays form no image to classify.
    if (image_.atFocus()) {
        setMessage(ParallelRaysMessage);
        return;
    }
    // When the classifier returns no sentence, the message set earlier by the caller stays on
    // screen.
    if (const auto m = classifyConvergingImage(image_.d, image_.focal, image_.h))
        setMessage(QString::fromStdString(*m));
}

void TForm7::Image4MouseDown() {
    penAtPoint();
}

void TForm7::Image4MouseMove() {
    setRayPen(canvas());
    if (Dragging) canvas().lineTo(3, 3);
    canvas().moveTo(point_.body()->Left(), point_.body()->Top());
}

// Draws a ray through the clicked height using the last computed image_, without measuring again.
// The image end comes from the point's marker, whose top OtrezokDMouseUp and OtrezokMMouseUp also
// set, so these rays can join a pair of points on the segment.
void TForm7::Image4MouseUp(int y) {
    Dragging = false;
    const int atY = Image4->Top() + y;
    const int fromX = Image4->Left();
    const ConvergingImage& im = image_;
    kit::Canvas& overlay = canvas();
    setRayPen(overlay);
    if (im.real()) {
        overlay.line(fromX, atY, LensX + im.dPrime, point_.real()->Top());
        // The pen returns to the symbol to draw the object side, then runs vertically from the
        // point's top edge to the height h.
        overlay.moveTo(fromX, atY);
        overlay.lineTo(LensX - im.d, point_.body()->Top());
        overlay.lineTo(LensX - im.d, AxisY - im.h);
    } else if (im.virtualImage()) {
        // Only the backward extension to the virtual image is dotted; the line to the object is a
        // real ray and is solid.
        setRayPen(overlay, kit::PenStyle::Dot);
        overlay.line(fromX, atY, LensX + im.dPrime, point_.virtualImage()->Top());
        setRayPen(overlay);
        overlay.line(fromX, atY, LensX - im.d, point_.body()->Top());
    } else if (im.atFocus()) {
        // From the focal plane every ray leaves the lens parallel to the central ray.
        overlay.line(fromX, atY, LensX - im.d, point_.body()->Top());
        const int run = BenchRightEdge - 1 - fromX;
        // At the focus d equals the focal length, so the central ray falls h over each focal
        // length. With run = 300, h = 50 and focal = 100, the line ends 150 pixels lower.
        overlay.line(fromX, atY, fromX + run,
                     atY + Round(static_cast<double>(run) * im.h / im.focal));
    }
}

} // namespace lens_optics
