// The laboratory's optics: model focal length at halves, lens rows in this window's frame,
// the lamp's image, the sharp-screen window, the series of three and its error band.
#include "lens_optics/logic/LabImage.h"
#include "lens_optics/logic/LabLens.h"
#include "lens_optics/logic/LabSeries.h"
#include "runtime/NumberText.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>

using namespace lens_optics::lab;
using lens_optics::CirclePair;
using lens_optics::LensRow;

// Checks the laboratory's calculations without a window, feeding them plain numbers and comparing
// with fixed results, largely for a lens of focal length 50. The values build on one another: the
// lamp's left edge gives the object distance d, d and F give the image's distance and height, and
// those decide where an image is placed and whether a screen axis counts as sharp. The series
// tests add state, a FocalSeries whose sums grow, close after three measurements and must survive
// a refusal untouched. Slots with a table take their rows from the slot of the same name ending in
// _data.
Q_DECLARE_METATYPE(lens_optics::lab::ImageKind)

class LabLogicTests : public QObject {
    Q_OBJECT
private slots:
    // The glass rows (item 0) fit R / 1.2 and the diamond rows (item 1) R / 2.4, rounded to whole
    // numbers: 40 / 1.2 = 33.3 gives 33.
    void modelFocalLengthByMaterial_data() {
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("focal"); // -1: no material
        QTest::newRow("glass 40") << 40 << 0 << 33;
        // On paper 45 / 1.2 is exactly 37.5, which a tie going to the even neighbour would turn
        // into 38. The expected 37 holds only while the computed quotient falls just short of the
        // tie, so rearranging the formula can change this row.
        QTest::newRow("glass 45, quotient just below 37.5") << 45 << 0 << 37;
        QTest::newRow("glass 60") << 60 << 0 << 50;
        QTest::newRow("glass 150") << 150 << 0 << 125;
        QTest::newRow("diamond 60") << 60 << 1 << 25;
        // 150 / 2.4 = 62.5 goes to the even neighbour 62, not up to 63.
        QTest::newRow("diamond 150") << 150 << 1 << 62;
        QTest::newRow("no item chosen") << 60 << -1 << -1;
    }
    void modelFocalLengthByMaterial() {
        QFETCH(int, radius);
        QFETCH(int, item);
        QFETCH(int, focal);
        // The result is empty when no material is chosen; -1 stands in for that, so one int column
        // covers both outcomes.
        QCOMPARE(modelFocalLength(radius, item).value_or(-1), focal);
    }

    void lensLiesAroundThisWindowsCentre() {
        // The circles' centres stand 1.4 radii apart: 1.4 · 60 = 84, so each lies 42 from the
        // lens's middle.
        QCOMPARE(centreDistance(60), 84);
        QCOMPARE(halfCentreDistance(60), 42);
        QCOMPARE(halfCentreDistance(45), 32); // 1.4 · 45 = 63, half of it 31.5 goes to 32
        const std::vector<LensRow> rows = lensRows(60);
        QVERIFY(!rows.empty());
        int widest = 0;
        for (const LensRow& r : rows) {
            QVERIFY(r.fromX <= r.toX);
            // A row has to cross the centre column; one that lay wholly to one side would leave a
            // hole in the middle of the lens.
            QVERIFY(r.fromX <= CentreX && r.toX >= CentreX);
            QVERIFY(std::abs(r.y - AxisY) <= 60);
            widest = std::max(widest, r.toX - r.fromX);
        }
        // A circle of radius 60 with its centre 42 away reaches 60 − 42 = 18 pixels past the
        // middle, once from either side, which makes the lens 36 wide at its thickest.
        QCOMPARE(widest, 2 * (60 - 42)); // 494 … 530 on the axis
        const CirclePair first = circlePoints(60, 1);
        // The two points mirror each other about CentreX, so their x values add up to twice the
        // centre whatever the rounding of one side.
        QCOMPARE(first.left.x + first.right.x, 2 * CentreX);
        QCOMPARE(first.left.y, AxisY + 1); // s = round(60 · sin 0.025) = round(1.4998) = 1
    }

    void lensBodyStrokesPaintWhatAllRowsPaint() {
        // Drawn with the window's pen (width 6, round caps, no smoothing), the widest stroke
        // per line gives the same pixels as every row's three segments.
        auto paint = [](auto&& strokes) {
            QImage image(1000, 768, QImage::Format_ARGB32_Premultiplied);
            // On a transparent ground a pixel painted by only one of the two versions differs in
            // alpha too, so the comparison catches stray and absent pixels alike.
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setPen(QPen(QColor(160, 216, 255), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            strokes(p);
            return image;
        };
        // 40 and 150 are the ends of the radius range the laboratory accepts, 97 an odd value
        // between them.
        for (int radius : {40, 97, 150}) {
            const std::vector<LensRow> rows = lensRows(radius);
            const std::vector<Stroke> strokes = lensBodyStrokes(rows);
            // Without this check a function that merely returned the three segments of every row
            // would pass the pixel comparison.
            QVERIFY(strokes.size() < 3 * rows.size());
            const QImage all = paint([&](QPainter& p) {
                for (const LensRow& r : rows)
                    for (int dy = 0; dy < 3; ++dy)
                        p.drawLine(r.fromX, r.y + dy, r.toX, r.y + dy);
            });
            const QImage fewer = paint([&](QPainter& p) {
                for (const Stroke& s : strokes)
                    p.drawLine(s.fromX, s.y, s.toX, s.y);
            });
            QVERIFY2(all == fewer, qPrintable(QString("R = %1").arg(radius)));
        }
    }

    void focalMarksAroundThisWindowsCentre() {
        const lens_optics::FocalMarks m = focalMarks(50);
        // With F = 50 the first three circles stand at 512 − 50, 512 + 50 and 512 − 100.
        QCOMPARE(m.circleX, (std::array<int, 4>{462, 562, 412, 617}));
        // Letters and circles are not in the same order: the first letter belongs to the second
        // circle at 562, and the fourth, "2F", to the third circle at 412.
        QCOMPARE(m.letters[0].x, 562);
        QCOMPARE(m.letters[3].text, std::string("2F"));
        QCOMPARE(m.letters[3].x, 412);
    }

    // The distance follows f = d · F / (d − F), rounded. The height is the lamp's 137 pixels times
    // f / d, where f is already rounded: for d = 384, f = 57.49 becomes 57 and 137 · 57 / 384 =
    // 20.3 gives 20, while the unrounded f would give 21.
    void lampImage_data() {
        QTest::addColumn<int>("lampLeft");
        QTest::addColumn<int>("focal");
        QTest::addColumn<ImageKind>("kind");
        QTest::addColumn<QString>("fText");
        QTest::addColumn<QString>("hText");
        // d = 512 − (Left + 24).
        QTest::newRow("d 200, F 50: real") << 288 << 50 << ImageKind::Real << "67"
                                           << "46";
        QTest::newRow("d 384 at the start") << 104 << 50 << ImageKind::Real << "57"
                                            << "20";
        // Here d − F is zero, so the case must be told apart before dividing; both texts show the
        // infinity sign.
        QTest::newRow("d = F: at infinity") << 438 << 50 << ImageKind::Infinite << "∞"
                                            << "∞";
        // 20 · 50 / (20 − 50) = −33.3 gives −33, and 137 · 33 / 20 = 226. The minus sign marks an
        // image on the lamp's own side.
        QTest::newRow("d 20 < F: virtual, negative f") << 468 << 50 << ImageKind::Virtual << "-33"
                                                       << "-226";
        QTest::newRow("d 0: lamp in the lens") << 488 << 50 << ImageKind::None << ""
                                               << "";
        // LampMaxLeft is the last position that still leaves the lamp one pixel before the lens;
        // one further right gives d = 0 and no image.
        QTest::newRow("d 1 at the right limit") << LampMaxLeft << 50 << ImageKind::Virtual << "-1"
                                                << "-137";
    }
    void lampImage() {
        QFETCH(int, lampLeft);
        QFETCH(int, focal);
        // The qualified name is needed: inside this class plain lampImage would find the test
        // slot, not the function under test.
        const LampImage image = lens_optics::lab::lampImage(objectDistance(lampLeft), focal);
        QTEST(image.kind, "kind");
        QTEST(QString::fromStdString(imageDistanceText(image)), "fText");
        QTEST(QString::fromStdString(imageHeightText(image)), "hText");
    }

    void sharpOnlyWithinTwoPixels_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("axis");
        QTest::addColumn<bool>("sharp");
        // For d = 200 and F = 50 the image stands at 512 + 67 = 579, so axes from 577 to 581 are
        // sharp and both neighbours of that range are not.
        QTest::newRow("576 too far left") << 200 << 576 << false;
        QTest::newRow("577") << 200 << 577 << true;
        QTest::newRow("579 exactly") << 200 << 579 << true;
        QTest::newRow("581") << 200 << 581 << true;
        QTest::newRow("582 too far right") << 200 << 582 << false;
        // 479 is exactly where the virtual image stands (512 − 33), so the refusal comes from the
        // kind of image and not from the distance.
        QTest::newRow("virtual image never") << 20 << 479 << false;
        QTest::newRow("in the focus never") << 50 << 562 << false;
    }
    void sharpOnlyWithinTwoPixels() {
        QFETCH(int, d);
        QFETCH(int, axis);
        QTEST(isSharp(lens_optics::lab::lampImage(d, 50), 50, axis), "sharp");
    }

    void imagesArePlacedOnTheScreenAndBehindTheLamp() {
        const LampImage real = lens_optics::lab::lampImage(200, 50);
        // 49 · 67 / 200 = 16.4 → 16 wide, 46 high, hanging from the axis, centred on 579.
        QCOMPARE(realImageBounds(real, 579), (Bounds{571, AxisY, 16, 46}));
        // The argument is the left edge of the right half when the axis stands at 579. The reading
        // counts from 514, so this axis reads 65 and an axis at 581 reads 67.
        QCOMPARE(screenReading(579 + ScreenRightHalfOffset - ScreenAxisOffset), 579 - 514);

        const Bounds bench{0, 0, 1000, 768};
        const LampImage pale = lens_optics::lab::lampImage(20, 50);
        // f = -33: 1.65 times the lamp, standing on the axis at 512 − 33 = 479, wholly shown.
        const auto whole = virtualImageView(pale, bench);
        QVERIFY(whole && !whole->clipped());
        // The width is 49 · 33 / 20 = 80.9, so 81, and the left edge 479 − 40 = 439.
        QCOMPARE(whole->shown, (Bounds{439, AxisY - 226, 81, 226}));
        // d = 40: f = -200, H = -685; the bulb rises above the bench, its lower part is shown.
        const auto tall = virtualImageView(lens_optics::lab::lampImage(40, 50), bench);
        QVERIFY(tall && tall->clipped());
        // The full rectangle is kept beside the visible one: five times the lamp gives 245 by 685,
        // its top at 384 − 685 = −301. Clipping at 0 leaves the lower 384 rows.
        QCOMPARE(tall->whole, (Bounds{190, AxisY - 685, 245, 685}));
        QCOMPARE(tall->shown, (Bounds{190, 0, 245, AxisY}));
        // d = 49: f = -2450, the image lies wholly left of the bench.
        QVERIFY(!virtualImageView(lens_optics::lab::lampImage(49, 50), bench));
        // A real image belongs on the screen, so there is no view of it behind the lamp.
        QVERIFY(!virtualImageView(real, bench));
    }

    void seriesOfThreeGivesAveragesAndStartsAfresh() {
        FocalSeries series;
        // Distances go in as millimetres and the thickness as metres. F = d · f / (d + f) is
        // rounded per measurement: 13400 / 267 = 50.2 gives 50, 13200 / 266 = 49.6 gives 50 and
        // 13600 / 268 = 50.7 gives 51.
        const Measurement m1 = series.measure({200, 67, 0.004});
        const Measurement m2 = series.measure({200, 66, 0.004});
        QCOMPARE(series.roundNumber(), 2);
        QCOMPARE(series.focalLengthSum(), 100.0);
        const Measurement m3 = series.measure({200, 68, 0.004});
        QCOMPARE(m1.focalLength, 50);
        QCOMPARE(m2.focalLength, 50);
        QCOMPARE(m3.focalLength, 51);
        QCOMPARE(m3.round, 3);
        // The power takes the focal length in metres: 1000 / 50 = 20.
        QCOMPARE(m1.power, 20.0);
        QVERIFY(!m2.averages);
        QVERIFY(m3.averages);
        const SeriesAverages a = *m3.averages;
        QCOMPARE(runtime::FloatToStr(a.imageDistance), std::string("0,067"));
        // The sum 50 + 50 + 51 = 151 is in millimetres; dividing by 3 and by 1000 gives the
        // average in metres. It averages the rounded focal lengths, not the raw quotients.
        QCOMPARE(a.focalLength, 151.0 / 3000);
        QCOMPARE(runtime::FloatToStr(a.focalLength), std::string("0,0503333333333333"));
        QCOMPARE(a.power, 1 / (151.0 / 3000));
        // ΔF = dm² · t / 2 + t with dm = 0,2.
        QCOMPARE(a.error, 0.2 * (0.004 / 2 * 0.2) + a.imageDistance * (0.004 / a.imageDistance));
        QCOMPARE(imageDistanceCaption(3, m3.imageDistance), std::string("f3=0,068"));

        // The next series starts from zero sums.
        QCOMPARE(series.roundNumber(), 0);
        QCOMPARE(series.imageDistanceSum(), 0.0);
        QCOMPARE(series.focalLengthSum(), 0.0);
        // A thickness of zero is accepted; only a negative one is refused.
        const Measurement next = series.measure({300, 60, 0});
        QCOMPARE(next.round, 1);
        QCOMPARE(series.focalLengthSum(), 50.0);
    }

    void unsoundMeasurementsAreRefusedAndKeepTheSeries_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("f");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<int>("before"); // measurements (200, 67) already in the series
        QTest::addColumn<int>("error");
        QTest::newRow("d + f = 0")
            << 0 << 0 << 0.004 << 1 << int(MeasurementError::ZeroDistanceSum);
        // 1 · 1 / (1 + 1) = 0.5 rounds to 0, and its power would need a division by zero.
        QTest::newRow("Fc rounds to 0")
            << 1 << 1 << 0.004 << 0 << int(MeasurementError::ZeroFocalLength);
        // With two measurements already in, a refusal must not close the series or produce
        // averages.
        QTest::newRow("d = 0") << 0 << 67 << 0.004 << 2 << int(MeasurementError::ZeroFocalLength);
        // A negative f would give a negative focal length of a converging lens; a negative
        // thickness a band whose lower bound lies above its upper one.
        QTest::newRow("negative f")
            << 200 << -67 << 0.004 << 1 << int(MeasurementError::NegativeImageDistance);
        QTest::newRow("negative thickness, closing the series")
            << 200 << 67 << -0.004 << 2 << int(MeasurementError::NegativeThickness);
    }
    void unsoundMeasurementsAreRefusedAndKeepTheSeries() {
        QFETCH(int, d);
        QFETCH(int, f);
        QFETCH(double, thickness);
        QFETCH(int, before);
        FocalSeries series;
        for (int i = 0; i < before; ++i)
            series.measure({200, 67, 0.004});
        // The sums are noted before the bad measurement, so the comparison proves that nothing was
        // added and then left behind.
        const double imageSum = series.imageDistanceSum();
        const double focalSum = series.focalLengthSum();
        const Measurement m = series.measure({d, f, thickness});
        QTEST(int(m.error), "error");
        QVERIFY(!measurementErrorText(m.error).empty());
        QCOMPARE(series.roundNumber(), before);
        QCOMPARE(series.imageDistanceSum(), imageSum);
        QCOMPARE(series.focalLengthSum(), focalSum);
    }

    void screenAndLampStayOnTheBench() {
        // The laboratory's client area is 1017 pixels wide: the screen (289 pixels with both
        // halves) may start at most at 728, its axis then at 856.
        QCOMPARE(limitLampLeft(-20), 0);
        QCOMPARE(limitLampLeft(491), 487);
        QCOMPARE(limitScreenLeft(-5, 1017), 0);
        // 1017 − 289 = 728 is the last position at which the whole screen fits.
        QCOMPARE(limitScreenLeft(900, 1017), 728);
        QCOMPARE(limitScreenLeft(700, 1017), 700);
    }

    void sharpImageReachableOnlyForARealImageOnTheBench_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<bool>("reachable");
        // F = 50: the axis can stand from 128 to 856, so 512 + f may reach 858.
        QTest::newRow("d = 200, f = 67") << 200 << true;
        // 59 · 50 / 9 = 327.8 gives 328, and 512 + 328 = 840 is within reach. One pixel nearer the
        // focus, 58 · 50 / 8 = 362.5 gives 362, which is not.
        QTest::newRow("d = 59, f = 328") << 59 << true;
        QTest::newRow("d = 58, f = 362: the image at 874 lies beyond the axis's reach")
            << 58 << false;
        QTest::newRow("in the focus") << 50 << false;
        QTest::newRow("inside the focus") << 20 << false;
        QTest::newRow("in the lens") << -2 << false;
    }
    void sharpImageReachableOnlyForARealImageOnTheBench() {
        QFETCH(int, d);
        QTEST(sharpImageReachable(lens_optics::lab::lampImage(d, 50), 50, 1017), "reachable");
    }

    void errorBandReadsAsAnInequality() {
        // The values are the average image distance, focal length, power and error. Read in order,
        // the nine texts say 20 − 0,00408 ≤ D ≤ 20 + 0,00408; a dash and a "<" together stand for
        // each ≤.
        const auto band = errorBandTexts({0.067, 0.05, 20.0, 0.00408});
        const std::array<std::string, 9> want{"20", "-0,00408", "—",  "<",       "D",
                                              "—",  "<",        "20", "+0,00408"};
        QCOMPARE(band, want);
    }
};

// No GUI application is created: drawing lines into a QImage works without one, but a test that
// drew text would need it.
QTEST_GUILESS_MAIN(LabLogicTests)
#include "LabLogicTests.moc"
