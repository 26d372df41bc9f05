// Part of window class TForm7.
// The segment on the converging bench: its start just beyond 2F, the guided step and the finish
// with the image growing upwards, free dragging with the image built on release, and clicks on
// the image that draw the ray joining an image point to its object point.
#include "lens_optics/windows/ConvergingBench.h"

#include "lens_optics/logic/CandleImage.h"
#include "lens_optics/logic/ImageClassification.h"
#include "lens_optics/logic/SegmentImage.h"
#include "lens_optics/windows/ControlSteps.h"
#include "runtime/Round.h"

namespace lens_optics {

using runtime::Round;

// h from the upper end, d from the left edge.
void TForm7::measureSegment() {
    image_.h = segmentTipHeight(segment_.body()->Top());
    image_.d = objectDistance(segment_.body()->Left());
}

void TForm7::Image10Click() {
    // A drag left over from a right click ends with a fresh start.
    Dragging = false;
    setSymbolEnabled(Image4, false);
    setSymbolEnabled(Image5, false);
    kit::hideAll({Image7, Image9, Button1, Image10});
    segment_.startSteps();
    setBackgroundOpaque(true);
    point_.hideImages();
    candle_.hide();

    segment_.body()->SetBounds(segmentStartLeft(readFocalPx()), SegmentStartTop,
                               segment_.body()->Width(), segment_.body()->Height());
    segment_.body()->Show();
    segment_.real()->Hide();
    kit::showAll({Label3, Label4});
    measureSegment();
    Label8->setCaption(number(image_.h));
    Label9->setCaption(number(Round(image_.d / 2.0)));
    kit::showAll({Label8, Label9});
    setMessage(QString());
    kit::hideAll({Label5, Label6, Label10, Label11});

    repaintLensBackground(LensRepaint::Plain);
    kit::showAll({Image4, segment_.step(1), segment_.finish()});
    point_.body()->Hide();
}

void TForm7::Image18Click() {
    segment_.takeStep(1);
    // The guided step takes the bar's whole height.
    image_ = convergingImage(objectDistance(segment_.body()->Left()), segment_.body()->Height(),
                             readFocalPx());
    drawObjectRays(segmentStepRays(segment_.body()->Left(), image_));
    point_.real()->SetBounds(guidedPointMarker(image_.d, image_.dPrime, image_.hPrime));
    point_.real()->Show();
    setMessage(RealReducedMessage);
}

void TForm7::Image19Click() {
    kit::showAll({Image12, Label12});
    const GrowingImage g =
        growingImage(image_, segment_.body()->Width(), segment_.body()->Height());
    kit::Canvas& overlay = canvas();
    setRayPen(overlay);
    overlay.setPenWidth(g.penWidth);
    drawStroke(overlay, g.growth, 30);
    GrowSteps = image_.hPrime;
    overlay.setPenWidth(1);
    if (image_.real()) {
        segment_.real()->SetBounds(g.rectangle);
        segment_.real()->Show();
    }
    kit::hideAll({Image10, point_.body(), Button1, segment_.finish()});
    kit::showAll({Label5, Label6});
    // The finish shows the image distance in pixels.
    Label10->setCaption(QString::fromStdString(imageHeightText(image_)));
    Label11->setCaption(QString::fromStdString(imageDistancePxText(image_)));
    kit::showAll({Label10, Label11});
}

void TForm7::OtrezokMouseDown(int x, int y) {
    grabObject(x, y);
    setBackgroundOpaque(true);
    kit::hideAll({Image7, segment_.virtualImage(), segment_.real(), point_.body(), point_.real()});
    kit::showAll({Label3, Label4});
    setMessage(QString());
    kit::hideAll({Label5, Label6, Label10, Label11});
    repaintLensBackground(LensRepaint::Plain);
    Image4->Show();
}

void TForm7::OtrezokMouseMove(int x, int y) {
    if (Dragging)
        segment_.body()->SetBounds(
            limitLeft(segment_.body()->Left() + x - DragStartX),
            limitTop(segment_.body()->Top() + y - DragStartY, segment_.body()->Height(), height()),
            segment_.body()->Width(), segment_.body()->Height());
    Label8->setCaption(number(segmentTipHeight(segment_.body()->Top())));
    Label9->setCaption(number(Round(objectDistance(segment_.body()->Left()) / 2.0)));
}

void TForm7::OtrezokMouseUp() {
    Dragging = false;
    Button1->Hide();
    setSymbolEnabled(Image4, false);
    Label12->Show();
    constructSegmentImage();
    applyClassification();
    Image12->Show();
}

// The quantities, the lines and the image of the segment where it stands.
void TForm7::constructSegmentImage() {
    measureSegment();
    Label8->setCaption(number(image_.h));
    computeImage();
    Label9->setCaption(number(Round(image_.d / 2.0)));
    showQuantities();
    for (kit::Label* l : {Label3, Label4, Label5, Label6, Label8, Label9, Label10, Label11})
        l->Show();
    segment_.hideSteps();

    const ConvergingImage& im = image_;
    kit::Canvas& overlay = canvas();
    setRayPen(overlay);
    if (im.real()) {
        for (const RayLine& l :
             realSegmentLines(segment_.body()->Left(), segment_.body()->Top(), im))
            drawLine(overlay, l);
        segment_.real()->SetBounds(
            segmentImage(im, segment_.body()->Width(), segment_.body()->Height()));
        segment_.real()->Show();
    }
    if (im.virtualImage()) {
        segment_.virtualImage()->SetBounds(
            segmentImage(im, segment_.body()->Width(), segment_.body()->Height()));
        segment_.virtualImage()->Show();
        const VirtualSegmentLines lines =
            virtualSegmentLines(segment_.body()->Left(), segment_.body()->Top(), im,
                                segment_.virtualImage()->BoundsRect());
        setRayPen(overlay, kit::PenStyle::Dot);
        for (const RayLine& l : lines.dotted)
            drawLine(overlay, l);
        setRayPen(overlay);
        for (const RayLine& l : lines.solid)
            drawLine(overlay, l);
    }
    if (im.atFocus()) {
        // Both rays leave the lens parallel to each other and never meet.
        for (const Stroke& s : convergingRays(im)) {
            overlay.moveTo(s.start.x, s.start.y);
            if (!s.steps.empty()) overlay.lineTo(s.steps.back().x, s.steps.back().y);
        }
    }
}

void TForm7::OtrezokContextPopup() {
    // The press and release have run; the segment is left dragging from two left-over step
    // counts, so the next move over it makes it jump until it is released again.
    Dragging = true;
    DragStartX = RaySteps;
    DragStartY = GrowSteps;
}

void TForm7::pressSegmentImage(int x, int y) {
    grabObject(x, y);
    setBackgroundOpaque(true);
    Image7->Hide();
    Image12->Show();
}

// The first steps of a release on either image: the quantities again and the focal marks.
void TForm7::remeasureForImageClick() {
    Dragging = false;
    kit::showAll({Image12, Label12, Image4});
    Image7->Hide();
    measureSegment();
    computeImage();
    Label8->setCaption(number(image_.h));
    Label9->setCaption(number(Round(image_.d / 2.0)));
    showQuantities();
    drawFocalMarks(canvas(), image_.focal, FocalLetterY);
}

void TForm7::OtrezokDMouseDown(int x, int y) {
    pressSegmentImage(x, y);
}
void TForm7::OtrezokMMouseDown(int x, int y) {
    pressSegmentImage(x, y);
}

void TForm7::OtrezokDMouseUp(int y) {
    setSymbolEnabled(Image4, true);
    remeasureForImageClick();
    const ConvergingImage& im = image_;
    if (!im.real()) return;
    segment_.real()->SetBounds(
        segmentImage(im, segment_.body()->Width(), segment_.body()->Height()));
    const JoiningRay ray = joiningRay(im, segment_.body()->Top(), segment_.body()->Height(),
                                      segment_.real()->BoundsRect(), y);
    drawJoiningRay(ray);
    // The free rays through the lens symbol now join this pair of points.
    point_.body()->SetTop(ray.objectPoint.y);
    point_.real()->SetTop(ray.imagePoint.y);
    segment_.real()->Show();
    applyClassification();
}

void TForm7::OtrezokMMouseUp(int y) {
    remeasureForImageClick();
    const ConvergingImage& im = image_;
    if (!im.virtualImage()) return;
    // The dotted image stays where the release put it, left of the lens.
    segment_.virtualImage()->SetBounds(
        segmentImage(im, segment_.body()->Width(), segment_.body()->Height()));
    const JoiningRay ray = joiningRay(im, segment_.body()->Top(), segment_.body()->Height(),
                                      segment_.virtualImage()->BoundsRect(), y);
    drawJoiningRay(ray);
    point_.virtualImage()->SetTop(ray.imagePoint.y);
    point_.body()->SetTop(ray.objectPoint.y);
}

void TForm7::drawJoiningRay(const JoiningRay& ray) {
    kit::Canvas& overlay = canvas();
    setRayPen(overlay);
    overlay.moveTo(ray.imagePoint.x, ray.imagePoint.y);
    overlay.lineTo(LensX, AxisY);
    overlay.lineTo(ray.objectPoint.x, ray.objectPoint.y);
}

void TForm7::OtrezokDContextPopup() {
    if (!image_.real()) return;
    const RayLine r = centralRayFromImage(image_, GrowSteps);
    kit::Canvas& overlay = canvas();
    setRayPen(overlay);
    drawLine(overlay, r);
}

} // namespace lens_optics
