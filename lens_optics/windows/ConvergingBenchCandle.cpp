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

// Handlers of the candle and the segment; their images are stretched keeping proportions.
void TForm7::wireCandleAndSegment() {
    kit::wireHandlers(this, {
                                {&Image9->onClick, &TForm7::Image9Click},
                                {&Image25->onClick, &TForm7::Image25Click},
                                {&Image26->onClick, &TForm7::Image26Click},
                            });
    Svecha->onMouseDown = [this](kit::MouseButton, int x, int y) { SvechaMouseDown(x, y); };
    Svecha->onMouseMove = [this](Qt::MouseButtons, int x, int y) { SvechaMouseMove(x, y); };
    Svecha->onMouseUp = [this](kit::MouseButton, int, int) { SvechaMouseUp(); };

    kit::wireHandlers(this, {
                                {&Image10->onClick, &TForm7::Image10Click},
                                {&Image18->onClick, &TForm7::Image18Click},
                                {&Image19->onClick, &TForm7::Image19Click},
                            });
    // Either button drags the segment.
    Otrezok->onMouseDown = [this](kit::MouseButton, int x, int y) { OtrezokMouseDown(x, y); };
    Otrezok->onMouseMove = [this](Qt::MouseButtons, int x, int y) { OtrezokMouseMove(x, y); };
    Otrezok->onMouseUp = [this](kit::MouseButton, int, int) { OtrezokMouseUp(); };
    Otrezok->onContextPopup = [this](int, int) { OtrezokContextPopup(); };
    OtrezokD->onMouseDown = [this](kit::MouseButton, int x, int y) { OtrezokDMouseDown(x, y); };
    OtrezokD->onMouseUp = [this](kit::MouseButton, int, int y) { OtrezokDMouseUp(y); };
    OtrezokD->onContextPopup = [this](int, int) { OtrezokDContextPopup(); };
    OtrezokM->onMouseDown = [this](kit::MouseButton, int x, int y) { OtrezokMMouseDown(x, y); };
    OtrezokM->onMouseUp = [this](kit::MouseButton, int, int y) { OtrezokMMouseUp(y); };
}

// h and d of the candle from its flame tip (its buttons and release).
void TForm7::measureCandleTip() {
    const CandleReference tip = candleTip(Svecha->Left(), Svecha->Top());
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
    kit::showAll({Image25, Image26});
    Image26->SetEnabled(false);
    kit::hideAll({Image12, Label12, Image7, Image9, Image10, Button1});
    Svecha->Show();
    kit::hideAll({Tochka, TochkaD, TochkaM, Otrezok, OtrezokD, OtrezokM, svechaD, svechaM});
    kit::showAll({Label3, Label4});

    measureCandleTip();
    kit::showAll({Label8, Label9});
    kit::hideAll({Label5, Label6, Label10, Label11, Image19});

    repaintLensBackground(LensRepaint::Plain);
    Image4->Show();
    setMoveHintObject("предмет");
    Image7->Hide();
}

void TForm7::Image25Click() {
    Dragging = false;
    Image4->Show();
    Image25->Hide();
    Image26->SetEnabled(true);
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
        placePicture(svechaM, candleImage(im));
        svechaM->Show();
        return;
    }
    if (!im.real() && !im.atFocus()) return;
    Image12->Show();
    if (im.real()) {
        placePicture(svechaD, candleImage(im));
        svechaD->Show();
    } else {
        // At the focus the rays leave parallel: no image to show.
        setMessage(ParallelRaysMessage);
    }
    Image26->Hide();
    kit::showAll({Label12, Label5, Label6});
    // The finish shows the image distance in pixels.
    Label10->setCaption(QString::fromStdString(imageHeightText(im)));
    Label11->setCaption(QString::fromStdString(imageDistancePxText(im)));
    kit::showAll({Label10, Label11});
}

void TForm7::SvechaMouseDown(int x, int y) {
    DragStartX = x;
    DragStartY = y;
    Dragging = true;
    kit::hideAll({Image25, Image26});
    setSymbolEnabled(Image4, false);
    Button1->Hide();
    setBackgroundOpaque(true);
    kit::hideAll({Image7, svechaM, svechaD});
    kit::showAll({Label3, Label4});
    setMessage(QString());
    kit::hideAll({Label5, Label6, Label10, Label11});
    repaintLensBackground(LensRepaint::Plain);
}

void TForm7::SvechaMouseMove(int x, int) {
    // Only sideways: the foot stays on the axis.
    if (Dragging) Svecha->SetLeft(limitLeft(Svecha->Left() + x - DragStartX, CandleMaxLeft));
    const CandleReference middle = candleMiddle(Svecha->Left(), Svecha->Top(), Svecha->Height());
    Svecha->Show();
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
        placePicture(svechaD, candleImage(im));
        svechaD->Show();
    }
    if (im.virtualImage()) {
        placePicture(svechaM, candleImage(im));
        svechaM->Show();
        drawVirtualCandleLines();
    }
    applyClassification();
    Image12->Show();
}

// The rays carried on behind the lens, and their backward extensions dotted to the tip of the
// upright virtual candle.
void TForm7::drawVirtualCandleLines() {
    const VirtualCandleLines lines = virtualCandleLines(
        image_, {svechaM->Left(), svechaM->Top(), svechaM->Width(), svechaM->Height()});
    kit::Canvas& overlay = canvas();
    setRayPen(overlay);
    drawStroke(overlay, lines.centralOn, 7);
    drawStroke(overlay, lines.refractedOn, 7);
    setRayPen(overlay, true);
    for (const RayLine& l : {lines.fromTip, lines.fromLens})
        overlay.line(l.from.x, l.from.y, l.to.x, l.to.y);
    setRayPen(overlay);
}

} // namespace lens_optics
