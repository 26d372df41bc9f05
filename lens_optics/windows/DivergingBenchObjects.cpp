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

// The object controls of this bench, above the lens construction's controls. The candle's
// first step (candle_.step(1)) lies in the construction's table.
void TForm3::createObjects() {
    // Image23 is handed over as the candle's first step, so the table below builds only step 2 for
    // the candle, while the point gets all five of its steps here.
    candle_.adoptFirstStep(Image23);
    // Creation order is painting order: the step buttons lie lowest, then the candle, then the
    // segment, and the point with its images on top. Within each object the body comes before its
    // images.
    kit::buildControls(this, {
                                 point_.stepRow(1).OnClick(this, &TForm3::Image13Click),
                                 point_.stepRow(2).OnClick(this, &TForm3::Image14Click),
                                 point_.stepRow(3).OnClick(this, &TForm3::Image15Click),
                                 point_.stepRow(4).OnClick(this, &TForm3::Image16Click),
                                 point_.stepRow(5).OnClick(this, &TForm3::Image17Click),
                                 candle_.stepRow(2).OnClick(this, &TForm3::Image24Click),
                                 segment_.stepRow(1).OnClick(this, &TForm3::Image18Click),
                                 segment_.stepRow(2).OnClick(this, &TForm3::Image19Click),
                                 // The objects move sideways only.
                                 candle_.bodyRow()
                                     .OnMouseDown(this, &TForm3::SvechaMouseDown)
                                     .OnMouseMove([this](int x, int) { SvechaMouseMove(x); })
                                     .OnMouseUp(this, &TForm3::SvechaMouseUp),
                                 candle_.realRow(),
                                 candle_.virtualRow(),
                                 segment_.bodyRow()
                                     .OnMouseDown(this, &TForm3::OtrezokMouseDown)
                                     .OnMouseMove([this](int x, int) { OtrezokMouseMove(x); })
                                     .OnMouseUp(this, &TForm3::OtrezokMouseUp),
                                 segment_.virtualRow(),
                                 point_.bodyRow()
                                     .OnMouseDown(this, &TForm3::TochkaMouseDown)
                                     .OnMouseMove([this](int x, int) { TochkaMouseMove(x); })
                                     .OnMouseUp(this, &TForm3::TochkaMouseUp),
                                 point_.realRow(),
                                 point_.virtualRow(),
                             });
    // These calls must follow buildControls, because the rows become controls only there.
    point_.rowsBuilt();
    candle_.rowsBuilt();
    segment_.rowsBuilt();
}

void TForm3::hideObjects() {
    point_.hide();
    candle_.hide();
    segment_.hide();
    point_.hideSteps();
    candle_.hideSteps();
    segment_.hideSteps();
}

// ---- drawing

void TForm3::drawStrokes(std::initializer_list<Stroke> strokes, int penWidth, int pauseMs) {
    // The pen width goes back to 1 after the strokes because the overlay's pen is shared and
    // drawFocusLine sets a style but no width. Without the reset, the dotted line after a candle
    // or segment construction could inherit width 2.
    kit::Canvas& overlay = canvas();
    setRayPen(overlay);
    overlay.setPenWidth(penWidth);
    for (const Stroke& s : strokes)
        drawStroke(overlay, s, pauseMs);
    overlay.setPenWidth(1);
}

// Takes the focal length and height from image_, so a measuring step must have filled it first.
// The second setRayPen puts the default ray style back, so that later drawing is not dotted.
void TForm3::drawFocusLine() {
    kit::Canvas& overlay = canvas();
    setRayPen(overlay, kit::PenStyle::Dot);
    drawLine(overlay, focusLine(image_.focal, image_.h));
    setRayPen(overlay);
}

// The three rays of the candle and the segment from the object's left edge.
void TForm3::drawObjectRays(int objectX, int pauseMs) {
    // Only the parallel ray uses objectX; the refracted and central rays start from the quantities
    // in image_. The guided steps pass a pause of 1 and a release passes 0, so the construction
    // after a drag appears without the step-by-step delay.
    const DivergingImage& im = image_;
    drawStrokes({divergingParallelRay(objectX, im.d, im.h),
                 divergingRefractedRay(im.h, im.focal, GuidedRefractedSteps),
                 divergingCentralRay(im.d, im.h, ObjectCentralSteps)},
                2, pauseMs);
}

// Radius and focal length are read again on every call, so the lens matches the current entry and
// not the values kept in image_.
void TForm3::drawLensOnOverlay(LensRepaint variant) {
    repaintLens(canvas(), LensKind::Diverging, builtRadius(), readFocalPx(), variant);
}

// Horizontal distances are shown at half their pixel value, heights unchanged: a dPrime of 120
// reads 60. Dividing by 2.0 keeps the half until Round decides. The labels only get captions here;
// showing them is left to the callers.
void TForm3::showImageLabels() {
    Label10->setCaption(number(image_.hPrime));
    Label11->setCaption(number(Round(image_.dPrime / 2.0)));
}

// What every finished image does: the sentence, the radius entry gone, back to the menu.
void TForm3::finishImage() {
    // Step buttons and result labels are not touched here, so each caller hides its own last step
    // and shows the labels itself.
    kit::hideAll({Label12, Edit1});
    setMessage(DivergingImageMessage);
    Image3->Hide();
    Image12->Show();
}

// ---- the point

void TForm3::measurePoint() {
    // Fills only h and d of image_ and leaves the image side as it was until divergingImage is
    // called. The point has two distances: image_.d is the plain gap from its left edge to LensX,
    // and d5_ comes from divergingPointD5 and is the one the rays are drawn with.
    image_.h = divergingPointHeight(point_.body()->Top());
    image_.d = LensX - point_.body()->Left();
    d5_ = divergingPointD5(point_.body()->Left());
}

// The point borrows the segment's position but keeps its own width and height. Only height and
// distance are measured here; the image labels stay hidden until the construction is finished.
void TForm3::Image7Click() {
    point_.body()->SetBounds(segment_.body()->Left(), segment_.body()->Top(),
                             point_.body()->Width(), point_.body()->Height());
    point_.startSteps();
    kit::hideAll({Image12, Image7, Image6, Image9, Button1, Image10});
    point_.body()->Show();
    candle_.hide();
    segment_.hideImages();
    setMessage("Последовательно нажимайте на каждую кнопку 4-х шагов, а затем \"Готово\".");

    measurePoint();
    Label8->setCaption(number(image_.h));
    Label9->setCaption(number(Round(d5_ / 2.0)));
    kit::showAll({Label3, Label4, Label8, Label9});
    kit::hideAll({Edit1, ComboBox1, Label19});
    setBackgroundOpaque(true);
    point_.hideImages();
    kit::hideAll({Label10, Label11});
    repaintLensBackground(LensRepaint::WithMarks);
}

void TForm3::Image13Click() {
    setMessage("Первый луч направлен от точки параллельно главной оптической оси.");
    // Steps 2 to 4 draw from image_ and d5_ without measuring again, so this step has to run
    // before them.
    measurePoint();
    Label8->setCaption(number(image_.h));
    Label9->setCaption(number(Round(d5_ / 2.0)));
    // The arguments are evaluated before the assignment, so the old image_.h is safely read while
    // image_ is being replaced.
    image_ = divergingImage(d5_, image_.h, readFocalPx());
    showImageLabels();
    drawStrokes({divergingParallelRay(point_.body()->Left(), d5_, image_.h)}, 1, 7);
    point_.takeStep(1);
}

void TForm3::Image14Click() {
    setMessage("После преломления луч проходит через фокус после линзы.");
    drawStrokes({divergingRefractedRay(image_.h, image_.focal, GuidedRefractedSteps)}, 1, 7);
    point_.takeStep(2);
}

void TForm3::Image15Click() {
    setMessage("Второй луч направлен от точки и до центра линзы.");
    // The third argument grows with the distance, unlike the fixed count used for the candle and
    // segment: a d5_ of 200 gives 50.
    drawStrokes({divergingCentralRay(d5_, image_.h, Round(d5_ / 4.0))}, 1, 7);
    point_.takeStep(3);
}

void TForm3::Image16Click() {
    setMessage("После преломления луч своего направления не меняет.");
    // Continues the central ray behind the lens, with the third argument taken from the image
    // distance: a dPrime of 80 gives 20.
    drawStrokes({divergingCentralBehind(d5_, image_.h, Round(image_.dPrime / 4.0))}, 1, 7);
    point_.takeStep(4);
}

void TForm3::Image17Click() {
    setMessage(DivergingImageMessage);
    // Step 1 replaced image_ with one computed from d5_. Measuring again restores image_.d to the
    // gap from the body's left edge, and the final image is computed from that.
    measurePoint();
    image_ = divergingImage(image_.d, image_.h, readFocalPx());
    Label8->setCaption(number(image_.h));
    Label9->setCaption(number(Round(image_.d / 2.0)));
    showImageLabels();
    drawFocusLine();
    // The bounds come from image_, so this must stay after the recomputation. The minimum side
    // keeps a strongly reduced dot from becoming too small to see.
    point_.virtualImage()->SetBounds(
        raiseSmallSidesAboutCentre(divergingPointOnFinish(image_), VirtualDotMinSide));
    point_.virtualImage()->Show();
    finishImage();
    point_.finish()->Hide();
    kit::showAll({Label3, Label4, Label5, Label6, Label8, Label9, Label10, Label11});
}

// Grabbing the point abandons any guided walk: steps, images and image labels go. Label8 and
// Label9 are left alone because the move handler keeps them current.
void TForm3::TochkaMouseDown(int x, int y) {
    grabObject(x, y);
    setBackgroundOpaque(true);
    point_.hideImages();
    segment_.hideImages();
    kit::showAll({Label3, Label4});
    setMessage(QString());
    kit::hideAll({Label5, Label6, Label10, Label11});
    point_.hideSteps();
    repaintLensBackground(LensRepaint::Bare);
}

// x is relative to the control, which itself moves. With the body at 300, grabbed at x = 5 and the
// pointer now at x = 12, the new left is 300 + 12 - 5 = 307, before jumpPastLens adjusts it.
void TForm3::TochkaMouseMove(int x) {
    // Only sideways; past LensX − 20 the point jumps to LensX − 10.
    if (Dragging) point_.body()->SetLeft(jumpPastLens(point_.body()->Left() + x - DragStartX));
    const int h = divergingPointHeight(point_.body()->Top());
    Label8->setCaption(number(h));
    Label9->setCaption(number(Round(divergingPointD5(point_.body()->Left()) / 2.0)));
    kit::showAll({point_.body(), Label3, Label4, Label8, Label9});
}

// Does the work of all five guided steps at once. Measuring comes first, since the labels, rays
// and virtual image all read image_ or d5_.
void TForm3::TochkaMouseUp() {
    Dragging = false;
    measurePoint();
    Label8->setCaption(number(image_.h));
    Label9->setCaption(number(Round(image_.d / 2.0)));
    image_ = divergingImage(image_.d, image_.h, readFocalPx());
    showImageLabels();
    kit::showAll({Label3, Label4, Label5, Label6, Label8, Label9, Label10, Label11});
    // Read after image_ has been replaced, so the rays use the same height as the image.
    const int h = image_.h;
    drawStrokes({divergingParallelRay(point_.body()->Left(), d5_, h),
                 divergingRefractedRay(h, image_.focal, Round(image_.dPrime / 4.0)),
                 divergingCentralRay(d5_, h, Round(d5_ / 4.0))},
                1, 7);
    drawFocusLine();
    point_.virtualImage()->SetBounds(
        raiseSmallSidesAboutCentre(divergingPointOnRelease(image_, d5_), VirtualDotMinSide));
    point_.virtualImage()->Show();
    finishImage();
    point_.finish()->Hide();
}

// ---- the candle

// The candle stands on the axis whenever its height is taken.
void TForm3::measureCandle(bool avoidingFocus) {
    // The top is set first so the candle is back on the axis after any move. Its height is the
    // constant DivergingCandleHeight and is not read from the control, unlike the segment's.
    candle_.body()->SetTop(DivergingCandleTop);
    const int focal = readFocalPx();
    int d = divergingCandleD(candle_.body()->Left());
    // Only the calculated distance is adjusted; the candle is not moved. Label9, the image and the
    // central ray therefore use the adjusted d, while the parallel ray still starts at the
    // candle's real left edge.
    if (avoidingFocus) d = avoidFocus(d, focal);
    image_ = divergingImage(d, DivergingCandleHeight, focal);
    Label8->setCaption(number(image_.h));
    Label9->setCaption(number(Round(image_.d / 2.0)));
    showImageLabels();
}

void TForm3::Image9Click() {
    // The start position must be set before measureCandle below, which derives d from it.
    candle_.body()->SetLeft(CandleStartLeft);
    candle_.startSteps();
    Label12->Show();
    kit::hideAll({Image7, Image9, Image10, Button1});
    candle_.body()->Show();
    point_.hide();
    segment_.hide();
    setBackgroundOpaque(true);
    setMessage(QString());
    kit::showAll({Label3, Label4, Label8, Label9});
    segment_.hideSteps();

    // Fills image_ for both following steps, which draw without measuring again. The focus
    // adjustment is left out for the fixed start position and applied only after a drag.
    measureCandle(false);
    drawLensOnOverlay(LensRepaint::WithMarks);
}

void TForm3::Image23Click() {
    Image9->Hide();
    drawObjectRays(candle_.body()->Left(), 1);
    candle_.takeStep(1);
}

// Draws purely from the image_ left by Image9Click, so the candle must not have moved in between.
// A drag cannot break this, because SvechaMouseDown hides the steps.
void TForm3::Image24Click() {
    drawFocusLine();
    placePicture(candle_.virtualImage(), divergingCandleImage(image_));
    candle_.virtualImage()->Show();
    kit::showAll({Label5, Label6, Label10, Label11});
    finishImage();
    candle_.finish()->Hide();
}

void TForm3::SvechaMouseDown(int x, int y) {
    grabObject(x, y);
    Image12->Show();
    candle_.hideSteps();
    Button1->Hide();
    setBackgroundOpaque(true);
    Image7->Hide();
    candle_.hideImages();
    kit::showAll({Label3, Label4});
    setMessage(QString());
    repaintLensBackground(LensRepaint::WithMarks);
}

void TForm3::SvechaMouseMove(int x) {
    // Sideways only; the labels wait for the release.
    if (Dragging) candle_.body()->SetLeft(jumpPastLens(candle_.body()->Left() + x - DragStartX));
}

// Measures with the focus adjustment, then draws all rays, the dotted line and the image in one
// go, ending in the same state as the guided steps.
void TForm3::SvechaMouseUp() {
    Dragging = false;
    measureCandle(true);
    drawObjectRays(candle_.body()->Left(), 0);
    drawFocusLine();
    placePicture(candle_.virtualImage(), divergingCandleImage(image_));
    candle_.virtualImage()->Show();
    finishImage();
    kit::showAll({Label5, Label6, Label10, Label11});
}

// ---- the segment

void TForm3::measureSegment() {
    // Unlike the candle, height and distance both come straight from the control, and no focus
    // adjustment is made.
    image_ =
        divergingImage(LensX - segment_.body()->Left(), segment_.body()->Height(), readFocalPx());
    Label8->setCaption(number(image_.h));
    Label9->setCaption(number(Round(image_.d / 2.0)));
    showImageLabels();
}

void TForm3::Image10Click() {
    kit::hideAll({Image7, Image9, Button1, Image10});
    segment_.startSteps();
    setBackgroundOpaque(true);
    point_.hideImages();
    candle_.hide();
    // Places the segment just beyond twice the focal length: with a focal length of 100 pixels it
    // stands 204 pixels left of LensX, and measureSegment later gets d = 204 from that. Nothing is
    // measured yet; that happens in Image18Click.
    segment_.body()->SetBounds(LensX - Round(2.04 * readFocalPx()), 318, segment_.body()->Width(),
                               segment_.body()->Height());
    segment_.body()->Show();
    kit::showAll({Label3, Label4, Label8, Label9});
    setMessage(QString());

    drawLensOnOverlay(LensRepaint::Bare);
    point_.body()->Hide();
}

// The segment alone on the bench, its quantities shown.
void TForm3::showSegmentAlone() {
    // Label12 is shown here and hidden again by finishImage, so finishImage has to come later in
    // any construction that uses both.
    Label12->Show();
    kit::hideAll({Image7, Image9, Image10, Button1});
    candle_.hide();
    point_.hide();
    segment_.body()->Show();
    setBackgroundOpaque(true);
    setMessage(QString());
}

void TForm3::Image18Click() {
    segment_.takeStep(1);
    showSegmentAlone();
    // Must come before drawObjectRays, which reads image_, and it also serves Image19Click, which
    // does not measure again.
    measureSegment();
    kit::showAll({Label3, Label4, Label5, Label6, Label8, Label9, Label10});
    drawObjectRays(segment_.body()->Left(), 1);
    segment_.finish()->Show();
}

void TForm3::Image19Click() {
    drawFocusLine();
    segment_.virtualImage()->SetBounds(
        divergingSegmentImage(image_, segment_.body()->Width(), segment_.body()->Height()));
    segment_.virtualImage()->Show();
    finishImage();
    kit::hideAll({point_.body(), Button1, Image10});
    segment_.hideSteps();
    kit::showAll({Label3, Label4, Label5, Label6, Label8, Label9, Label10, Label11});
}

// Only the segment's virtual image and the menu entries are cleared here; its steps are hidden on
// release.
void TForm3::OtrezokMouseDown(int x, int y) {
    grabObject(x, y);
    Button1->Hide();
    setBackgroundOpaque(true);
    kit::hideAll({Image7, segment_.virtualImage()});
    kit::showAll({Label3, Label4});
    setMessage(QString());
    repaintLensBackground(LensRepaint::Plain);
}

void TForm3::OtrezokMouseMove(int x) {
    if (!Dragging) return;
    // The segment has its own limit instead of the jump past the lens used for the point and
    // candle. Only the distance can change in a sideways drag, so Label9 alone is updated: a gap
    // of 204 pixels reads 102.
    segment_.body()->SetLeft(limitSegmentLeft(segment_.body()->Left() + x - DragStartX));
    Label9->setCaption(number(Round((LensX - segment_.body()->Left()) / 2.0)));
}

void TForm3::OtrezokMouseUp() {
    Dragging = false;
    showSegmentAlone();
    kit::showAll({Label3, Label4, Label5, Label6, Label8, Label9, Label10, Label11});
    segment_.hideSteps();
    // Everything drawn below depends on this measurement of the new position. The other objects
    // are already hidden by showSegmentAlone, so the construction stands alone.
    measureSegment();
    drawObjectRays(segment_.body()->Left(), 0);
    drawFocusLine();
    segment_.virtualImage()->SetBounds(
        divergingSegmentImage(image_, segment_.body()->Width(), segment_.body()->Height()));
    segment_.virtualImage()->Show();
    finishImage();
}

} // namespace lens_optics
