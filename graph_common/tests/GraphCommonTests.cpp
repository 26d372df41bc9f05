/*
 * Checks sampling, the search for intersection points, pixel rounding and formula evaluation with
 * Qt Test. Slots ending in _data fill a table, and the slot of the same name runs once for each
 * row. The larger cases follow the whole path: sample two graphs at kSampleStep, scan them with
 * tolerance 0.002, merge the runs into points and round those for the list. Expected counts depend
 * on arguments accumulated by addition, so a change to the step, the tolerance or the way
 * arguments are formed shifts them.
 */
#include "graph_common/FormulaSampling.h"
#include "graph_common/Intersections.h"
#include "graph_common/PlotTransform.h"
#include "graph_common/Sampling.h"

#include <QtTest>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using namespace graph_common;

namespace {
// Indices run 1, 2, 3 … without a gap, so the result is a single run until a caller changes an
// index. With midY = 2x, sums and means of y must come out as twice those of x.
std::vector<NearSample> nearAt(std::initializer_list<double> xs) {
    std::vector<NearSample> near;
    int i = 0;
    for (double x : xs)
        near.push_back({++i, x, 2 * x});
    return near;
}
} // namespace

class GraphCommonTests : public QObject {
    Q_OBJECT
private slots:
    void sampleCounts_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("count");
        QTest::newRow("-5 … 5") << -5.0 << 5.0 << 10000;
        QTest::newRow("0 … 1") << 0.0 << 1.0 << 1000;
        // One more than the 9600 steps of the interval: the accumulated argument is still just
        // below 4.8 after 9600 additions and is counted as well.
        QTest::newRow("-4.8 … 4.8") << -4.8 << 4.8 << 9601;
        QTest::newRow("start = end") << 2.0 << 2.0 << 0;
        QTest::newRow("start > end") << 3.0 << -3.0 << 0;
    }
    void sampleCounts() {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, count);
        // Counting, visiting and sampling each walk the interval, and they must agree on every
        // row.
        QCOMPARE(countArguments(start, end), count);
        QCOMPARE(forEachArgument(start, end, kSampleStep, [](int, double) {}), count);
        QCOMPARE(sampleFunction([](double x) { return x; }, start, end).count(), count);
    }

    void argumentsAccumulateByAddition() {
        double expected = -5;
        double last = 0;
        forEachArgument(-5, 5, kSampleStep, [&](int i, double x) {
            QCOMPARE(x, expected); // exact: the same additions, never start + i * step
            expected += kSampleStep;
            last = x;
            Q_UNUSED(i);
        });
        // The last of the 10000 arguments lies near 4.999, one step before the excluded end.
        QVERIFY(last < 5 && last > 4.998);
        QVERIFY(last != 4.999); // carries the residue of 9999 additions
    }

    // The cap is 20000. For -5 … 14.9995 the span is 19999.5 steps, and the two spare ones push
    // the estimate over the cap, so the exact count has to decide and finds that it fits. At 1e17
    // adding 0.001 changes nothing, and with a zero step x stays put as well; both are refused
    // because counting stops at cap + 1.
    void capRefusesWideIntervalsBeforeEvaluating_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("refused");
        QTest::newRow("-5 … 14.9 fits") << -5.0 << 14.9 << kSampleStep << false;
        QTest::newRow("-5 … 15 is 20001 samples") << -5.0 << 15.0 << kSampleStep << true;
        QTest::newRow("-5 … 14.998 fits") << -5.0 << 14.998 << kSampleStep << false;
        QTest::newRow("-5 … 14.9995 is 20000 samples") << -5.0 << 14.9995 << kSampleStep << false;
        QTest::newRow("-1e9 … 1e9") << -1e9 << 1e9 << kSampleStep << true;
        QTest::newRow("step that cannot advance") << 1e17 << 2e17 << kSampleStep << true;
        QTest::newRow("zero step") << 0.0 << 1.0 << 0.0 << true;
    }
    // The bound that spares the exact count never falls below it.
    void boundCoversTheExactCount() {
        // Includes an empty and a reversed interval, whose bound is 0, and one at -1e6, where the
        // drift estimate of about 9e-6 is still below a quarter step, 0.00025.
        for (const auto& [start, end] :
             std::vector<std::pair<double, double>>{{-5, 5},
                                                    {-5, 14.998},
                                                    {-0.0005, 0.0005},
                                                    {0.1, 0.1},
                                                    {3, -3},
                                                    {-4.9999, 4.9999},
                                                    {9999.9, 10009.9},
                                                    {-1e6, -1e6 + 19.99}}) {
            const auto bound = argumentsBoundWithin(start, end, kSampleStep, kMaxSamples);
            QVERIFY2(bound, qPrintable(QString("%1 … %2").arg(start).arg(end)));
            QVERIFY(*bound >= countArguments(start, end));
        }
        // Only about 1000 steps, but near 1e12 the drift estimate is about 8.9, far above a
        // quarter step, so no bound may be given.
        QVERIFY(!argumentsBoundWithin(1e12, 1e12 + 1, kSampleStep, kMaxSamples));
    }
    void capRefusesWideIntervalsBeforeEvaluating() {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, step);
        QFETCH(bool, refused);
        QCOMPARE(exceedsSampleCap(start, end, step), refused);
        // Counts evaluations: a refused interval must leave it at 0, an accepted one must evaluate
        // f exactly once per sample.
        int calls = 0;
        auto f = [&](double) { return ++calls; };
        if (refused) {
            QVERIFY_THROWS_EXCEPTION(SampleCapExceeded, sampleFunction(f, start, end, step));
            QCOMPARE(calls, 0);
        } else {
            const int count = sampleFunction(f, start, end, step).count();
            QCOMPARE(count, calls);
        }
    }

    // The origin is (820, 386): round(500 / 2) plus 570 and 136. In x the extra pixel is added
    // before rounding, in y after it. For 0.01 that gives x = round(820.5) = 820 and round(821.5)
    // = 822, two pixels apart, while y goes from 386 to 387. For x = 0.03 both 821.5 and 822.5
    // round to 822, so the extra pixel vanishes.
    void plotTransform_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QPoint>("rightBelow");
        QTest::newRow("origin") << 0.0 << 0.0 << QPoint(820, 386) << QPoint(821, 387);
        QTest::newRow("one unit") << 1.0 << 1.0 << QPoint(870, 336) << QPoint(871, 337);
        QTest::newRow("half pixel to even") << 0.01 << 0.01 << QPoint(820, 386) << QPoint(822, 387);
        QTest::newRow("1.5 pixel to even") << 0.03 << -0.03 << QPoint(822, 388) << QPoint(822, 389);
        QTest::newRow("-5, -5") << -5.0 << -5.0 << QPoint(570, 636) << QPoint(571, 637);
    }
    void plotTransform() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QPoint, pixel);
        QFETCH(QPoint, rightBelow);
        const PlotTransform t = centredOn(570, 136, 500, 500);
        QCOMPARE(QPoint(t.pixelX(x), t.pixelY(y)), pixel);
        QCOMPARE(QPoint(t.pixelX(x, 1), t.pixelY(y, 1)), rightBelow);
    }

    void plotTransformRoundingOrderAndFarValues() {
        const PlotTransform t{820, 386};
        // 50·0.01 + 820 = 820.5 rounds to 820; 386 − 50·0.01 = 385.5 rounds to 386.
        QCOMPARE(t.pixelYWhole(0.01), 386);
        // 386 − 1.5 = 384.5 goes to the even 384. The next check rounds 1.5 to 2 before adding
        // 820.
        QCOMPARE(t.pixelYWhole(0.03), 384);
        QCOMPARE(t.pixelXApart(0.03), 822);
        // 1/x near 0: far off the window, clipped later rather than failing now.
        QVERIFY(t.pixelY(2.5e14) < -1000000);
        // roundPixel clamps to 2^24 either way, so the result still fits an int. NaN cannot be
        // clamped and raises an error instead.
        QVERIFY(t.pixelX(-1e300) < -1000000);
        QVERIFY_THROWS_EXCEPTION(runtime::InvalidFloatOperation, t.pixelX(std::nan("")));
    }

    // The differences are 0.002, 0.0015, 0 and 0.001. Sample 1 sits exactly on the tolerance and
    // drops out, so the first hit carries index 2, counted from 1. With tolerance 0 even the equal
    // values of sample 3 are not near, because 0 < 0 is false.
    void scanIsStrict() {
        const std::vector<double> x{1, 2, 3, 4};
        const std::vector<double> f1{0.0, 0.0015, 0.25, -0.001};
        const std::vector<double> f2{0.002, 0.0, 0.25, 0.0};
        const auto near = scanNearSamples(x, f1, f2, 0.002);
        QCOMPARE(near.size(), std::size_t(3)); // 0.002 apart is not near
        QCOMPARE(near[0].index, 2);
        QCOMPARE(near[0].midY, 0.00075);
        QCOMPARE(near[1].x, 3.0);
        QCOMPARE(near[2].midY, -0.0005);
        QVERIFY(scanNearSamples(x, f1, f2, 0).size() == 0); // nothing is nearer than 0
    }

    // Only gaps in the sample numbers split runs: in 7, 8, 10, 11, 12 the missing 9 gives sizes 2
    // and 3. No input gives no runs, not one run of size 0.
    void runsOfConsecutiveSamples_data() {
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("none") << QList<int>{} << QList<int>{};
        QTest::newRow("one run from the first sample") << QList<int>{1, 2, 3} << QList<int>{3};
        QTest::newRow("a sample that is not near ends a run")
            << QList<int>{7, 8, 10, 11, 12} << QList<int>{2, 3};
        QTest::newRow("single samples") << QList<int>{4, 6, 8} << QList<int>{1, 1, 1};
    }
    void runsOfConsecutiveSamples() {
        QFETCH(QList<int>, indices);
        QFETCH(QList<int>, sizes);
        std::vector<NearSample> near;
        // Arguments on both sides of a half: whole numbers play no part.
        for (int i : indices)
            near.push_back({i, 0.4995 + 0.001 * i, 0});
        const std::vector<int> got = runSizes(near);
        QCOMPARE(QList<int>(got.begin(), got.end()), sizes);
    }

    // The merged search on sampled formulas: one listed point per place where the graphs meet.
    void pointsWhereGraphsMeet_data() {
        // xs lists the expected arguments in ascending order, since the test compares them with
        // the points by position. An empty list means that no point may be found.
        QTest::addColumn<QString>("f1");
        QTest::addColumn<QString>("f2");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QList<double>>("xs");
        QTest::newRow("x^2 = 0.01: roots either side of 0")
            << "x^2"
            << "0.01" << -5.0 << 5.0 << QList<double>{-0.1, 0.1};
        QTest::newRow("x = 2.5: one root across the half")
            << "x"
            << "2.5" << -5.0 << 5.0 << QList<double>{2.5};
        QTest::newRow("three roots within one unit")
            << "5*(x-0.6)*(x-1)*(x-1.4)"
            << "0" << -5.0 << 5.0 << QList<double>{0.6, 1, 1.4};
        QTest::newRow("roots 0.2 apart") << "10*(x-0.3)*(x-0.5)"
                                         << "0" << -5.0 << 5.0 << QList<double>{0.3, 0.5};
        // The graphs touch without a sign change, so the point comes from near samples alone:
        // those with |x| below about 0.0447 form one run centred on 0.
        QTest::newRow("tangent x^2 = 0") << "x^2"
                                         << "0" << -5.0 << 5.0 << QList<double>{0};
        // Here the run can extend only to the right of the root, so its mean lies slightly above 1
        // before rounding for the list.
        QTest::newRow("root on the first sample") << "x-1"
                                                  << "0" << 1.0 << 2.0 << QList<double>{1};
        // The end lies half a step past 0, so the argument near 0 is the last one taken.
        QTest::newRow("root on the last sample") << "x"
                                                 << "0" << -1.0 << 0.0005 << QList<double>{0};
        QTest::newRow("sin(x) over -5 … 5")
            << "sin(x)"
            << "0" << -5.0 << 5.0 << QList<double>{-std::numbers::pi, 0, std::numbers::pi};
        QTest::newRow("no near samples") << "x"
                                         << "x+1" << -5.0 << 5.0 << QList<double>{};
        QTest::newRow("sin(x) = x/2")
            << "sin(x)"
            << "x/2" << -5.0 << 5.0 << QList<double>{-1.895494267, 0, 1.895494267};
        // Crossings too steep for a sample to fall within the tolerance.
        QList<double> sineRoots;
        // k stops at 15 because 15π/10 ≈ 4.71 lies inside 4.8 and 16π/10 ≈ 5.03 does not. At a
        // root the slope is 10, so the near band is about 0.0004 wide, less than one step, and
        // many roots fall between samples.
        for (int k = -15; k <= 15; ++k)
            sineRoots << k * std::numbers::pi / 10;
        QTest::newRow("sin(10x): 31 roots") << "sin(10*x)"
                                            << "0" << -4.8 << 4.8 << sineRoots;
        // tan(x) has poles at ±π/2 and ±3π/2 inside this interval, the outer ones only about 0.22
        // from the outer roots. Around 0 the difference grows like x³/3, which makes a long near
        // run there.
        QTest::newRow("tan(x) = x")
            << "tan(x)"
            << "x" << -5.0 << 5.0 << QList<double>{-4.493409458, 0, 4.493409458};
        // The slope at the root is about 476, so consecutive samples differ by nearly 0.5, and a
        // hit within 0.002 would be luck.
        QTest::newRow("steep cubic") << "100*(x^3-2)"
                                     << "0" << -5.0 << 5.0 << QList<double>{std::cbrt(2.0)};
        QTest::newRow("steep exponential")
            << "exp(5*x)"
            << "100" << -5.0 << 5.0 << QList<double>{std::log(100.0) / 5};
        // The values around the root are -1, 0 and 1. The zero is a near sample, and the sign
        // change around it must not add a second point.
        QTest::newRow("steep line through a sample")
            << "1000*x"
            << "0" << -0.002 << 1.0 << QList<double>{0}; // the third sample is exactly 0
        // Only the samples at about -0.001, 0 and 0.001 are near, and they merge into one point.
        QTest::newRow("steep tangent") << "1000*x^2"
                                       << "0" << -5.0 << 5.0 << QList<double>{0};
        // Poles: the sign changes there, but the values grow towards it.
        QTest::newRow("1/x has no root") << "1/x"
                                         << "0" << -5.0 << 5.0 << QList<double>{};
        // Both pole rows rely on the residue of the additions: an argument hitting the pole
        // exactly would raise a division error, as sampleCompiledFormula shows, instead of
        // yielding a large value.
        QTest::newRow("1/(x-1) has no root") << "1/(x-1)"
                                             << "0" << -5.0 << 5.0 << QList<double>{};
        QTest::newRow("tan(x): roots, no poles")
            << "tan(x)"
            << "0" << -5.0 << 5.0 << QList<double>{-std::numbers::pi, 0, std::numbers::pi};
    }
    void pointsWhereGraphsMeet() {
        QFETCH(QString, f1);
        QFETCH(QString, f2);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QList<double>, xs);
        // One parser for each formula, as each holds its own expression and its own x.
        expr_parser::TParser p1, p2;
        p1.SetExpression(f1.toStdString());
        p2.SetExpression(f2.toStdString());
        const Samples s1 = sampleFormula(p1, start, end);
        const Samples s2 = sampleFormula(p2, start, end);
        // s1.x serves both graphs: start, end and step are the same, so both samplings went
        // through identical arguments.
        const auto points = mergeNearSamples(scanCrossings(s1.x, s1.y, s2.y, 0.002));
        // Checked before the loop, which indexes xs by point number.
        QCOMPARE(points.size(), std::size_t(xs.size()));
        for (std::size_t g = 0; g < points.size(); ++g) {
            const ListedPoint listed = roundForList(points[g], kSampleStep, 0.002);
            QVERIFY2(std::fabs(listed.x - xs[static_cast<qsizetype>(g)]) < 0.001,
                     qPrintable(QString::number(listed.x, 'g', 15)));
            // Where the graphs meet they are near: the point lies on both graphs.
            p1.AssignVariable("x", listed.x);
            p2.AssignVariable("x", listed.x);
            // On steep graphs this is far stricter than the check on x: at a slope of 476 an
            // argument off by 0.001 would move the value by almost 0.5.
            QVERIFY(std::fabs(p1.Value() - p2.Value()) < 0.002);
            QVERIFY(std::fabs(listed.y - p1.Value()) < 0.002);
        }
    }

    // A crossing between two samples is one point of one sample, placed on the straight line
    // between them, even right after a near run.
    void crossingBetweenSamples() {
        // The differences are 0.001, 5, 3, -3, -5 and -7. Sample 1 is near; the sign changes
        // between samples 3 and 4, where the size shrinks from 5 to 3 beforehand and grows again
        // afterwards, unlike at a pole. From 3 to -3 the zero lies halfway, at x = 3.5, and midY
        // is halfway between 2 and -1, which is 0.5.
        const std::vector<double> x{1, 2, 3, 4, 5, 6};
        const std::vector<double> f1{0.001, 5.5, 3.5, -2.5, -4.5, -6.5};
        const std::vector<double> f2{0, 0.5, 0.5, 0.5, 0.5, 0.5};
        const auto found = scanCrossings(x, f1, f2, 0.002);
        QCOMPARE(found.size(), std::size_t(2));
        QVERIFY(!found[0].between);
        QVERIFY(found[1].between);
        QCOMPARE(found[1].x, 3.5);
        QCOMPARE(found[1].midY, 0.5);
        const auto points = mergeNearSamples(found);
        QCOMPARE(points.size(), std::size_t(2));
        QCOMPARE(points[1].size, 1);
        QCOMPARE(points[1].meanX, 3.5);
        // The plain scan reports only sample 1; the crossing comes from scanCrossings alone.
        QCOMPARE(scanNearSamples(x, f1, f2, 0.002).size(), std::size_t(1));
    }

    void coincidingGraphs_data() {
        QTest::addColumn<QList<double>>("f1");
        QTest::addColumn<QList<double>>("f2");
        QTest::addColumn<bool>("coincide");
        QTest::newRow("every sample near")
            << QList<double>{1, 2, 3} << QList<double>{1.001, 2, 3} << true;
        QTest::newRow("one sample apart")
            << QList<double>{1, 2, 3} << QList<double>{1, 2.5, 3} << false;
        // "Every sample near" would hold trivially for no samples, yet empty graphs must not count
        // as coinciding.
        QTest::newRow("no samples") << QList<double>{} << QList<double>{} << false;
    }
    void coincidingGraphs() {
        QFETCH(QList<double>, f1);
        QFETCH(QList<double>, f2);
        QFETCH(bool, coincide);
        QCOMPARE(everySampleNear(f1, f2, 0.002), coincide);
    }

    void pointsHoldSumsAndMeans() {
        auto near = nearAt({-2.0, -1.75, 3.0});
        // The indices are now 1, 2 and 5, so the merge gives {-2, -1.75} and {3}. The first has
        // sumX -3.75 and meanX -1.875, and its sumY is twice sumX.
        near[2].index = 5; // samples 3 and 4 are not near
        const auto merged = mergeNearSamples(near);
        QCOMPARE(merged.size(), std::size_t(2));
        QCOMPARE(merged[0].size, 2);
        QCOMPARE(merged[0].sumX, -3.75);
        QCOMPARE(merged[0].sumY, -7.5);
        QCOMPARE(merged[0].meanX, -1.875);
        QCOMPARE(merged[1].meanY, 6.0);
        // Here the sample numbers do not matter: the neighbours 1 and 2 stay separate points.
        const auto single = pointPerSample(near);
        QCOMPARE(single.size(), std::size_t(3));
        QCOMPARE(single[1].size, 1);
        QCOMPARE(single[1].meanX, -1.75);
    }

    // sin(x) = x/2 over −5 … 5 with 0.002: 17 near samples in three points.
    void sineAgainstHalfLine() {
        const Samples s1 = sampleFunction([](double x) { return std::sin(x); }, -5, 5);
        const Samples s2 = sampleFunction([](double x) { return x / 2; }, -5, 5);
        const auto near = scanNearSamples(s1.x, s1.y, s2.y, 0.002);
        // Near 0 the difference is about x/2, so the nine samples from -0.004 to 0.004 are near.
        // At the outer roots the slope is about -0.82, which leaves four samples: 1.894 to 1.897
        // on the right, with mean 1.8955.
        QCOMPARE(near.size(), std::size_t(17));
        const auto points = mergeNearSamples(near);
        QCOMPARE(points.size(), std::size_t(3));
        QCOMPARE(points[0].size, 4);
        QCOMPARE(points[1].size, 9);
        QCOMPARE(points[2].size, 4);
        QVERIFY(std::fabs(points[0].meanX + 1.8955) < 1e-9);
        const ListedPoint middle = roundForList(points[1], kSampleStep, 0.002);
        // The mean carries only a tiny residue and snaps to 0. The right point, at about 1.8955,
        // is too far from 2 to snap and must come back unchanged.
        QCOMPARE(middle.x, 0.0);
        QCOMPARE(middle.y, 0.0);
        const ListedPoint right = roundForList(points[2], kSampleStep, 0.002);
        QCOMPARE(right.x, points[2].meanX);
    }

    // x^2 = 0.01: two runs of near samples, two points listed with y just below 0.01; listed
    // one by one, every near sample is a point.
    void squareAgainstConstantHasTwoPoints() {
        const Samples s1 = sampleFunction([](double x) { return x * x; }, -5, 5);
        const Samples s2 = sampleFunction([](double) { return 0.01; }, -5, 5);
        const auto near = scanNearSamples(s1.x, s1.y, s2.y, 0.002);
        // Near means x² between 0.008 and 0.012, so |x| runs from 0.090 to 0.109: 20 samples on
        // each side of 0.
        QCOMPARE(near.size(), std::size_t(40));
        const auto points = mergeNearSamples(near);
        QCOMPARE(points.size(), std::size_t(2));
        QCOMPARE(points[0].size + points[1].size, 40);
        for (const IntersectionPoint& point : points) {
            const ListedPoint p = roundForList(point, kSampleStep, 0.002);
            // The mean of x² over a run is about 0.00993; averaged with 0.01 it gives about
            // 0.00997. That is more than 0.002 away from 0, so y is not snapped.
            QVERIFY(p.y < 0.01 && p.y > 0.0099);
        }
        QCOMPARE(pointPerSample(near).size(), std::size_t(40));
    }

    void sampleCompiledFormula() {
        expr_parser::TParser p;
        p.SetExpression("x^2");
        const Samples s = sampleFormula(p, 0, 0.005);
        QCOMPARE(s.count(), 5);
        // Index 2 is the third sample, reached by two additions from 0.
        QCOMPARE(s.x[2], 0.001 + 0.001);
        QCOMPARE(s.y[2], s.x[2] * s.x[2]);
        // From -0.001 the second argument is exactly 0: the evaluation error propagates.
        p.SetExpression("1/x");
        QVERIFY_THROWS_EXCEPTION(runtime::FloatDivideByZero, sampleFormula(p, -0.001, 1));
        // 100 units are about 100000 steps, five times the cap.
        QVERIFY_THROWS_EXCEPTION(SampleCapExceeded, sampleFormula(p, -50, 50));
    }

    // The cell found once is the parser's own x: reads by name see what it writes, a formula
    // compiled later reads it, and finding it keeps the value x had.
    void formulaOfXWritesTheParsersX() {
        expr_parser::TParser p;
        // Assigned as "X" and read as "x": the parser's variable names ignore case.
        p.AssignVariable("X", 3);
        FormulaOfX f(p);
        QCOMPARE(p.VariableValue("x"), 3.0);
        p.SetExpression("x*10+1");
        double back = 0;
        // at returns the formula's value, 2 · 10 + 1, and hands back through its second argument
        // the x that the parser holds afterwards.
        QCOMPARE(f.at(2, back), 21.0);
        QCOMPARE(back, 2.0);
        QCOMPARE(p.VariableValue("x"), 2.0);
        f.assign(-1);
        // The parser evaluates with the x written by assign: -1 · 10 + 1.
        QCOMPARE(p.Value(), -9.0);
    }

    void snapping_data() {
        // The comparison is strict, so 0.999, a full 0.001 away from 1, stays. For 2.5 the nearest
        // whole number is the even 2, and its distance 0.5 is below 0.6. Doubles near 1e20 are
        // 16384 apart, so the added 0.5 is lost before the call, and the row shows that such
        // values come through without a range error.
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("within");
        QTest::addColumn<double>("listed");
        QTest::newRow("just off zero") << 4.1e-15 << 0.001 << 0.0;
        QTest::newRow("0.999 is not within 0.001 of 1") << 0.999 << 0.001 << 0.999;
        QTest::newRow("-1.9995") << -1.9995 << 0.001 << -2.0;
        QTest::newRow("half goes to even") << 2.5 << 0.6 << 2.0;
        QTest::newRow("within 0 snaps nothing") << 3.0000001 << 0.0 << 3.0000001;
        QTest::newRow("huge value") << 1e20 + 0.5 << 0.002 << 1e20;
    }
    void snapping() {
        QFETCH(double, v);
        QFETCH(double, within);
        QFETCH(double, listed);
        QCOMPARE(snapToWhole(v, within), listed);
    }
};

// Supplies main with a core application only, so no display is needed. The .moc include has to
// follow the class, because its Q_OBJECT code is generated from this source file.
QTEST_GUILESS_MAIN(GraphCommonTests)
#include "GraphCommonTests.moc"
