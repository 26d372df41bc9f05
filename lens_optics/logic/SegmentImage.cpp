#include "lens_optics/logic/SegmentImage.h"

#include "runtime/Round.h"

#include <algorithm>

namespace lens_optics {

using runtime::Round;

namespace {
double magnification(const ConvergingImage& im) {
    return static_cast<double>(im.dPrime) / im.d;
}
// A real image stays visible however far the object is.
Bounds visibleIfReal(const ConvergingImage& im, Bounds b) {
    return im.real() ? raiseSmallSides(b, SegmentImageMinSide) : b;
}
} // namespace

int segmentStartLeft(int focal) {
    return LensX - Round(2.04 * focal);
}

Bounds segmentImage(const ConvergingImage& image, int width, int height) {
    const double m = magnification(image);
    return visibleIfReal(image, {LensX + image.dPrime, AxisY + Round((image.h - height) * m),
                                 Round(width * m), Round(height * m)});
}

std::array<Stroke, 4> segmentStepRays(int left, const ConvergingImage& image) {
    const int d = image.d;
    const int h = image.h;
    // The two rays before the lens leave one pixel below the upper end, inside the bar.
    Stroke parallel = parallelRayToLens(d, h);
    parallel.start = {left, AxisY - h + 1};
    for (Point& p : parallel.steps)
        p.y += 1;
    Stroke central = centralRayToCentre(d, h);
    central.start.y += 1;
    for (Point& p : central.steps)
        p.y += 1;
    return {parallel, refractedThroughFocus(h, image.focal, image.behindSteps), central,
            centralRayBehindCentre(d, h, image.behindSteps)};
}

GrowingImage growingImage(const ConvergingImage& image, int width, int height) {
    GrowingImage g;
    const int x = LensX + image.dPrime;
    g.growth.start = {x, AxisY + image.hPrime};
    for (int y = AxisY + image.hPrime - 1; y >= AxisY + 1; --y)
        g.growth.steps.push_back({x, y});
    const double m = magnification(image);
    g.penWidth = std::max(1, Round(SegmentWidth * m));
    g.rectangle = visibleIfReal(image, {x - 1, AxisY, Round(width * m), Round(height * m)});
    return g;
}

std::vector<RayLine> realSegmentLines(int left, int top, const ConvergingImage& image) {
    const Point tip{left, top};
    const Point atLens{LensX, top};
    const Point focus{LensX + image.focal, AxisY};
    const Point imageTip{LensX + image.dPrime, AxisY + image.hPrime};
    const Point centre{LensX, AxisY};
    const Point objectTip{LensX - image.d, AxisY - image.h};
    return {
        {tip, atLens}, {atLens, focus}, {focus, imageTip}, {objectTip, centre}, {centre, imageTip}};
}

VirtualSegmentLines virtualSegmentLines(int left, int top, const ConvergingImage& image,
                                        const Bounds& imageRect) {
    const Point objectTip{LensX - image.d, AxisY - image.h};
    const Point atLens{LensX, AxisY - image.h};
    const Point centre{LensX, AxisY};
    const Point segmentCorner{left, top};
    const Point rectTip{imageRect.left, imageRect.top + imageRect.height};
    // k = 128 puts the refracted ray's end at x = 1023, past the right edge of the window.
    const Point pastEdge = refractedRayPoint(image.h, image.focal, 128);
    return {{{objectTip, {LensX + image.dPrime, AxisY + image.hPrime}},
             {atLens, rectTip},
             {objectTip, rectTip}},
            {{atLens, segmentCorner}, {centre, segmentCorner}, {atLens, pastEdge}}};
}

JoiningRay joiningRay(const ConvergingImage& image, int segmentTop, int segmentHeight,
                      const Bounds& imageRect, int clickY) {
    // The drawn rectangle's top is the stored top, or the stored top plus a negative height.
    const int drawnTop = imageRect.height < 0 ? imageRect.top + imageRect.height : imageRect.top;
    const Point imagePoint{imageRect.left, drawnTop + clickY};
    // Distance from the image of the lower end, mapped back onto the segment by d / d′.
    const int offset = imagePoint.y - imageRect.top;
    const int objectY =
        segmentTop + segmentHeight - Round(static_cast<double>(offset) * image.d / image.dPrime);
    return {imagePoint, {LensX - image.d, objectY}};
}

RayLine centralRayFromImage(const ConvergingImage& image, int n) {
    return {{LensX + image.dPrime, AxisY + n},
            {LensX - image.d, AxisY - Round(static_cast<double>(n) * image.d / image.dPrime)}};
}

} // namespace lens_optics
