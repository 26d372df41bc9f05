#pragma once
// Window class TForm7.
// Converging lens bench ("Двояковыпуклая линза"): the lens construction with the parallel-ray
// demonstration and the typed title, and the image of a point built by its rays.
#include "lens_optics/logic/SegmentImage.h"
#include "lens_optics/logic/ThinLens.h"
#include "lens_optics/windows/LensBench.h"

namespace lens_optics {

class TForm7 : public LensBench {
    Q_OBJECT
public:
    explicit TForm7(LensWindows& windows);

    // The point construction.
    kit::Picture* Image24; // lens equation
    kit::Picture* Image13;
    kit::Picture* Image14;
    kit::Picture* Image15;
    kit::Picture* Image16;
    kit::Picture* Image17;
    kit::Shape* Tochka;
    kit::Shape* TochkaD;
    kit::Shape* TochkaM;
    // Where the next ray sent by keyboard enters the lens symbol.
    kit::Shape* Shape5;
    // The candle and the segment with their images and steps.
    kit::Picture* Svecha;
    kit::Picture* svechaD;
    kit::Picture* svechaM;
    kit::Shape* Otrezok;
    kit::Shape* OtrezokD;
    kit::Shape* OtrezokM;
    kit::Picture* Image25;
    kit::Picture* Image26;
    kit::Picture* Image18;
    kit::Picture* Image19;
    kit::Timer* Timer2;

    bool ParallelRaysOn = false;
    QString TitleText;
    bool Dragging = false;
    int DragStartX = 0;
    int DragStartY = 0;

    // Lens construction steps of this bench only.
    void Image22Click();
    void Image5MouseDown(int x, int y);
    void Image5MouseMove(int x, int y);
    void Image5MouseUp(int x, int y);
    void Timer2Timer();
    void Shape1ContextPopup();

    // The point.
    void Image7Click();
    void Image13Click();
    void Image14Click();
    void Image15Click();
    void Image16Click();
    void Image17Click();
    void TochkaMouseDown(int x, int y);
    void TochkaMouseMove(int x, int y);
    void TochkaMouseUp();
    void Image4MouseDown();
    void Image4MouseMove();
    void Image4MouseUp(int y);

    // The candle (ConvergingBenchCandle.cpp) and the segment (ConvergingBenchSegment.cpp).
    void Image9Click();
    void Image25Click();
    void Image26Click();
    void SvechaMouseDown(int x, int y);
    void SvechaMouseMove(int x, int y);
    void SvechaMouseUp();
    void Image10Click();
    void Image18Click();
    void Image19Click();
    void OtrezokMouseDown(int x, int y);
    void OtrezokMouseMove(int x, int y);
    void OtrezokMouseUp();
    void OtrezokContextPopup();
    void OtrezokDMouseDown(int x, int y);
    void OtrezokDMouseUp(int y);
    void OtrezokDContextPopup();
    void OtrezokMMouseDown(int x, int y);
    void OtrezokMMouseUp(int y);
    // Step counts left over from the last stroke and from the growing image of the segment.
    int RaySteps = 0;
    int GrowSteps = 0;

    // Quantities of the last construction (h, d, F, d′, h′, L).
    const ConvergingImage& lastImage() const { return image_; }
    // The four rays of a released object, with the marker, the backward extensions and the
    // sentence; shared by every object of this bench.
    void drawImageRays(int stepPauseMs = 7);

protected:
    void hideObjects() override;
    void lensBodyBuilt(const std::vector<LensRow>& rows) override;

private:
    void createObjects();
    void measurePoint();
    void computeImage();
    void showQuantities();
    void showPointImage();
    void penAtPoint();
    void applyClassification();

    void wireCandleAndSegment();
    void measureCandleTip();
    void drawObjectRays(const std::array<Stroke, 4>& rays, int stepPauseMs = 7);
    void drawVirtualCandleLines();
    void measureSegment();
    void constructSegmentImage();
    void pressSegmentImage(int x, int y);
    void remeasureForImageClick();
    void drawJoiningRay(const JoiningRay& ray);

    int titleTyped_ = 0;
    bool symbolHeld_ = false;
    int x0_ = 0;
    ConvergingImage image_;
};

} // namespace lens_optics
