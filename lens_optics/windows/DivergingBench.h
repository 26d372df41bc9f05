#pragma once
// Window class TForm3.
// Diverging lens bench ("Двояковогнутая линза"): the lens construction up to the images menu.
#include "lens_optics/logic/DivergingImages.h"
#include "lens_optics/windows/LensBench.h"
#include "lens_optics/windows/LensObject.h"

namespace lens_optics {

class TForm3 : public LensBench {
    Q_OBJECT
public:
    explicit TForm3(LensWindows& windows);

    void Image7Click() override;
    void Image13Click();
    void Image14Click();
    void Image15Click();
    void Image16Click();
    void Image17Click();
    void TochkaMouseDown(int x, int y);
    void TochkaMouseMove(int x);
    void TochkaMouseUp();
    void Image9Click() override;
    void Image23Click() override;
    void Image24Click();
    void SvechaMouseDown(int x, int y);
    void SvechaMouseMove(int x);
    void SvechaMouseUp();
    void Image10Click() override;
    void Image18Click();
    void Image19Click();
    void OtrezokMouseDown(int x, int y);
    void OtrezokMouseMove(int x);
    void OtrezokMouseUp();

    // Quantities of the last construction.
    const DivergingImage& lastImage() const { return image_; }

protected:
    // The images menu hides the objects of this bench's image constructions.
    void hideObjects() override;

private:
    void createObjects();
    void drawStrokes(std::initializer_list<Stroke> strokes, int penWidth, int pauseMs);
    void drawFocusLine();
    void drawObjectRays(int objectX, int pauseMs);
    void drawLensOnOverlay(LensRepaint variant);
    void showImageLabels();
    void finishImage();
    void measurePoint();
    void measureCandle(bool avoidingFocus);
    void measureSegment();
    void showSegmentAlone();

    // The objects: the point, the candle and the segment with their steps; the real images
    // are never shown on this bench.
    BenchPoint point_{LensKind::Diverging};
    BenchCandle candle_{LensKind::Diverging};
    BenchSegment segment_{LensKind::Diverging};
    DivergingImage image_;
    int d5_ = 0;
};

} // namespace lens_optics
