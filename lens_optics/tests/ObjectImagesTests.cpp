// Images of the candle and the segment on the converging bench, and of the three objects on the
// diverging bench: quantities, picture and rectangle placement, the lines and the joining ray.
#include "lens_optics/logic/CandleImage.h"
#include "lens_optics/logic/DivergingImages.h"
#include "lens_optics/logic/ImageClassification.h"
#include "lens_optics/logic/SegmentImage.h"
#include "runtime/Round.h"

#include <QTest>

using namespace lens_optics;

Q_DECLARE_METATYPE(lens_optics::Bounds)
Q_DECLARE_METATYPE(lens_optics::Point)

namespace {
// Glass, R = 60: f = 50 mm, F = 100 pixels.
constexpr int F = 100;
} // namespace

class ObjectImagesTests : public QObject {
    Q_OBJECT
private slots:
    void segmentReleasedAtItsStart() {
        // The segment starts at LensX − round(204) = 307 with its top at 318: h = 58, d = 204.
        QCOMPARE(segmentStartLeft(F), 307);
        const ConvergingImage im =
            convergingImage(LensX - 307, segmentTipHeight(SegmentStartTop), F);
        QCOMPARE(im.h, 58);
        QCOMPARE(im.dPrime, 196);
        QCOMPARE(im.hPrime, 56);
        // 58 × 3, left at LensX + d′, top where the lower end is imaged: 376 + round(−1.92).
        QCOMPARE(segmentImage(im, SegmentWidth, SegmentHeight), (Bounds{707, 374, 3, 58}));
        QCOMPARE(QString::fromStdString(classifyConvergingImage(im.d, F, im.h).value()),
                 QString("Изображение действительное, уменьшенное и находится под главной "
                         "оптической осью."));
    }

    void segmentGuidedStepAndGrowingFinish() {
        // The guided step takes h = 60, the bar's height: h′ = round(57.6) = 58.
        const ConvergingImage im = convergingImage(204, SegmentHeight, F);
        const auto rays = segmentStepRays(307, im);
        QCOMPARE(rays[0].start, (Point{307, 317}));        // one pixel below the upper end
        QCOMPARE(rays[0].steps.back(), (Point{511, 317})); // 51 steps to the lens
        QCOMPARE(rays[2].start, (Point{307, 317}));
        QCOMPARE(rays[2].steps.back(), (Point{511, AxisY + 1}));
        QCOMPARE(rays[1].start, (Point{511, 316}));
        QCOMPARE(int(rays[1].steps.size()), 49); // L = round(196 / 4)

        const GrowingImage g = growingImage(im, SegmentWidth, SegmentHeight);
        QCOMPARE(g.growth.start, (Point{707, 434}));
        QCOMPARE(int(g.growth.steps.size()), 57); // h′ − 1 steps, up to AxisY + 1
        QCOMPARE(g.growth.steps.back(), (Point{707, AxisY + 1}));
        QCOMPARE(g.penWidth, 3);
        QCOMPARE(g.rectangle, (Bounds{706, AxisY, 3, 58}));
        // A tiny image grows nothing.
        QVERIFY(growingImage(convergingImage(204, 1, F), 3, 60).growth.steps.empty());
    }

    void farSegmentKeepsAVisibleImage_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<Bounds>("released");
        QTest::addColumn<Bounds>("finished");
        // d > 3F: 3·d′ / d rounds to 1 (d = 304, d′ = 149; d = 504, d′ = 125), raised to 2.
        QTest::newRow("d = 304") << 304 << Bounds{660, 375, 2, 29} << Bounds{659, AxisY, 2, 29};
        QTest::newRow("d = 504") << 504 << Bounds{636, 376, 2, 15} << Bounds{635, AxisY, 2, 15};
        // A nearer one keeps its scaled size.
        QTest::newRow("d = 204") << 204 << Bounds{707, 374, 3, 58} << Bounds{706, AxisY, 3, 58};
    }
    void farSegmentKeepsAVisibleImage() {
        QFETCH(int, d);
        const ConvergingImage im = convergingImage(d, segmentTipHeight(SegmentStartTop), F);
        QTEST(segmentImage(im, SegmentWidth, SegmentHeight), "released");
        QTEST(growingImage(im, SegmentWidth, SegmentHeight).rectangle, "finished");
    }

    void segmentReleaseLines() {
        const ConvergingImage real = convergingImage(204, 58, F);
        const std::vector<RayLine> lines = realSegmentLines(307, 318, real);
        QCOMPARE(int(lines.size()), 5);
        QCOMPARE(lines[0], (RayLine{{307, 318}, {511, 318}}));
        QCOMPARE(lines[1].to, (Point{611, AxisY})); // through the focus
        QCOMPARE(lines[2].to, (Point{707, 432}));   // to the image tip
        QCOMPARE(lines[4], (RayLine{{511, AxisY}, {707, 432}}));

        // Inside F, h = 60: d′ = −150, the dotted rectangle stands on the axis left of the lens.
        const ConvergingImage virt = convergingImage(60, 60, F);
        const Bounds rect = segmentImage(virt, SegmentWidth, SegmentHeight);
        QCOMPARE(rect, (Bounds{361, AxisY, -8, -150}));
        const VirtualSegmentLines v = virtualSegmentLines(451, 316, virt, rect);
        QCOMPARE(v.dotted[0], (RayLine{{451, 316}, {361, 226}}));
        QCOMPARE(v.dotted[1], (RayLine{{511, 316}, {361, 226}}));
        QCOMPARE(v.solid[1], (RayLine{{511, AxisY}, {451, 316}}));
        QVERIFY(v.solid[2].to.x > BenchRightEdge);
    }

    void segmentBelowTheAxisGetsTheOtherWording_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("message");
        QTest::newRow("real, wholly below")
            << 300 << 420
            << "Изображение действительное, уменьшенное и находится над главной оптической осью.";
        QTest::newRow("virtual, wholly below")
            << 60 << 420
            << "Изображение мнимое, увеличенное и находится под главной оптической осью.";
        QTest::newRow("real, above")
            << 150 << 318
            << "Изображение действительное, увеличенное и находится под главной оптической осью.";
    }
    void segmentBelowTheAxisGetsTheOtherWording() {
        QFETCH(int, d);
        QFETCH(int, top);
        const auto message = classifyConvergingImage(d, F, segmentTipHeight(top));
        QTEST(QString::fromStdString(message.value()), "message");
    }

    void joiningRayMeetsItsObjectPoint_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("clickY");
        QTest::addColumn<Point>("imagePoint");
        QTest::addColumn<Point>("objectPoint");
        // Real image {707, 374, 3, 58}: 20 pixels down it, 318 + 60 − round(20·204 / 196).
        QTest::newRow("real") << 204 << 318 << 20 << Point{707, 394} << Point{307, 357};
        QTest::newRow("real, top end") << 204 << 318 << 0 << Point{707, 374} << Point{307, 378};
        // Virtual rectangle drawn from 226 to 376: its top is the image of the segment's tip,
        // its foot that of the lower end.
        QTest::newRow("virtual, top") << 60 << 316 << 0 << Point{361, 226} << Point{451, 316};
        QTest::newRow("virtual, foot") << 60 << 316 << 150 << Point{361, 376} << Point{451, 376};
    }
    void joiningRayMeetsItsObjectPoint() {
        QFETCH(int, d);
        QFETCH(int, top);
        QFETCH(int, clickY);
        const ConvergingImage im = convergingImage(d, segmentTipHeight(top), F);
        const Bounds rect = segmentImage(im, SegmentWidth, SegmentHeight);
        const JoiningRay ray = joiningRay(im, top, SegmentHeight, rect, clickY);
        QTEST(ray.imagePoint, "imagePoint");
        QTEST(ray.objectPoint, "objectPoint");
        // Image point, lens centre and object point lie on one line (within a pixel).
        const double slopeImage = double(AxisY - ray.imagePoint.y) / (LensX - ray.imagePoint.x);
        const double slopeObject = double(AxisY - ray.objectPoint.y) / (LensX - ray.objectPoint.x);
        QVERIFY(std::abs((slopeImage - slopeObject) * d) <= 1.0);
    }

    void rightClickRayFromTheImageTip() {
        const RayLine r = centralRayFromImage(convergingImage(204, 58, F), 58);
        QCOMPARE(r, (RayLine{{707, 434}, {307, 316}})); // 376 − round(60.37)
    }

    void candleReferencesAndImage_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("dPrime");
        QTest::addColumn<Bounds>("picture");
        // From its start: the flame tip at x₀ = 233, h = 105, d = 278; d′ = round(156.2).
        QTest::newRow("real, hangs below the axis") << 224 << 156 << Bounds{662, AxisY, 11, 59};
        // Inside F (d = 60): −265 × −48 ending at (357, 376), an upright candle on the axis.
        QTest::newRow("virtual, stands upright") << 442 << -150 << Bounds{357, AxisY, -48, -265};
    }
    void candleReferencesAndImage() {
        QFETCH(int, left);
        const CandleReference tip = candleTip(left, CandleTop);
        QCOMPARE(tip.h, 105);
        const ConvergingImage im = convergingImage(LensX - tip.x0, tip.h, F);
        QTEST(im.dPrime, "dPrime");
        QTEST(candleImage(im), "picture");
    }

    void candleVirtualLinesAndLiveReference() {
        const ConvergingImage im = convergingImage(60, 105, F);
        const Bounds picture = candleImage(im);
        const VirtualCandleLines v = virtualCandleLines(im, picture);
        QCOMPARE(int(v.centralOn.steps.size()), 20);
        QCOMPARE(int(v.refractedOn.steps.size()), 46);
        QCOMPARE(v.fromTip, (RayLine{{451, 271}, {361, 114}}));
        QCOMPARE(v.fromLens, (RayLine{{511, 271}, {357, 111}})); // the virtual candle's tip
        QCOMPARE(classifyConvergingImage(60, F, 105).value(),
                 std::string(
                     "Изображение мнимое, увеличенное и находится над главной оптической осью."));
        // While dragged: x₀ = left + 5 and the middle of the picture.
        QCOMPARE(candleMiddle(224, CandleTop, CandleHeight), (CandleReference{229, 52}));
        // At the focus the finish shows no distance.
        QCOMPARE(QString::fromStdString(imageDistancePxText(convergingImage(F, 105, F))),
                 QString("∞"));
        QCOMPARE(QString::fromStdString(imageDistancePxText(im)), QString("-150"));
    }

    void divergingPointReleasedAt311() {
        // Left 311, top 318: d = 200, d₅ = 195, h = 376 − 318 − 4 = 54.
        const DivergingImage im = divergingImage(LensX - 311, divergingPointHeight(318), F);
        QCOMPARE(im.h, 54);
        QCOMPARE(im.dPrime, 67);
        QCOMPARE(im.hPrime, 18);
        QCOMPARE(runtime::Round(im.dPrime / 2.0), 34);
        const Bounds marker = divergingPointOnRelease(im, divergingPointD5(311));
        QCOMPARE(marker.width, 3); // round(8·67 / 195)
        QCOMPARE(marker.left + runtime::Round(marker.width / 2.0), 444);
        QCOMPARE(marker.top + runtime::Round(marker.height / 2.0), AxisY - 18);
        QCOMPARE(divergingPointOnFinish(im), (Bounds{444, 356, 3, 3}));
    }

    void divergingDragLimits_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("pointOrCandle");
        QTest::addColumn<int>("segment");
        QTest::newRow("past the window's edge") << -30 << 0 << 0;
        QTest::newRow("far left") << 100 << 100 << 100;
        QTest::newRow("491 stays") << 491 << 491 << 491;
        QTest::newRow("492 jumps to 501") << 492 << 501 << 492;
        QTest::newRow("508 is the segment's stop") << 508 << 501 << 508;
        QTest::newRow("beyond the lens") << 600 << 501 << 508;
    }
    void divergingDragLimits() {
        QFETCH(int, left);
        QTEST(jumpPastLens(left), "pointOrCandle");
        QTEST(limitSegmentLeft(left), "segment");
    }

    void divergingImagePlacement_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<Bounds>("candle");
        QTest::addColumn<Bounds>("segment");
        // d = 282: d′ = round(73.8) = 74, candle round(106·74 / 282) = 28 high, standing on the
        // axis.
        QTest::newRow("candle at its start")
            << 282 << Bounds{437, 348, 5, 28} << Bounds{437, 360, 1, 16};
        QTest::newRow("close to the lens")
            << 20 << Bounds{494, 286, 16, 90} << Bounds{494, 325, 3, 51};
        // d = 508: d′ = 84, the segment's width 3·84 / 508 rounds to 0, raised to 1.
        QTest::newRow("far from the lens")
            << 508 << Bounds{427, 358, 3, 18} << Bounds{427, 366, 1, 10};
    }
    void divergingImagePlacement() {
        QFETCH(int, d);
        const Bounds candle = divergingCandleImage(divergingImage(d, DivergingCandleHeight, F));
        QTEST(candle, "candle");
        QCOMPARE(candle.top + candle.height, AxisY); // foot on the axis
        QCOMPARE(candle.height, runtime::Round(106.0 * (LensX - candle.left) / d));
        QTEST(divergingSegmentImage(divergingImage(d, SegmentHeight, F), 3, 60), "segment");
        QCOMPARE(avoidFocus(F, F), F + 1);
        QCOMPARE(avoidFocus(F + 2, F), F + 2);
    }

    void divergingStrokes() {
        // The point at 314 (d₅ = 192, h = 54): the parallel ray leaves from the dot's own left.
        const Stroke parallel = divergingParallelRay(314, 192, 54);
        QCOMPARE(parallel.start, (Point{314, 322}));
        QCOMPARE(int(parallel.steps.size()), 48);
        QCOMPARE(parallel.steps.front(), (Point{323, 322}));
        QCOMPARE(parallel.steps.back(), (Point{511, 322}));
        // The refracted ray rises away from the axis along the line from the left focus.
        const Stroke refracted = divergingRefractedRay(60, F, GuidedRefractedSteps);
        QCOMPARE(refracted.steps[24], (Point{611, 256}));
        const RayLine back = focusLine(F, 60);
        QCOMPARE(back, (RayLine{{411, AxisY}, {511, 316}}));
        // The central ray of the candle and segment runs 512 pixels, through the centre.
        const Stroke central = divergingCentralRay(200, 60, ObjectCentralSteps);
        QCOMPARE(central.steps[49], (Point{511, AxisY}));
        QCOMPARE(central.steps.back(), (Point{823, 470}));
        QCOMPARE(divergingCentralBehind(200, 60, 17).steps.back(), (Point{579, 396}));
        QCOMPARE(QString(DivergingImageMessage),
                 QString("Изображение мнимое, неперевёрнутое, уменьшенное."));
    }
};

QTEST_GUILESS_MAIN(ObjectImagesTests)
#include "ObjectImagesTests.moc"
