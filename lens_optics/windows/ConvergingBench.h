#pragma once
// Window class TForm7.
// Converging lens bench ("Двояковыпуклая линза"): the lens construction with the parallel-ray
// demonstration and the typed title, and the image of a point built by its rays.
#include "lens_optics/logic/SegmentImage.h"
#include "lens_optics/logic/ThinLens.h"
#include "lens_optics/windows/LensBench.h"
#include "lens_optics/windows/LensObject.h"

namespace lens_optics {

class TForm7 : public LensBench {
    Q_OBJECT
public:
    explicit TForm7(LensWindows& windows);

    bool ParallelRaysOn = false;
    QString TitleText;

    // Lens construction steps of this bench only.
    void Image22Click() override;
    void Image5MouseDown(int x, int y) override;
    void Image5MouseMove(int x, int y) override;
    void Image5MouseUp(int x, int y) override;
    void Timer2Timer();
    void Shape1ContextPopup() override;

    // The point.
    void Image7Click() override;
    void Image13Click();
    void Image14Click();
    void Image15Click();
    void Image16Click();
    void Image17Click();
    void TochkaMouseDown(int x, int y);
    void TochkaMouseMove(int x, int y);
    void TochkaMouseUp();
    void Image4MouseDown() override;
    void Image4MouseMove() override;
    void Image4MouseUp(int y) override;

    // The candle (ConvergingBenchCandle.cpp) and the segment (ConvergingBenchSegment.cpp).
    void Image9Click() override;
    void Image25Click();
    void Image26Click();
    void SvechaMouseDown(int x, int y);
    void SvechaMouseMove(int x, int y);
    void SvechaMouseUp();
    void Image10Click() override;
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

    void measureCandleTip();
    void drawObjectRays(const std::array<Stroke, 4>& rays, int stepPauseMs = 7);
    void drawVirtualCandleLines();
    void measureSegment();
    void constructSegmentImage();
    void pressSegmentImage(int x, int y);
    void remeasureForImageClick();
    void drawJoiningRay(const JoiningRay& ray);

    // The lens equation shown during the point's guided steps, the marker of the entry point
    // of rays sent by keyboard, the timer that types the title.
    kit::Picture* Image24 = nullptr;
    kit::Shape* Shape5 = nullptr;
    kit::Timer* Timer2 = nullptr;
    BenchPoint point_{LensKind::Converging};
    BenchCandle candle_{LensKind::Converging};
    BenchSegment segment_{LensKind::Converging};

    int titleTyped_ = 0;
    bool symbolHeld_ = false;
    ConvergingImage image_;
};

} // namespace lens_optics
