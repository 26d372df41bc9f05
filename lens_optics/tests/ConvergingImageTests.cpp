// Image of a point on the converging bench: thin-lens quantities, ray strokes, marker placement
// and the classification sentence.
#include "lens_optics/logic/ImageClassification.h"
#include "lens_optics/logic/ImageMarkers.h"
#include "lens_optics/logic/RayStrokes.h"
#include "lens_optics/logic/ThinLens.h"

#include <QTest>

using namespace lens_optics;

// Needed before Bounds can be a data column for addColumn and QFETCH. The macro has to stand
// outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(lens_optics::Bounds)

namespace {
// Glass, R = 60: f = 50 mm, F = 100 pixels.
constexpr int F = 100;
} // namespace

// Pure calculation without any window: image quantities first, then the strokes and markers built
// from them, then the sentence. All rows share F = 100, so distances read as percentages of the
// focal length. Heights are positive above the axis, while image heights are positive below it.
class ConvergingImageTests : public QObject {
    Q_OBJECT
private slots:
    // d′ = d·F / (d − F) and h′ = h·d′ / d. For d = 300: 30000 / 200 = 150 and 60 · 150 / 300 =
    // 30. The ray behind the lens takes 4-pixel steps, and the text halves d′ into millimetres.
    void thinLensQuantities_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("dPrime");
        QTest::addColumn<int>("hPrime");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("distanceText");
        QTest::newRow("3F: reduced, L = 37.5 to even") << 300 << 60 << 150 << 30 << 38 << "75";
        QTest::newRow("2F: same size") << 200 << 60 << 200 << 60 << 50 << "100";
        QTest::newRow("between F and 1.3F: a quarter drawn")
            << 120 << 60 << 600 << 300 << 38 << "300";
        // Close to the focus the image runs far off: 101 · 100 / 1 = 10100. Below 1.3F a quarter
        // of that is drawn, 2525 / 4 = 631.25, so 631 steps. The row at 130 shows that the limit
        // itself gets the full 433 / 4 = 108.
        QTest::newRow("just beyond F") << 101 << 10 << 10100 << 1000 << 631 << "5050";
        QTest::newRow("1.3F itself is not far") << 130 << 20 << 433 << 67 << 108 << "216";
        QTest::newRow("inside F: virtual") << 60 << 60 << -150 << -150 << -38 << "-75";
        QTest::newRow("below the axis") << 300 << -40 << 150 << -20 << 38 << "75";
        QTest::newRow("on the axis") << 291 << 0 << 152 << 0 << 38 << "76";
    }
    void thinLensQuantities() {
        QFETCH(int, d);
        QFETCH(int, h);
        const ConvergingImage im = convergingImage(d, h, F);
        QTEST(im.dPrime, "dPrime");
        QTEST(im.hPrime, "hPrime");
        QTEST(im.behindSteps, "steps");
        QTEST(QString::fromStdString(imageDistanceText(im)), "distanceText");
    }

    void objectAtTheFocusHasNoImage() {
        const ConvergingImage im = convergingImage(F, 50, F);
        // With d = F the divisor d − F is zero, so this case needs its own state and is neither
        // real nor virtual.
        QVERIFY(im.atFocus());
        QVERIFY(!im.real() && !im.virtualImage());
        // The parallel rays run to the right edge: (1016 − 511) / 4 = 126.25 steps.
        QCOMPARE(im.behindSteps, 126);
        QCOMPARE(QString::fromStdString(imageDistanceText(im)), QString("∞"));
        QCOMPARE(QString::fromStdString(imageHeightText(im)), QString("∞"));
        // Both rays leave the lens with one slope: they never meet.
        const Stroke a = refractedThroughFocus(50, F, im.behindSteps);
        const Stroke b = centralRayBehindCentre(F, 50, im.behindSteps);
        // 126 steps of 4 pixels from 511 end at 1015; one more would pass the edge at 1016.
        QCOMPARE(a.steps.back().x, 1015);
        QCOMPARE(a.steps.back().y - a.start.y, b.steps.back().y - b.start.y);
    }

    void pointReferenceAndDragLimit() {
        // The 5 × 5 point at top 327: its middle is at 327 + round(2.5) = 329, h = 47.
        QCOMPARE(pointHeight(327, 5), 47);
        QCOMPARE(pointHeight(316 - 2, 5), 60);
        // The distance runs leftwards from the lens: 511 − 211 = 300.
        QCOMPARE(objectDistance(211), 300);
        // An object may come no closer than 505, which is a distance of 6, so d stays positive and
        // can be used as a divisor.
        QCOMPARE(limitLeft(506), 505);
        QCOMPARE(limitLeft(505), 505);
        QCOMPARE(limitLeft(-40), 0); // nor past the window's left edge
        // A 5-pixel dot on the 704-pixel bench: its top between 0 and 699.
        QCOMPARE(limitTop(-3, 5, 704), 0);
        QCOMPARE(limitTop(699, 5, 704), 699);
        QCOMPARE(limitTop(700, 5, 704), 699);
    }

    void rayStrokesFollowTheirSlopes() {
        // Object at d = 300, h = 60.
        const Stroke parallel = parallelRayToLens(300, 60);
        // The start is the object's tip, (511 − 300, 376 − 60). It is kept apart from the steps,
        // whose first point already lies 4 pixels on.
        QCOMPARE(parallel.start, (Point{211, 316}));
        QCOMPARE(int(parallel.steps.size()), 75);
        QCOMPARE(parallel.steps.front(), (Point{215, 316}));
        QCOMPARE(parallel.steps.back(), (Point{511, 316}));

        const Stroke refracted = refractedThroughFocus(60, F, 38);
        QCOMPARE(refracted.start, (Point{511, 316}));
        // Index 24 is the 25th step, and 25 · 4 = 100 = F.
        QCOMPARE(refracted.steps[24], (Point{611, AxisY})); // crosses the axis at the focus
        // x = 511 + 38 · 4 = 663, and y = 316 + 152 · 60 / 100 = 407.2, rounded to 407. The
        // central ray ends one pixel higher because 152 already lies past the image at 150, where
        // the two cross.
        QCOMPARE(refracted.steps.back(), (Point{663, 407}));
        QCOMPARE(refractedRayPoint(60, F, 38), refracted.steps.back());

        const Stroke central = centralRayToCentre(300, 60);
        QCOMPARE(central.start, (Point{211, 316}));
        QCOMPARE(central.steps.back(), (Point{511, AxisY}));
        const Stroke behind = centralRayBehindCentre(300, 60, 38);
        QCOMPARE(behind.start, (Point{511, AxisY}));
        QCOMPARE(behind.steps.back(), (Point{663, 406}));

        // The two rays behind the lens meet at the image point (LensX + d′, AxisY + h′) = (661,
        // 406).
        const ConvergingImage im = convergingImage(300, 60, F);
        const Stroke toImage = refractedThroughFocus(60, F, im.dPrime / 4);
        // The integer division gives 150 / 4 = 37 steps, so the stroke stops 2 pixels short of the
        // image, at y = 405 instead of 406. One pixel of tolerance covers this.
        QVERIFY(std::abs(toImage.steps.back().y - (AxisY + im.hPrime)) <= 1);

        // Negative step counts draw nothing; a half step rounds to even (d = 290: 72 steps).
        QVERIFY(refractedThroughFocus(60, F, -38).steps.empty());
        QCOMPARE(int(parallelRayToLens(290, 10).steps.size()), 72);
    }

    void markersAreCentredOnTheImagePoint_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("dPrime");
        QTest::addColumn<int>("hPrime");
        QTest::addColumn<Bounds>("marker");
        // 5 × 5 point: 5·150/300 = 2.5 rounds to 2; centred on (661, 406).
        QTest::newRow("real, reduced") << 300 << 150 << 30 << Bounds{660, 405, 2, 2};
        // The image point is (711, 436). Half of 5 is 2.5 and rounds to 2, which gives the corner
        // (709, 434).
        QTest::newRow("real, same size") << 200 << 200 << 60 << Bounds{709, 434, 5, 5};
        // Virtual: −12.5 rounds to −12, stored corner is the lower right of the drawn box.
        QTest::newRow("virtual, negative sizes")
            << 60 << -150 << -150 << Bounds{367, 232, -12, -12};
    }
    void markersAreCentredOnTheImagePoint() {
        QFETCH(int, d);
        QFETCH(int, dPrime);
        QFETCH(int, hPrime);
        QFETCH(Bounds, marker);
        // The corner is the image point less half the size. For the virtual row the point is (361,
        // 226) and half of −12 is −6, so the corner moves to (367, 232).
        const Bounds b = imageMarker(5, 5, d, dPrime, hPrime);
        QCOMPARE(b, marker);
    }

    void guidedMarkerAndSmallSides() {
        // d = 291, F = 100: d′ = 152, 5·152/291 = 2.6 → 3, corner on the image point.
        const Bounds g = guidedPointMarker(291, 152, 24);
        // Unlike imageMarker, no half size is taken off: the corner is exactly (511 + 152, 376 +
        // 24).
        QCOMPARE(g, (Bounds{663, 400, 3, 3}));
        // Sides below 4 become 4 while the corner stays put. Each side is treated on its own, as
        // the 9 by 3 box below shows.
        QCOMPARE(raiseSmallSides(g), (Bounds{663, 400, 4, 4}));
        QCOMPARE(raiseSmallSides(Bounds{1, 2, 9, 3}), (Bounds{1, 2, 9, 4}));
        // Virtual markers keep their negative sizes only where the caller does not raise them.
        QCOMPARE(raiseSmallSides(Bounds{0, 0, 6, 7}), (Bounds{0, 0, 6, 7}));
    }

    void classificationLastMatchingRowWins_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("h");
        QTest::addColumn<QString>("message");
        const QString real = "Изображение действительное, ";
        QTest::newRow("3F above") << 300 << 60
                                  << real + "уменьшенное и находится под главной оптической осью.";
        QTest::newRow("3F below") << 300 << -60
                                  << real + "уменьшенное и находится над главной оптической осью.";
        QTest::newRow("2F above")
            << 200 << 60
            << real + "равное величине предмета и находится под главной оптической осью.";
        // One pixel below the axis is enough to change the side named in the sentence.
        QTest::newRow("2F below")
            << 200 << -1
            << real + "равное величине предмета и находится над главной оптической осью.";
        QTest::newRow("1.5F above")
            << 150 << 60 << real + "увеличенное и находится под главной оптической осью.";
        QTest::newRow("1.5F below")
            << 150 << -60 << real + "увеличенное и находится над главной оптической осью.";
        QTest::newRow("1.2F: off screen wins")
            << 120 << 60
            << real + "увеличенное и находится под главной оптической осью, находится за пределами "
                      "экрана.";
        QTest::newRow("1.2F below") << 120 << -60
                                    << real + "увеличенное и находится над главной оптической "
                                              "осью, находится за пределами экрана.";
        QTest::newRow("at F") << 100 << 60
                              << "Преломнённые лучи параллельны и изображение отсутствует.";
        QTest::newRow("at F below")
            << 100 << -60 << "Преломнённые лучи параллельны и изображение отсутствует.";
        QTest::newRow("inside F above")
            << 60 << 60
            << "Изображение мнимое, увеличенное и находится над главной оптической осью.";
        QTest::newRow("inside F below")
            << 6 << -60
            << "Изображение мнимое, увеличенное и находится под главной оптической осью.";
    }
    // Conditions may overlap: d = 120 lies between F and 2F and also below 1.3F, and the later,
    // longer sentence has to win. Reordering the rows of the classification would change the
    // result.
    void classificationLastMatchingRowWins() {
        QFETCH(int, d);
        QFETCH(int, h);
        // The order here is d, F, h, while convergingImage takes d, h, F. All three are integers,
        // so a swap would compile.
        const auto m = classifyConvergingImage(d, F, h);
        // Has to come before the value is read, since dereferencing an empty optional is
        // undefined. QVERIFY leaves the test on failure.
        QVERIFY(m.has_value());
        QTEST(QString::fromStdString(*m), "message");
    }

    void objectOnTheAxisLeavesTheMessage() {
        // One distance for each zone: beyond 2F, at 2F, off screen, at F and inside F. With h = 0
        // the image is neither above nor below the axis, so no sentence is returned.
        for (int d : {300, 200, 120, 100, 60})
            QVERIFY(!classifyConvergingImage(d, F, 0));
    }
};

// No widgets are used, so a main without a GUI application is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(ConvergingImageTests)
#include "ConvergingImageTests.moc"
