// The figure area program's computations: sampling, pixels, crossings, limits, hatching
// colours, Monte Carlo, area by filling and the hand-drawn figure.
#include "figure_area/logic/Crossings.h"
#include "figure_area/logic/DrawnFigure.h"
#include "figure_area/logic/FillArea.h"
#include "figure_area/logic/Hatching.h"
#include "figure_area/logic/MonteCarlo.h"
#include "figure_area/logic/Sampling.h"
#include "runtime/Exception.h"
#include "runtime/NumberText.h"
#include "runtime/Random.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using namespace figure_area;

namespace {

// Maps a table row's text to a callable, because the rows hold strings. An unknown name gives an
// empty Function, which throws std::bad_function_call when it is evaluated.
Function byName(const QString& name) {
    if (name == "x") return [](double x) { return x; };
    if (name == "x*x") return [](double x) { return x * x; };
    if (name == "sin") return [](double x) { return std::sin(x); };
    if (name == "cos") return [](double x) { return std::cos(x); };
    if (name == "2") return [](double) { return 2.0; };
    if (name == "0") return [](double) { return 0.0; };
    if (name == "-x") return [](double x) { return -x; };
    if (name == "0.01") return [](double) { return 0.01; };
    if (name == "0.5") return [](double) { return 0.5; };
    if (name == "sin(10x)") return [](double x) { return std::sin(10 * x); };
    if (name == "(x)") return [](double x) { return (x); };
    return {};
}

// Runs both passes with the same range and step. The visitor does nothing, but the plotting pass
// is still needed: it is what fills the pixel arrays that fillColumns reads.
GraphSamples sampled(const QString& f1, const QString& f2, double start, double end) {
    GraphSamples s;
    sampleGraphs(s, start, end, kSampleStep, plainEvaluator(byName(f1)),
                 plainEvaluator(byName(f2)));
    plotGraphs(s, start, end, kSampleStep, kPlotOrigin, [](int, int, int, int) {});
    return s;
}

QStringList toList(const std::vector<std::string>& lines) {
    QStringList out;
    for (const auto& l : lines)
        out << QString::fromStdString(l);
    return out;
}

// A loop drawn over the top from left to right and back along the bottom.
Stroke rectangleLoop(int left, int top, int width, int height, int step) {
    Stroke s;
    for (int x = left; x <= left + width; x += step)
        s.add(x, top);
    // The turning column is recorded twice, once on top and once at the bottom, so both runs hold
    // the same number of points and the stroke splits exactly at the turn.
    for (int x = left + width; x >= left; x -= step)
        s.add(x, top + height);
    return s;
}

} // namespace

// Each _data slot fills a table, and the slot of the same name runs once per row. The tests that
// throw random points fix the seed first, so their tolerances meet the same points on every run.
class LogicTests : public QObject {
    Q_OBJECT
private slots:
    void sampleCounts_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("count");
        // The end is excluded: 10 units in steps of 0.001 give 10000 arguments, and the drift of
        // the repeated addition must not let in one more.
        QTest::newRow("full range") << -5.0 << 5.0 << 10000;
        QTest::newRow("0 to 1") << 0.0 << 1.0 << 1000;
        QTest::newRow("start above end") << 2.0 << 1.0 << 0;
        QTest::newRow("equal ends") << 1.0 << 1.0 << 0;
    }
    void sampleCounts() {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, count);
        const GraphSamples s = sampled("x", "x*x", start, end);
        QCOMPARE(s.count, count);
        // Place 0 of the arrays is unused, so an empty run has no first or last sample to look at.
        if (count == 0) return;
        QCOMPARE(s.x1[1], start);
        // The last argument lies about one step below the end; the extra half step leaves room for
        // drift.
        QVERIFY(s.x1[count] < end && s.x1[count] > end - 0.0015);
        // Accumulated sums drift from exact thousandths; they are not start + i·step.
        QCOMPARE(s.f2[count], s.x1[count] * s.x1[count]);
    }

    // Sample n stands for start + (n − 1) · step, so 10000 is −5 + 9.999 = 4.999 and 5001 is the
    // one beside 0.
    void sampleFullRangeDrifts() {
        const GraphSamples s = sampled("x", "0", -5, 5);
        QVERIFY(std::fabs(s.x1[10000] - 4.999) < 1e-9);
        QVERIFY(s.x1[5001] != 0.0); // the sums pass 0 only near it
        QVERIFY(std::fabs(s.x1[5001]) < 1e-12);
    }

    void evaluationErrorKeepsEarlierSamples() {
        GraphSamples s;
        auto failing = [](double x) -> Evaluation {
            // The threshold lies midway between the fourth argument, 0.004, and the fifth, 0.005,
            // so rounding in the sums cannot change which one fails.
            if (x >= 0.0045) throw runtime::FloatDivideByZero();
            return {1 / x, x};
        };
        QVERIFY_THROWS_EXCEPTION(runtime::FloatDivideByZero,
                                 sampleGraphs(s, 0.001, 1, kSampleStep, failing, failing));
        // The exception passes through sampleGraphs, and the four samples finished before it stay
        // counted.
        QCOMPARE(s.count, 4);
    }

    void plotPixels_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        QTest::newRow("origin") << 0.0 << 0.0 << 830 << 252;
        QTest::newRow("1, 1") << 1.0 << 1.0 << 880 << 202;
        // At 50 pixels per unit, 830 − 250 = 580 and 252 − 250 = 2; rows grow downwards, so a
        // larger y gives a smaller row.
        QTest::newRow("-5, 5") << -5.0 << 5.0 << 580 << 2;
        // The exact places are 830.5 and 253.5. Both halves go to the even neighbour, down to 830
        // but up to 254, which rounding halves in one fixed direction would miss.
        QTest::newRow("half pixel to even") << 0.01 << -0.03 << 830 << 254;
    }
    void plotPixels() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, px);
        QFETCH(int, py);
        QCOMPARE(kPlotOrigin.pixelX(x), px);
        QCOMPARE(kPlotOrigin.pixelY(y), py);
        QCOMPARE(kPlotOrigin.pixelYWhole(y), py);
    }

    void hugeValuesStillPlot() {
        // 1/x next to 0 gives values far beyond the window: clipped, not an error.
        QVERIFY(kPlotOrigin.pixelY(1e15) < -1000000);
        // Only the direction and a size beyond a million are asked for, so the test does not
        // depend on the exact clipping limit.
        QVERIFY(kPlotOrigin.pixelYWhole(-1e300) > 1000000);
        // A NaN has no side to be clipped to, so it has to surface as the platform's error and not
        // as some pixel.
        QVERIFY_THROWS_EXCEPTION(runtime::InvalidFloatOperation, kPlotOrigin.pixelY(std::nan("")));
    }

    void crossings_data() {
        QTest::addColumn<QString>("f1");
        QTest::addColumn<QString>("f2");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        // A row's entry that starts with "x(" is compared as the whole text; a bare number is
        // compared by value, within 0.001.
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("x and x*x") << "x"
                                   << "x*x" << -2.0 << 2.0 << QStringList{"x(1)=0", "x(2)=1"};
        QTest::newRow("sin and cos, 0 to 5")
            << "sin"
            << "cos" << 0.0 << 5.0 << QStringList{"0,785", "3,927"};
        // The sine and cosine meet at π/4 + kπ. Between −5 and 5 these are −2.356, 0.785 and
        // 3.927; the next ones, about ±5.498, lie outside.
        QTest::newRow("sin and cos, -5 to 5")
            << "sin"
            << "cos" << -5.0 << 5.0 << QStringList{"-2,356", "0,785", "3,927"};
        QTest::newRow("no crossing") << "2"
                                     << "0" << -5.0 << 5.0 << QStringList{};
        QTest::newRow("x and -x") << "x"
                                  << "-x" << -1.0 << 1.0 << QStringList{"x(1)=0"};
        QTest::newRow("x*x and 0.01: two crossings near 0")
            << "x*x"
            << "0.01" << -5.0 << 5.0 << QStringList{"-0,0988", "0,0988"};
        QTest::newRow("x and 0.5: one crossing across the half")
            << "x"
            << "0.5" << -5.0 << 5.0 << QStringList{"0,5"};
        // The zeros are at kπ/10. Starting at 0.1 leaves out the one at 0, and the fourth, 1.257,
        // is past the end.
        QTest::newRow("sin(10x) and 0: every steep crossing")
            << "sin(10x)"
            << "0" << 0.1 << 1.0 << QStringList{"0,314159", "0,628319", "0,942478"};
    }
    void crossings() {
        QFETCH(QString, f1);
        QFETCH(QString, f2);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QStringList, lines);
        const QStringList got =
            toList(crossingLines(findCrossings(sampled(f1, f2, start, end), false)));
        // A failed comparison leaves the test here, so the loop below cannot index past the end of
        // a shorter result.
        QCOMPARE(got.size(), lines.size());
        for (int g = 0; g < lines.size(); ++g) {
            const QString prefix = QString("x(%1)=").arg(g + 1);
            QVERIFY2(got[g].startsWith(prefix), qPrintable(got[g]));
            if (lines[g].startsWith("x("))
                QCOMPARE(got[g], lines[g]);
            else // printed with its full digits
                QVERIFY2(std::fabs(runtime::StrToFloat(got[g].mid(prefix.size()).toStdString()) -
                                   runtime::StrToFloat(lines[g].toStdString())) < 0.001,
                         qPrintable(got[g]));
        }
    }

    void sameTextShowsTheSharedGraph() {
        const Crossings c = findCrossings(sampled("sin", "sin", 0, 1), true);
        QVERIFY(c.coincide);
        QVERIFY(c.points.empty());
        QCOMPARE(toList(crossingLines(c)), QStringList{kCoincideLine});
        // Being told that the texts are equal is not enough: without samples there is no shared
        // graph to report.
        QVERIFY(!findCrossings(GraphSamples{}, true).coincide);
        // Written differently, the same graph: no single crossing at mid-range.
        const Crossings written = findCrossings(sampled("x", "(x)", -5, 5), false);
        QVERIFY(written.coincide);
        QVERIFY(written.points.empty());
        QCOMPARE(toList(crossingLines(written)), QStringList{kCoincideLine});
    }

    void markerAndIndices() {
        // The left edge goes in as (10 · 875 − 8250) ÷ 500 = 1; in the same way 576 gives −2490 ÷
        // 500 = −4.98.
        QCOMPARE(markerValue(875), 1.0);
        QCOMPARE(markerValue(825), 0.0);
        QCOMPARE(markerValue(576), -4.98);
        QCOMPARE(sampleIndex(0, -5, kSampleStep), 5000);
        QCOMPARE(sampleIndex(1, -5, kSampleStep), 6000);
        QCOMPARE(sampleIndex(2, 1, kSampleStep), 1000);
        QCOMPARE(sampleIndex(3, 1, kSampleStep), 2000);
        // The index counts steps from the start, so the start itself gives 0 although the samples
        // begin at 1. storedRange lifts such an index to 1.
        QCOMPARE(sampleIndex(-5, -5, kSampleStep), 0);
    }

    void storedRanges_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("wantFirst");
        QTest::addColumn<int>("wantLast");
        QTest::newRow("inside") << 5000 << 6000 << 10000 << 5000 << 6000;
        QTest::newRow("below the first sample") << -300 << 20 << 10000 << 1 << 20;
        QTest::newRow("past the last sample") << 9000 << 11000 << 10000 << 9000 << 10000;
        // Each end is clipped on its own: the first stays 5 and the last becomes 0. The range then
        // runs backwards, which is how emptiness is told, and a loop over it does nothing.
        QTest::newRow("no samples") << 5 << 9 << 0 << 5 << 0;
    }
    void storedRanges() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, count);
        QFETCH(int, wantFirst);
        QFETCH(int, wantLast);
        const IndexRange r = storedRange(first, last, count);
        QCOMPARE(r.first, wantFirst);
        QCOMPARE(r.last, wantLast);
        QCOMPARE(r.empty(), wantLast < wantFirst);
    }

    void partsBetweenCrossings() {
        const std::vector<double> sinCos{-2.356, 0.785, 3.927};
        // Only 0.785 lies between −2 and 3, so there is one cut. The indices are the distances
        // from −5 in thousandths: 3000, 5785 and 8000, with 5785 in both parts.
        auto parts = partRanges(sinCos, -2, 3, -5, kSampleStep);
        QCOMPARE(parts.size(), std::size_t(2));
        QCOMPARE(parts[0].first, 3000);
        QCOMPARE(parts[0].last, 5785);
        QCOMPARE(parts[1].first, 5785);
        QCOMPARE(parts[1].last, 8000);
        // A crossing on a limit counts as between them.
        parts = partRanges(sinCos, 0.785, 3, -5, kSampleStep);
        QCOMPARE(parts.size(), std::size_t(2));
        // The left limit and the crossing have the same index, so the first part shrinks to a
        // single sample at most.
        QVERIFY(parts[0].empty() || parts[0].first == parts[0].last);
        // No crossing between the limits: the whole figure in one part.
        for (const auto& crossings : {sinCos, std::vector<double>{}}) {
            // The list with three crossings and the empty one must give the same answer, because
            // none of the three lies between 1 and 3.
            parts = partRanges(crossings, 1, 3, -5, kSampleStep);
            QCOMPARE(parts.size(), std::size_t(1));
            QCOMPARE(parts[0].first, 6000);
            QCOMPARE(parts[0].last, 8000);
        }
    }

    void hatchColours() {
        // Limits of zero or below, which a figure at or left of the start can produce, must give 0
        // and not an error.
        QCOMPARE(hatchColour(0, -4, 0), (Rgb{0, 0, 0}));
        runtime::Random::fixSeed(7);
        const Rgb c = hatchColour(5000, 6000, 1000);
        // The same seed replays the same sequence, so drawing by hand in the order blue, green,
        // red checks the order of the draws as well as their limits.
        runtime::Random::fixSeed(7);
        const int blue = runtime::Random::below(1000) % 256;
        const int green = runtime::Random::below(6000) % 256;
        const int red = runtime::Random::below(5000) % 256;
        QCOMPARE(c, (Rgb{red, green, blue}));
        for (int i = 0; i < 200; ++i) {
            const Rgb r = rectangleColumnColour();
            QVERIFY(r.red < 120 && r.green < 200 && r.blue < 130);
        }
    }

    void freshStoresReadZero() {
        // Blocks of the stores' sizes written and freed first, so fresh stores may reuse them.
        for (const std::size_t n : {kMaxSamples + 1, kStrokeCapacity + 1, kCurveCapacity + 1}) {
            // The unnamed vector dies at the end of its statement, which hands its non-zero memory
            // back before the stores below are made.
            std::vector<double>(n, 1.5);
            std::vector<int>(n, 7);
        }
        // The size is checked together with the values: every store has one place more than its
        // capacity, since index 0 is not used.
        auto allZero = [](const auto& v, std::size_t size) {
            return v.size() == size &&
                   std::all_of(v.begin(), v.end(), [](auto e) { return e == 0; });
        };
        const GraphSamples g;
        for (const auto* v : {&g.x1, &g.f1, &g.x2, &g.f2})
            QVERIFY(allZero(*v, kMaxSamples + 1));
        for (const auto* v : {&g.px1, &g.py1, &g.px2, &g.py2})
            QVERIFY(allZero(*v, kMaxSamples + 1));
        const Stroke s;
        QVERIFY(allZero(s.x, kStrokeCapacity + 1) && allZero(s.y, kStrokeCapacity + 1));
        QVERIFY(allZero(s.px, kStrokeCapacity + 1) && allZero(s.py, kStrokeCapacity + 1));
        const Halves h;
        for (const auto* v : {&h.x1, &h.f1, &h.x2, &h.f2, &h.curve1Y, &h.curve2Y})
            QVERIFY(allZero(*v, kCurveCapacity + 1));
        const MonteCarlo m;
        for (const auto* v : {&m.randomX, &m.randomY, &m.randomF1, &m.randomF2})
            QVERIFY(allZero(*v, kMaxPoints + 1));
    }

    void monteCarloConstantFunctions() {
        runtime::Random::fixSeed(1);
        MonteCarlo m;
        setLimits(m, 0, 1);
        // A new object starts with a flat rectangle at 0. The first point's values, 2 and 0,
        // stretch it to its full height, and constant functions cannot move it further.
        rangePass(m, 10000, byName("2"), byName("0"));
        QCOMPARE(m.rectTop, 2.0);
        QCOMPARE(m.rectBottom, 0.0);
        // The run puts the top back to 0, so the 2 expected below shows that the rectangle grows
        // again from the run's own points.
        runPoints(m, 1000, byName("2"), byName("0"));
        QCOMPARE(m.rectTop, 2.0);
        QCOMPARE(m.rectBottom, 0.0);
        int inside = 0;
        for (int p = 1; p <= 1000; ++p)
            inside += insideRectangle(m, p);
        QCOMPARE(inside, 1000);
        // The band between y = 0 and y = 2 is the whole rectangle: every point hits.
        QCOMPARE(countHits(m, 1000), 1000);
        // All points hit, so the share is 1 and the area is that of the rectangle, 1 · (2 − 0) =
        // 2.
        QCOMPARE(monteCarloArea(1000, 1000, rectangleArea(m.rectWidth, m.rectTop, m.rectBottom)),
                 2.0);
    }

    void monteCarloTriangle() {
        runtime::Random::fixSeed(3);
        MonteCarlo m;
        setLimits(m, 0, 1);
        rangePass(m, 10000, byName("x"), byName("0"));
        runPoints(m, 20000, byName("x"), byName("0"));
        const double rect = rectangleArea(m.rectWidth, m.rectTop, m.rectBottom);
        QCOMPARE(rect, 1.0); // the top lies within 0.001 of 1
        const double area = monteCarloArea(countHits(m, 20000), 20000, rect);
        // The exact area is half of the unit square. With 20000 points the share has a standard
        // deviation of about 0.0035, so 0.02 is more than five of them.
        QVERIFY2(std::fabs(area - 0.5) < 0.02, qPrintable(QString::number(area)));
    }

    void monteCarloExtremesFollowBothGraphs() {
        runtime::Random::fixSeed(2);
        MonteCarlo m;
        setLimits(m, -1, 2);
        rangePass(m, 5000, byName("x"), byName("-x"));
        // The highest value is x near the right limit and the lowest is −x at the same place. The
        // random factor stays below 1, so neither 2 nor −2 is reached exactly.
        QVERIFY(m.rectTop > 1.99 && m.rectTop < 2);
        QVERIFY(m.rectBottom < -1.99 && m.rectBottom > -2);
        for (int p = 1; p <= 5000; ++p) {
            QVERIFY(m.randomX[p] >= -1 && m.randomX[p] < 2);
            QCOMPARE(m.randomF2[p], -m.randomX[p]);
        }
    }

    void hitsIncludeTheirBounds() {
        MonteCarlo m;
        setLimits(m, 0, 1);
        m.rectBottom = 0;
        m.rectTop = 2;
        // The five heights are the upper bound, the lower bound, a point inside, one above and one
        // below. The points are written by hand, so no generator is involved.
        const double ys[] = {2, 0, 1, 2.5, -0.1};
        const bool hit[] = {true, true, true, false, false};
        for (int p = 1; p <= 5; ++p) {
            m.randomX[p] = 0.5;
            m.randomY[p] = ys[p - 1];
            m.randomF1[p] = p % 2 ? 2 : 0; // either order of the graphs
            m.randomF2[p] = p % 2 ? 0 : 2;
            QCOMPARE(isHit(m, p), hit[p - 1]);
        }
        QCOMPARE(countHits(m, 5), 3);
        // Point 1 also has y = 2, the top of the rectangle, so this tests the corner where two
        // bounds meet.
        m.randomX[1] = 1; // on the right limit
        QVERIFY(insideRectangle(m, 1));
        m.randomX[1] = 1.0001;
        QVERIFY(!insideRectangle(m, 1));
    }

    void rectangleAreaSnapping_data() {
        QTest::addColumn<double>("top");
        QTest::addColumn<QString>("listed");
        QTest::newRow("12,3") << 12.3 << "12,3";
        QTest::newRow("within 0.001 below") << 11.9996 << "12";
        QTest::newRow("within 0.001 above") << 12.0009 << "12";
        QTest::newRow("just outside") << 12.0011 << "12,0011";
    }
    void rectangleAreaSnapping() {
        QFETCH(double, top);
        QFETCH(QString, listed);
        // With width 1 and bottom 0 the area equals the top. 12.0009 is 0.0009 from 12 and snaps
        // to it, while 12.0011 is 0.0011 away and keeps its digits.
        QCOMPARE(QString::fromStdString(runtime::FloatToStr(rectangleArea(1, top, 0))), listed);
    }

    void pointCounts() {
        QVERIFY(!pointCountAccepted(0));
        QVERIFY(pointCountAccepted(1));
        QVERIFY(pointCountAccepted(20000));
        QVERIFY(!pointCountAccepted(20001));
    }

    void areaByFillingFillsTheRectangle() {
        const GraphSamples s = sampled("2", "0", -5, 5);
        // The limits 0 and 1 become the indices 5000 and 6000. Both ends are included, hence 1001
        // columns and not 1000.
        const IndexRange r =
            storedRange(sampleIndex(0, -5, kSampleStep), sampleIndex(1, -5, kSampleStep), s.count);
        const ColumnSums sums = fillColumns(s, r, 2, 0);
        // Each column is round(50 · 2) − round(50 · 0) = 100 pixels, and the constants 2 and 0
        // plot the same 100 rows apart, so the ratio is 1.
        QCOMPARE(sums.rectPixels, 1001.0 * 100);
        QCOMPARE(sums.figurePixels, 1001.0 * 100);
        QCOMPARE(fillArea(sums, 1, 2 - 0), 2.0);
    }

    void emptyRectangleRaisesTheFloatErrors() {
        QVERIFY_THROWS_EXCEPTION(runtime::InvalidFloatOperation, fillArea({0, 0}, 1, 0));
        // The first number is the rectangle's sum, the second the figure's. Plain floating
        // division would give infinity here without an error, so the zero has to be tested before
        // dividing.
        QVERIFY_THROWS_EXCEPTION(runtime::FloatDivideByZero, fillArea({0, 50}, 1, 0));
    }

    void strokeHalves_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("pointAtH"); // the stroke point held at index h of curve 2
        QTest::newRow("10 points") << 10 << 5 << 2 << 10;
        // 9 ÷ 2 = 4.5 goes to the even 4, so the second half is the longer one with 5 points, and
        // its index 4 holds point 4 + 4 = 8.
        QTest::newRow("9 points") << 9 << 4 << 2 << 8;
        // 1.5 goes to 2 and 0.75 to 1. The second half has a single point, so its index 2 is not
        // covered by renumbering and keeps point 2.
        QTest::newRow("3 points") << 3 << 2 << 1 << 2;
        QTest::newRow("6 points") << 6 << 3 << 2 << 6;
    }
    void strokeHalves() {
        QFETCH(int, n);
        QFETCH(int, h);
        QFETCH(int, q);
        QFETCH(int, pointAtH);
        Stroke s;
        for (int i = 1; i <= n; ++i)
            s.add(i, 100 + i); // point i at picture x = i
        const Halves halves = splitStroke(s);
        QCOMPARE(halves.h, h);
        QCOMPARE(halves.q, q);
        QCOMPARE(halves.secondCount, n - h);
        for (int i = 1; i <= h; ++i)
            QCOMPARE(halves.x1[i], double(i));
        for (int i = 1; i <= n - h; ++i)
            QCOMPARE(halves.x2[i], double(h + i));
        // This place matters when the second half is shorter: sums over 1 to h read it, and
        // without a kept point it would be 0.
        QCOMPARE(halves.x2[h], double(pointAtH));
        QCOMPARE(halves.curve2Y[1], strokeUnitY(100 + h + 1));
    }

    void strokeUnitsAndStore() {
        QCOMPARE(strokeUnitX(830), 0.0);
        QCOMPARE(strokeUnitX(880), 1.0);
        QCOMPARE(strokeUnitY(252), 0.0);
        QCOMPARE(strokeUnitY(202), 1.0);
        Stroke s;
        // The remainders only keep the coordinates small; what counts is that each of the 40000
        // points is accepted.
        for (int i = 0; i < kStrokeCapacity; ++i)
            QVERIFY(s.add(i % 500, i % 400));
        // The refused point must leave the count alone, so that a full stroke still splits into
        // two halves of 20000, the capacity of a curve.
        QVERIFY(!s.add(1, 1));
        QCOMPARE(s.count, kStrokeCapacity);
        const Halves halves = splitStroke(s);
        QCOMPARE(halves.h, kCurveCapacity);
        QCOMPARE(halves.secondCount, kCurveCapacity);
    }

    void drawnRectangleLoop() {
        const Stroke s = rectangleLoop(100, 200, 100, 50, 10);
        const Extremes e = strokeExtremes(s);
        QCOMPARE(e.minPX, 100.0);
        QCOMPARE(e.maxPY, 250.0);
        QVERIFY(strokeEnclosesArea(s, e));
        const double width = e.maxX - e.minX, height = e.maxY - e.minY;
        // 100 pixels are 2 units and 50 pixels are 1 unit, so the enclosing rectangle measures 2.
        QCOMPARE(width * height, 2.0);
        const DrawnSums sums = drawnSums(splitStroke(s), e);
        // The loop has 11 points on top and 11 at the bottom. The bottom runs backwards, but both
        // edges are level, so each of the 11 pairs is 1 unit apart.
        QCOMPARE(sums.rectPixels, 11.0);
        QCOMPARE(sums.figurePixels, 11.0);
        // 11 ÷ 11 · 2 · 1 · 1.1 = 2.2; the small tolerance is there because 1.1 has no exact
        // binary form.
        QVERIFY(std::fabs(drawnArea(sums, width, height) - 2.2) < 1e-12);
    }

    void strokesThatEncloseNothing() {
        Stroke dot;
        for (int i = 0; i < 3; ++i)
            dot.add(10 + i, 10 + i);
        // This stroke has some height, so it is turned down for having only three points; the next
        // has 30 points but no height.
        QVERIFY(!strokeEnclosesArea(dot, strokeExtremes(dot)));
        Stroke flat;
        for (int i = 0; i < 30; ++i)
            flat.add(10 + i, 40);
        QVERIFY(!strokeEnclosesArea(flat, strokeExtremes(flat)));
        // A flat stroke makes both sums 0, and 0 ÷ 0 is the invalid operation. Callers therefore
        // need strokeEnclosesArea before they ask for the area.
        QVERIFY_THROWS_EXCEPTION(
            runtime::InvalidFloatOperation,
            drawnArea(drawnSums(splitStroke(flat), strokeExtremes(flat)), 0.6, 0));
    }
};

QTEST_GUILESS_MAIN(LogicTests)
#include "LogicTests.moc"
