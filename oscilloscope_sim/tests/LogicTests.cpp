// Bench geometry, front-panel rules and the sweep engine, as plain code.
#include "oscilloscope_sim/logic/BenchLayout.h"
#include "oscilloscope_sim/logic/FrontPanel.h"
#include "oscilloscope_sim/logic/Sweep.h"

#include <QTest>
#include <algorithm>

using namespace oscilloscope_sim;

namespace {

// Records what a sweep draws; its yield may start further sweeps.
class Recorder : public SweepSurface {
public:
    // The colour is the one in force when the segment was drawn, so the tests can tell which sweep
    // produced each line.
    struct Line {
        int x, y, colour;
    };
    std::vector<Line> lines;
    std::function<void()> onYield;
    int yields = 0;
    int colour = 0;

    // Only red is kept, because tagged() puts its tag there; the pen width is ignored. Tags must
    // stay within the range of a colour component.
    void setPen(const Rgb& c, int) override { colour = c.red; }
    void moveTo(int, int) override {}
    void lineTo(int x, int y) override { lines.push_back({x, y, colour}); }
    // Pauses are added up, not waited for, so a sweep with about 19 s of pauses finishes at once
    // in the test.
    long long pausedMs = 0;
    void pause(int ms) override { pausedMs += ms; }
    void yield() override {
        // The count goes up before the handler runs, so a handler that tests yields == 10 acts
        // during the tenth yield. Nested sweeps share this count, so such a test is true only
        // once.
        ++yields;
        if (onYield) onYield();
    }
};

// A sweep of the given frequency whose tag shows up as Recorder::Line::colour. With step 0.05,
// frequency 1 gives about 2π / 0.05 ≈ 126 segments, which is enough to interrupt it midway.
SweepRequest tagged(int frequency, int tag) {
    return traceRequest({frequency, 40, 0.05}, {}, Rgb{tag, 0, 0}, 3);
}

} // namespace

// Qt Test runs each *_data slot first, then the slot of the same name without that suffix once per
// row. The QFETCH names and types must match the columns added there.
class LogicTests : public QObject {
    Q_OBJECT
private slots:
    // The rows pin x to left plus half the height, and y to top plus half the width. Halves round
    // to even before they are added: for 25x29 at (507, 484), 14.5 becomes 14 and 12.5 becomes 12,
    // giving (521, 496). The non-square rows are the ones that tell the two axes apart.
    void anchorPoints_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("square, half rounds to even") << 313 << 447 << 33 << 33 << 329 << 463;
        QTest::newRow("lamp terminal 20x22") << 720 << 169 << 20 << 22 << 731 << 179;
        QTest::newRow("switch terminal 25x29") << 507 << 484 << 25 << 29 << 521 << 496;
        QTest::newRow("switch terminal 33x29") << 576 << 500 << 33 << 29 << 590 << 516;
        QTest::newRow("low-voltage lamp 25x33") << 526 << 510 << 25 << 33 << 542 << 522;
    }
    void anchorPoints() {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, x);
        QFETCH(int, y);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(anchorPoint(left, top, width, height), (PixelPoint{x, y}));
    }

    // The screen starts at x = 900, is 225 wide and has its centre line at y = 214. The extremes
    // are 214 plus and minus the amplitude, so 80 gives 134 and 294. The last x is 900 + offset +
    // 225 - margin - 1: offset 6 with margin 8 ends at 1122, offset 0 with margin 1 at 1123.
    void traceSweepPoints_data() {
        QTest::addColumn<int>("f");
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<int>("firstX");
        QTest::addColumn<int>("lastX");
        QTest::addColumn<int>("minY");
        QTest::addColumn<int>("maxY");
        QTest::newRow("zero line") << 1 << 0.0 << 0 << 1 << false << 900 << 1123 << 214 << 214;
        QTest::newRow("gain 40, three periods")
            << 3 << 80.0 << 0 << 1 << false << 900 << 1123 << 134 << 294;
        QTest::newRow("offset 6, margin 8")
            << 6 << 20.0 << 6 << 8 << false << 906 << 1122 << 194 << 234;
        QTest::newRow("inverted") << 1 << 30.0 << 0 << 1 << true << 900 << 1123 << 184 << 244;
    }
    void traceSweepPoints() {
        QFETCH(int, f);
        QFETCH(double, amplitude);
        QFETCH(int, offset);
        QFETCH(int, margin);
        QFETCH(bool, inverted);
        const auto points =
            tracePoints({f, amplitude, 0.005, offset, margin, inverted}, {900, 225, 214});
        QFETCH(int, firstX);
        QFETCH(int, lastX);
        QFETCH(int, minY);
        QFETCH(int, maxY);
        QCOMPARE(points.front().x, firstX);
        QCOMPARE(points.front().y, 214);
        QCOMPARE(points.back().x, lastX);
        // y grows downwards, so lo is the highest point on the screen and hi the lowest.
        const auto [lo, hi] =
            std::minmax_element(points.begin(), points.end(),
                                [](const PixelPoint& a, const PixelPoint& b) { return a.y < b.y; });
        QCOMPARE(lo->y, minY);
        QCOMPARE(hi->y, maxY);
        // Positive values go up, inverted ones down: the first quarter period shows it.
        const int quarter = static_cast<int>(points.size() / (4 * f));
        QVERIFY(inverted ? points[quarter].y >= 214 : points[quarter].y <= 214);
    }

    void segmentCounts() {
        const ScreenLine screen{900, 225, 214};
        const auto one = tracePoints({1, 10, 0.005}, screen);
        // The phase runs over 2π per period in steps of 0.005, which makes about 1257 points.
        QVERIFY(one.size() > 1240 && one.size() < 1260);
        const auto longest = tracePoints({171, 10, 0.005}, screen);
        // 171 periods take about 342π / 0.005 ≈ 214,900 points. So many additions of the step must
        // still not carry x beyond 1123.
        QVERIFY(longest.size() > 212000 && longest.size() < 216000);
        QVERIFY(std::all_of(longest.begin(), longest.end(),
                            [](const PixelPoint& p) { return p.x <= 1123; }));
    }

    // The delayed sweeps (power-on: step 0.1; colour slider pressed: step 0.005; 15 ms) take
    // as long at frequency 171 as at frequency 1, with the same segments in the same order.
    void delayedSweepsLastAsLongAtEveryFrequency_data() {
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("fromMs");
        QTest::addColumn<int>("toMs");
        // 2π / 0.1 gives about 63 segments, and 63 times 15 ms is 945 ms.
        QTest::newRow("power-on at 1") << 0.1 << 1 << 900 << 1000;
        // This sweep has about 10,700 segments; a 15 ms pause after each would take over 160 s, so
        // the range holds only if the pauses are spread more thinly.
        QTest::newRow("power-on at 171") << 0.1 << 171 << 850 << 1000;
        QTest::newRow("power-on at 8") << 0.1 << 8 << 850 << 1000;
        // About 1257 segments of 15 ms each come to roughly 18,850 ms.
        QTest::newRow("colour slider at 1") << 0.005 << 1 << 18600 << 18900;
        QTest::newRow("colour slider at 171") << 0.005 << 171 << 18600 << 18900;
    }
    void delayedSweepsLastAsLongAtEveryFrequency() {
        QFETCH(double, step);
        QFETCH(int, frequency);
        QFETCH(int, fromMs);
        QFETCH(int, toMs);
        Recorder surface;
        SweepEngine engine(surface);
        const TraceShape shape{frequency, 10, step};
        engine.run(traceRequest(shape, {}, Rgb{1, 2, 3}, 3, 15));
        QVERIFY2(surface.pausedMs >= fromMs && surface.pausedMs <= toMs,
                 qPrintable(QString::number(surface.pausedMs)));
        const auto points = tracePoints(shape, {});
        // The sizes must be compared first: a failed QCOMPARE leaves the test, and the std::equal
        // below has no end iterator for surface.lines.
        QCOMPARE(surface.lines.size(), points.size());
        QVERIFY(std::equal(
            points.begin(), points.end(), surface.lines.begin(),
            [](const PixelPoint& p, const Recorder::Line& l) { return p.x == l.x && p.y == l.y; }));
        QCOMPARE(surface.yields, int(points.size())); // input is still read after every segment
    }

    void phaseSpanUsesExtendedPi() {
        // One period spans 2π; below, 342 is 2 times 171.
        QCOMPARE(phaseSpanFor(1), 6.283185307179586);
        // The product is formed in extended precision and rounded once.
        QCOMPARE(phaseSpanFor(171),
                 static_cast<double>(342.0L * 3.141592653589793238462643383279502884L));
    }

    // With n = left - 889, the components are red 255 - 3n, green 255 - 7n and blue 255 - n. Green
    // turns negative from n = 37 on, and the colour then takes its low eight bits: -4 becomes 252,
    // and -312 at n = 81 becomes 200.
    void colourTable_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::newRow("left end") << 890 << 248 << 252 << 248 << 254;
        QTest::newRow("n = 36, last positive green") << 925 << 3 << 147 << 3 << 219;
        QTest::newRow("n = 37, green -4") << 926 << -4 << 144 << 252 << 218;
        QTest::newRow("right end") << 970 << -312 << 12 << 200 << 174;
    }
    void colourTable() {
        QFETCH(int, left);
        const TraceComponents c = colourSliderComponents(left);
        QFETCH(int, green);
        QCOMPARE(c.green, green);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QCOMPARE(traceColour(c), (Rgb{r, g, b}));
    }

    // The slider column picks the slider: 0 gain, 1 frequency, 2 colour. Positions outside a
    // slider's travel are cut to its ends before conversion. Inside, gain rises by one per pixel:
    // 1030 gives 12, so zero lies at 1018.
    void sliderRanges_data() {
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("value");
        QTest::newRow("gain below") << 0 << 1000 << 0;
        QTest::newRow("gain above") << 0 << 1100 << 40;
        QTest::newRow("gain inside") << 0 << 1030 << 12;
        QTest::newRow("frequency below") << 1 << 870 << 1;
        QTest::newRow("frequency above") << 1 << 1200 << 171;
        QTest::newRow("colour below") << 2 << 800 << 890;
        QTest::newRow("colour above") << 2 << 1000 << 970;
    }
    void sliderRanges() {
        QFETCH(int, slider);
        QFETCH(int, left);
        QFETCH(int, value);
        if (slider == 0) QCOMPARE(gainAt(GainSlider.cut(left)), value);
        if (slider == 1) QCOMPARE(sliderFrequencyAt(FrequencySlider.cut(left)), value);
        if (slider == 2) QCOMPARE(ColourSlider.cut(left), value);
    }

    void draggedLeftIsCutOnlyAtItsUpperBound() {
        // The new left is the old left plus the pointer's x minus the x of the press, limited by
        // the first argument: 500 + 5000 - 0 is cut to 730.
        QCOMPARE(draggedLeft(730, 500, 5000, 0), 730);
        // Without a bound the full 5500 comes through.
        QCOMPARE(draggedLeft(std::nullopt, 500, 5000, 0), 5500);
        // 500 + 0 - 30 gives 470.
        QCOMPARE(draggedLeft(730, 500, 0, 30), 470); // no lower bound
    }

    // The rows describe a bench from x = 126 to 1226 and y = 0 to 812. An outline at 1284 that is
    // 209 wide must move to 1017, since 1017 + 209 = 1226; likewise 659 + 153 = 812. When an
    // outline is too tall to fit, the top edge wins over the bottom one.
    void outlinesAreShiftedOntoTheBench_data() {
        QTest::addColumn<QRect>("outline");
        QTest::addColumn<QPoint>("shift");
        QTest::newRow("on the bench") << QRect(126, 0, 200, 812) << QPoint(0, 0);
        QTest::newRow("past the top") << QRect(700, -220, 115, 162) << QPoint(0, 220);
        QTest::newRow("over the tool panel") << QRect(-124, 100, 241, 110) << QPoint(250, 0);
        QTest::newRow("past the right and the bottom")
            << QRect(1284, 1000, 209, 153) << QPoint(1017 - 1284, 659 - 1000);
        QTest::newRow("taller than the bench keeps its top on it")
            << QRect(300, 50, 100, 900) << QPoint(0, -50);
    }
    void outlinesAreShiftedOntoTheBench() {
        QFETCH(QRect, outline);
        QFETCH(QPoint, shift);
        const PixelPoint s =
            shiftOntoBench({outline.left(), outline.top(), outline.width(), outline.height()});
        QCOMPARE(QPoint(s.x, s.y), shift);
    }

    void sweepStartedInsideEndsTheOuterOne() {
        Recorder surface;
        SweepEngine engine(surface);
        surface.onYield = [&] {
            if (surface.yields == 10) engine.run(tagged(2, 2));
        };
        engine.run(tagged(1, 1));
        const auto outer = std::count_if(surface.lines.begin(), surface.lines.end(),
                                         [](auto& l) { return l.colour == 1; });
        // The outer sweep has drawn its tenth segment when the inner one starts, and it must draw
        // no more once the inner one returns.
        QCOMPARE(outer, 10);
        QCOMPARE(surface.lines.back().colour, 2);
        QCOMPARE(surface.lines.back().x, 1123);
        // The span stays that of the sweep started last, as the outer one does not put its own
        // back.
        QCOMPARE(engine.PhaseSpan, phaseSpanFor(2));
    }

    void outerSweepGoesOnWithTheInnerOnesSpan() {
        // An inner sweep with the end margin 8 leaves the outer one (margin 1) a few steps
        // short of its end: those steps place x by the shared span, at the right edge.
        Recorder surface;
        SweepEngine engine(surface);
        const TraceShape inner{3, 40, 0.05, 6, 8};
        surface.onYield = [&] {
            if (surface.yields == 10) engine.run(traceRequest(inner, {}, Rgb{2, 0, 0}, 3));
        };
        engine.run(tagged(1, 1));
        // The record holds ten outer segments, then the whole inner sweep; what follows belongs to
        // the outer sweep again.
        const auto innerEnd = surface.lines.begin() + 10 + tracePoints(inner, {}).size();
        const std::vector<Recorder::Line> outerTail(innerEnd, surface.lines.end());
        QVERIFY(!outerTail.empty());
        QVERIFY(std::all_of(outerTail.begin(), outerTail.end(),
                            [](auto& l) { return l.x >= 1116 && l.x <= 1123; }));
    }

    void manyRestartsStayInBoundedDepth() {
        // Every segment of the latest sweep starts a new one, 200 times: as a slider dragged
        // through a long sweep does.
        Recorder surface;
        SweepEngine engine(surface);
        int restarts = 0;
        surface.onYield = [&] {
            if (restarts < 200) {
                ++restarts;
                // The tag follows the restart number, so the 200th restart draws in colour 201.
                engine.run(tagged(1, 1 + restarts % 250));
            }
        };
        engine.run(tagged(1, 0));
        QCOMPARE(restarts, 200);
        // Restarts beyond the bound may not add stack depth, however many arrive.
        QVERIFY(engine.deepestNesting() <= SweepEngine::MaxNesting);
        QCOMPARE(engine.depth(), 0);
        // The last sweep runs to its end in its own colour; nothing is drawn after it.
        const auto whole = tracePoints({1, 40, 0.05}, {});
        // The tail is one segment shorter than a whole sweep. The cast keeps the iterator
        // arithmetic signed.
        const std::vector<Recorder::Line> tail(
            surface.lines.end() - static_cast<long>(whole.size()) + 1, surface.lines.end());
        QVERIFY(std::all_of(tail.begin(), tail.end(), [](auto& l) { return l.colour == 201; }));
        QCOMPARE(surface.lines.back().x, whole.back().x);
    }

    void sweepsTakenOverKeepTheirOrder() {
        // Two sweeps started by one handler inside the deepest sweep run one after the other.
        Recorder surface;
        SweepEngine engine(surface);
        int depthSeen = 0;
        bool issued = false;
        surface.onYield = [&] {
            // Each yield below the bound starts one more nested sweep, until the deepest permitted
            // level is reached.
            if (engine.depth() < SweepEngine::MaxNesting) {
                engine.run(tagged(1, 10 + engine.depth()));
            } else if (!issued) {
                // Set before the two runs, so that yields during those sweeps do not issue them
                // again.
                issued = true;
                depthSeen = engine.depth();
                engine.run(tagged(1, 100));
                engine.run(tagged(1, 101));
            }
        };
        engine.run(tagged(1, 10));
        QCOMPARE(depthSeen, SweepEngine::MaxNesting);
        const auto first100 = std::find_if(surface.lines.begin(), surface.lines.end(),
                                           [](auto& l) { return l.colour == 100; });
        const auto first101 = std::find_if(surface.lines.begin(), surface.lines.end(),
                                           [](auto& l) { return l.colour == 101; });
        // If 100 were missing, first100 would be the end iterator and the comparison would fail,
        // so this also proves that both sweeps drew.
        QVERIFY(first100 < first101 && first101 != surface.lines.end());
        // A full count shows that sweep 101 ran from start to end without being cut short.
        QCOMPARE(std::count_if(surface.lines.begin(), surface.lines.end(),
                               [](auto& l) { return l.colour == 101; }),
                 static_cast<long>(tracePoints({1, 40, 0.05}, {}).size()));
    }

    // Stopping (the window closes) ends every running sweep after its segment, nested and
    // taken-over ones alike, and later sweeps draw nothing until the engine resumes.
    void stopEndsEverySweep_data() {
        QTest::addColumn<int>("restartEvery"); // a new sweep from inside every n-th yield
        QTest::addColumn<int>("stopAt");       // the yield that stops
        // Yields 10 and 20 each start a sweep, so at yield 25 three are running.
        QTest::newRow("nested three deep") << 10 << 25;
        QTest::newRow("taken over past the nesting bound") << 1 << 100;
    }
    void stopEndsEverySweep() {
        QFETCH(int, restartEvery);
        QFETCH(int, stopAt);
        Recorder surface;
        SweepEngine engine(surface);
        surface.onYield = [&] {
            // The stop is tested first because with restartEvery = 1 the other condition holds at
            // yield 100 too, and would start a sweep instead.
            if (surface.yields == stopAt)
                engine.stopAll();
            else if (surface.yields % restartEvery == 0)
                engine.run(tagged(1, 2));
        };
        engine.run(tagged(1, 1));
        // Each segment is followed by one yield, so stopping in yield n must leave exactly n
        // lines.
        QCOMPARE(static_cast<int>(surface.lines.size()), stopAt);
        QCOMPARE(engine.depth(), 0);
        // Without the handler, the sweeps below run without restarts or another stop.
        surface.onYield = nullptr;
        engine.run(tagged(1, 3));
        QCOMPARE(static_cast<int>(surface.lines.size()), stopAt);
        engine.resume();
        engine.run(tagged(1, 4));
        QCOMPARE(surface.lines.size(), stopAt + tracePoints({1, 40, 0.05}, {}).size());
    }

    void afterSegmentRunsOncePerSegment() {
        Recorder surface;
        SweepEngine engine(surface);
        SweepRequest r = tagged(1, 1);
        int calls = 0;
        r.afterSegment = [&] { ++calls; };
        engine.run(std::move(r));
        QCOMPARE(calls, static_cast<int>(surface.lines.size()));
    }
};

// No GUI application is created: the tests use only plain logic and value types such as QRect and
// QPoint.
QTEST_GUILESS_MAIN(LogicTests)
#include "LogicTests.moc"
