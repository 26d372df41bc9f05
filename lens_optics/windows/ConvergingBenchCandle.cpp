// Part of window class TForm7.
// The candle on the converging bench: its start from the images menu, the guided step and the
// finish, dragging it along the axis and the image built on release (a stretched candle picture,
// hanging below the axis when real, standing upright and pale when virtual).
#include "lens_optics/windows/ConvergingBench.h"

#include "lens_optics/logic/CandleImage.h"
#include "lens_optics/logic/ImageClassification.h"
#include "lens_optics/windows/ControlSteps.h"
#include "runtime/Round.h"

namespace lens_optics {

using runtime::Round;

// h and d of the candle from its flame tip (its buttons and release).
void TForm7::measureCandleTip() {
    const CandleReference tip = candleTip(candle_.body()->Left(), candle_.body()->Top());
    image_.h = tip.h;
    image_.d = objectDistance(tip.x0);
    Label8->setCaption(number(image_.h));
    Label9->setCaption(number(Round(image_.d / 2.0)));
}

void TForm7::drawObjectRays(const std::array<Stroke, 4>& rays, int stepPauseMs) {
    kit::Canvas& overlay = canvas();
    setRayPen(overlay);
    for (const Stroke& s : rays) {
        drawStroke(overlay, s, stepPauseMs);
        if (!s.steps.empty()) RaySteps = int(s.steps.size());
    }
}

void TForm7::Image9Click() {
    // A drag left over from a right click on the segment ends with a fresh start.
    Dragging = false;
    setBackgroundOpaque(true);
    setSymbolEnabled(Image4, false);
    candle_.startSteps();
    kit::hideAll({Image12, Label12, Image7, Image9, Image10, Button1});
    candle_.body()->Show();
    point_.hide();
    segment_.hide();
    candle_.hideImages();
    kit::showAll({Label3, Label4});

    measureCandleTip();
    kit::showAll({Label8, Label9});
    kit::hideAll({Label5, Label6, Label10, Label11, segment_.finish()});

    repaintLensBackground(LensRepaint::Plain);
    Image4->Show();
    setMoveHintObject("предмет");
    Image7->Hide();
}

void TForm7::Image25Click() {
    Dragging = false;
    Image4->Show();
    candle_.takeStep(1);
    measureCandleTip();
    computeImage();
    kit::showAll({Label3, Label4});
    drawObjectRays(convergingRays(image_));
    // The candle keeps its place between visits and the start lies inside 2F of the longest
    // lenses, so the sentence follows the classification rather than always saying "reduced".
    setMessage(RealReducedMessage);
    applyClassification();
}

void TForm7::Image26Click() {
    const ConvergingImage& im = image_;
    if (im.virtualImage()) {
        placePicture(candle_.virtualImage(), candleImage(im));
        candle_.virtualImage()->Show();
        return;
    }
    if (!im.real() && !im.atFocus()) return;
    Image12->Show();
    if (im.real()) {
        placePicture(candle_.real(), candleImage(im));
        candle_.real()->Show();
    } else {
        // At the focus the rays leave parallel: no image to show.
        setMessage(ParallelRaysMessage);
    }
    candle_.finish()->Hide();
    kit::showAll({Label12, Label5, Label6});
    // The finish shows the image distance in pixels.
    Label10->setCaption(QString::fromStdString(imageHeightText(im)));
    Label11->setCaption(QString::fromStdString(imageDistancePxText(im)));
    kit::showAll({Label10, Label11});
}

void TForm7::SvechaMouseDown(int x, int y) {
    grabObject(x, y);
    candle_.hideSteps();
    setSymbolEnabled(Image4, false);
    Button1->Hide();
    setBackgroundOpaque(true);
    Image7->Hide();
    candle_.hideImages();
    kit::showAll({Label3, Label4});
    setMessage(QString());
    kit::hideAll({Label5, Label6, Label10, Label11});
    repaintLensBackground(LensRepaint::Plain);
}

void TForm7::SvechaMouseMove(int x, int) {
    // Only sideways: the foot stays on the axis.
    if (Dragging)
        candle_.body()->SetLeft(limitLeft(candle_.body()->Left() + x - DragStartX, CandleMaxLeft));
    const CandleReference middle =
        candleMiddle(candle_.body()->Left(), candle_.body()->Top(), candle_.body()->Height());
    candle_.body()->Show();
    Label8->setCaption(number(middle.h));
    Label9->setCaption(number(Round(objectDistance(middle.x0) / 2.0)));
    kit::showAll({Label3, Label4, Label8, Label9});
}

void TForm7::SvechaMouseUp() {
    Dragging = false;
    kit::showAll({Label12, Image12, Image4});

    measureCandleTip();
    kit::showAll({Label8, Label9});
    computeImage();
    kit::showAll({Label3, Label4, Label5, Label6, Label10, Label11});
    showQuantities();

    drawObjectRays(convergingRays(image_));
    const ConvergingImage& im = image_;
    if (im.real()) {
        placePicture(candle_.real(), candleImage(im));
        candle_.real()->Show();
    }
    if (im.virtualImage()) {
        placePicture(candle_.virtualImage(), candleImage(im));
        candle_.virtualImage()->Show();
        drawVirtualCandleLines();
    }
    applyClassification();
    Image12->Show();
}

// The rays carried on behind the lens, and their backward extensions dotted to the tip of the
// upright virtual candle.
void TForm7::drawVirtualCandleLines() {
    const VirtualCandleLines lines = virtualCandleLines(
        image_, {candle_.virtualImage()->Left(), candle_.virtualImage()->Top(),
                 candle_.virtualImage()->Width(), candle_.virtualImage()->Height()});
    kit::Canvas& overlay = canvas();
    setRayPen(overlay);
    drawStroke(overlay, lines.centralOn, 7);
    drawStroke(overlay, lines.refractedOn, 7);
    setRayPen(overlay, kit::PenStyle::Dot);
    for (const RayLine& l : {lines.fromTip, lines.fromLens})
        overlay.line(l.from.x, l.from.y, l.to.x, l.to.y);
    setRayPen(overlay);
}

} // namespace lens_optics
