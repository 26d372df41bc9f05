// The two experiments' rules as plain code: the voltage knob, the rheostat, the glow table,
// the generator's knob and traces, the X-input figure and the mask places.
#include "oscilloscope_sim/logic/Generator.h"
#include "oscilloscope_sim/logic/LampCircuit.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using namespace oscilloscope_sim;

// Checks the circuit and trace calculations as plain function calls, with no window involved. Most
// slots pass pixel positions of knobs and sliders to the logic and compare the resulting texts,
// values, colours or limits. The trace and figure slots turn a shape into pixel points and examine
// their ends, extremes and symmetry. Slots share no state, so their order doesn't matter. The
// metatype declaration lets the glow table keep an optional colour in a test column.
Q_DECLARE_METATYPE(std::optional<Rgb>)

class CircuitLogicTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs knobReadings once per row here, and the column names must match its QFETCH
    // names. Each pixel above 465 adds 0.31 V, and the current is a tenth of the voltage: at 388,
    // 77 × 0.31 = 23.87 V and 2.387 A.
    void knobReadings_data() {
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("volts");
        QTest::addColumn<QString>("amperes");
        QTest::newRow("bottom of the track") << 465 << "0"
                                             << "0";
        QTest::newRow("ten pixels up") << 455 << "3,1"
                                       << "0,31";
        QTest::newRow("one below the top") << 388 << "23,87"
                                           << "2,387";
        QTest::newRow("top of the track") << 387 << "24,18"
                                          << "2,418";
    }
    void knobReadings() {
        QFETCH(int, top);
        QFETCH(QString, volts);
        QFETCH(QString, amperes);
        const KnobReading r = knobReading(top);
        QCOMPARE(QString::fromStdString(r.voltage.text), volts);
        QCOMPARE(QString::fromStdString(r.current.text), amperes);
        // The value used later is the one read back from the text, not the raw sum.
        QCOMPARE(r.voltage.value, volts.replace(',', '.').toDouble());
        QCOMPARE(r.current.value, amperes.replace(',', '.').toDouble());
    }

    void rheostatVoltages_data() {
        QTest::addColumn<int>("slider");
        QTest::addColumn<double>("source");
        QTest::addColumn<QString>("text");
        // The rheostat as placed: left terminal at 376, right terminal at 608.
        QTest::newRow("right end, full voltage") << 558 << 24.18 << "13,95";
        // The share grows from 32 pixels right of the left terminal: 376 + 32 = 408 gives 0. The
        // divisor is 260, so 558 gives 150 × 24.18 / 260 = 13.95.
        QTest::newRow("left end") << 408 << 24.18 << "0";
        // Here (483 - 408) × 10 / 260 = 2.88461538461538, which pins the text to 15 significant
        // digits with a decimal comma.
        QTest::newRow("half way, 10 V") << 483 << 10.0 << "2,88461538461538";
    }
    void rheostatVoltages() {
        QFETCH(int, slider);
        QFETCH(double, source);
        QFETCH(QString, text);
        const ShownValue u = rheostatVoltage(slider, 376, source);
        QCOMPARE(QString::fromStdString(u.text), text);
        // Ties the shown voltage to the trace height: 24.18 - 13.95 = 10.23 V, at about 3.5 pixels
        // per volt. Rounding to a tenth of a pixel hides the remaining digits.
        if (slider == 558) // the lamp keeps 10.23 V: a trace of 35.8 pixels
            QCOMPARE(std::round(PixelsPerVolt * (source - u.value) * 10) / 10, 35.8);
    }

    // With terminals at 376 and 608 the slider's left edge stays within 408 to 558, that is,
    // offsets 32 to 182 from the left terminal. The glow table is read by the same offsets.
    void rheostatSliderRange_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("cut");
        QTest::newRow("inside") << 450 << 450;
        QTest::newRow("past the right end") << 600 << 558;
        QTest::newRow("past the left end") << 300 << 408;
    }
    void rheostatSliderRange() {
        QFETCH(int, left);
        QFETCH(int, cut);
        QCOMPARE(rheostatSliderCut(left, 376, 608), cut);
    }

    void glowTable_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<std::optional<Rgb>>("colour");
        // Wraps each colour in an optional because the streamed value must have exactly the
        // column's type. Blue is 255 in every expected colour, so the rows give only red and
        // green.
        const auto rgb = [](int r, int g) { return std::optional<Rgb>(Rgb{r, g, 255}); };
        QTest::newRow("before the table") << 31 << std::optional<Rgb>();
        QTest::newRow("left end") << 32 << rgb(0, 128);
        QTest::newRow("45 | 46") << 45 << rgb(0, 128);
        // A band includes its upper bound: 45 still has the first colour and 46 starts the next.
        // From 46 to 135 the bands are 15 pixels wide, so 105 ends one and 106 begins another.
        QTest::newRow("46") << 46 << rgb(20, 140);
        QTest::newRow("105") << 105 << rgb(80, 176);
        QTest::newRow("106") << 106 << rgb(100, 188);
        QTest::newRow("135, last 15-pixel band") << 135 << rgb(120, 200);
        QTest::newRow("136, first 10-pixel band") << 136 << rgb(140, 212);
        QTest::newRow("145") << 145 << rgb(140, 212);
        QTest::newRow("146") << 146 << rgb(160, 220);
        QTest::newRow("slider's right end") << 182 << rgb(200, 236);
        QTest::newRow("195, table's end") << 195 << rgb(210, 240);
        QTest::newRow("past the table") << 196 << std::optional<Rgb>();
    }
    void glowTable() {
        QFETCH(int, offset);
        QFETCH(std::optional<Rgb>, colour);
        // An empty optional equals only another empty one, so offsets 31 and 196 must give no
        // colour at all, not black.
        QVERIFY(glowColour(offset) == colour);
    }

    // The knob's position is cut to its track before it is converted. Position 160 gives 1 and 360
    // gives 201, one unit per pixel, and positions beyond either end give the same frequency as
    // that end.
    void generatorKnob() {
        QCOMPARE(generatorFrequencyAt(GeneratorKnob.cut(100)), 1);
        QCOMPARE(generatorFrequencyAt(GeneratorKnob.cut(160)), 1);
        QCOMPARE(generatorFrequencyAt(GeneratorKnob.cut(360)), 201);
        QCOMPARE(generatorFrequencyAt(GeneratorKnob.cut(500)), 201);
    }

    void generatorOnY1_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("firstX");
        QTest::addColumn<int>("lastX");
        // The enum travels as an int, so it needs no metatype of its own, and is cast back in the
        // test. Switching on starts the trace 6 pixels in, while releasing the knob starts it at
        // the screen's left edge, 900.
        QTest::newRow("switched on") << int(Y1Start::Switch) << 906 << 1122;
        QTest::newRow("knob released") << int(Y1Start::Knob) << 900 << 1123;
    }
    void generatorOnY1() {
        QFETCH(int, start);
        QFETCH(int, firstX);
        QFETCH(int, lastX);
        const TraceShape t = generatorY1Trace(3, 40, static_cast<Y1Start>(start));
        const auto points = tracePoints(t, {900, 225, 214});
        QCOMPARE(points.front(), (PixelPoint{firstX, 214}));
        QCOMPARE(points.back().x, lastX);
        // Screen y grows downwards, so the smallest y is the crest. Gain 40 gives an amplitude of
        // 80 pixels, and 214 - 80 = 134 and 214 + 80 = 294.
        const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                     [](auto& a, auto& b) { return a.y < b.y; });
        QCOMPARE(low->y, 134);
        QCOMPARE(high->y, 294);
    }

    void rectifiedTraces() {
        // The namespace is spelled out because this slot has the same name and would hide the
        // function. The amplitude is again twice the gain: 2 × 30 = 60.
        const auto diode = oscilloscope_sim::rectifiedTraces(Rectifier::Diode, 2, 30);
        QCOMPARE(diode.size(), size_t(1));
        QCOMPARE(diode[0].amplitude, 60.0);
        QCOMPARE(diode[0].step, 0.05);
        QCOMPARE(diode[0].frequency, 2);
        const auto bridge = oscilloscope_sim::rectifiedTraces(Rectifier::Bridge, 2, 30);
        QCOMPARE(bridge.size(), size_t(2));
        QVERIFY(!bridge[0].inverted && bridge[1].inverted);
        // The inverted sweep mirrors the first one about the centre line.
        const auto up = tracePoints(bridge[0], {900, 225, 214});
        const auto down = tracePoints(bridge[1], {900, 225, 214});
        // Equal sizes must be established first, because the loop indexes both lists with one
        // counter. The mirror must hold to the pixel, so rounding has to be symmetric about row
        // 214: a point at 154 needs its partner at 274.
        QCOMPARE(up.size(), down.size());
        for (size_t i = 0; i < up.size(); ++i)
            QCOMPARE(up[i].y - 214, 214 - down[i].y);
    }

    void xFigureForEqualFrequenciesIsACircle_data() {
        QTest::addColumn<int>("frequency");
        QTest::newRow("1 and 1") << 1;
        QTest::newRow("3 and 3") << 3;
    }
    void xFigureForEqualFrequenciesIsACircle() {
        QFETCH(int, frequency);
        const auto points = xFigurePoints({frequency, frequency, 40});
        // Gain 40 gives a radius of 80 around (1012, 214), and the figure begins at its rightmost
        // point, 1012 + 80 = 1092.
        QCOMPARE(points.front(), (PixelPoint{1092, 214}));
        // Rounding both coordinates moves a point by at most about 0.71 pixels, so a tolerance of
        // 1 is enough.
        for (const PixelPoint& p : points)
            QVERIFY(std::abs(std::hypot(p.x - 1012, p.y - 214) - 80) <= 1);
        // The radius check alone would also pass for a short arc. Finding the top, left and bottom
        // points as well as the right one shows that the curve goes all the way round.
        for (const PixelPoint& edge :
             {PixelPoint{1012, 134}, PixelPoint{932, 214}, PixelPoint{1012, 294}})
            QVERIFY(std::find(points.begin(), points.end(), edge) != points.end());
        // The phase runs in steps of 0.005 until Round(225 φ / 2bπ) reaches 224.
        const double end = 223.5 / 225 * 2 * M_PI * frequency;
        // For frequency 1 the end is about 6.241, or some 1248 points. Frequency 3 takes three
        // times as many, since the phase range grows with the frequency.
        QVERIFY(std::abs(double(points.size()) - end / 0.005) < 2);
    }

    void xFigureStaysInItsSquare() {
        const auto points = xFigurePoints({3, 2, 25});
        // The starting extremes lie beyond the figure on the opposite sides, so the first point
        // replaces all four.
        int left = 2000, right = 0, top = 2000, bottom = 0;
        for (const PixelPoint& p : points) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
        QCOMPARE(left, 1012 - 50);
        QCOMPARE(right, 1012 + 50);
        QCOMPARE(top, 214 - 50);
        QCOMPARE(bottom, 214 + 50);
        const SweepRequest r = xFigureRequest({3, 2, 25}, {1, 2, 3});
        // The request starts at the figure's centre, not on its edge.
        QCOMPARE(r.start, (PixelPoint{1012, 214}));
        QCOMPARE(r.penWidth, 3);
    }

    // A mask place is a top row and a height. The mask not in use is parked one pixel high instead
    // of being removed: the lower one at row 122, the upper one at row 1. A covering mask is 92
    // high and starts at 122 or at 214.
    void maskPlaces() {
        const MaskPlaces upper = masksCovering(CoveredHalf::Upper);
        QCOMPARE(upper.upper, (MaskPlace{122, 92}));
        QCOMPARE(upper.lower, (MaskPlace{122, 1}));
        const MaskPlaces lower = masksCovering(CoveredHalf::Lower);
        QCOMPARE(lower.upper, (MaskPlace{1, 1}));
        QCOMPARE(lower.lower, (MaskPlace{214, 92}));
        // Full masks meet at the centre line and cover the screen's 183 rows between them.
        QCOMPARE(UpperMaskFull.top + UpperMaskFull.height, LowerMaskFull.top);
        QCOMPARE(UpperMaskFull.height + LowerMaskFull.height, 184);
    }
};

QTEST_GUILESS_MAIN(CircuitLogicTests)
#include "CircuitLogicTests.moc"
