/*
 * Checks the logic without opening a window: splitting an equation, progress, text lines, the
 * search, the store and the axes. Qt Test runs each private slot as a test and feeds it the rows
 * of the slot with the same name plus _data, where there is one. The search and store tests use
 * tiny hand-made samples whose differences can be worked out by eye. Each test builds its own
 * data, so their order does not matter.
 */
#include "graph_intersections/logic/Axes.h"
#include "graph_intersections/logic/EquationText.h"
#include "graph_intersections/logic/GraphStore.h"
#include "graph_intersections/logic/IntersectionSearch.h"
#include "graph_intersections/logic/Progress.h"
#include "graph_intersections/logic/Texts.h"

#include <QtTest>

using namespace graph_intersections;

class LogicTests : public QObject {
    Q_OBJECT
private slots:
    void splitAtFirstEquals_data() {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QString>("f1");
        QTest::addColumn<QString>("f2");
        QTest::newRow("typical") << "sin(x)=x/2" << true << "sin(x)"
                                 << "x/2";
        // Without an equals sign the whole text becomes the right side and the left side is empty.
        QTest::newRow("no equals") << "x^2" << true << ""
                                   << "x^2";
        QTest::newRow("second equals stays right") << "x=1=2" << true << "x"
                                                   << "1=2";
        QTest::newRow("empty right") << "x=" << true << "x"
                                     << "";
        // Here the result holds no value at all, unlike "x=", which splits into a formula and an
        // empty one.
        QTest::newRow("empty text keeps formulas") << "" << false << ""
                                                   << "";
    }
    void splitAtFirstEquals() {
        QFETCH(QString, equation);
        QFETCH(bool, split);
        QFETCH(QString, f1);
        QFETCH(QString, f2);
        const auto sides = splitEquation(equation.toStdString());
        QCOMPARE(sides.has_value(), split);
        // An empty optional must not be dereferenced, so the row without a split ends here and its
        // f1 and f2 columns go unused.
        if (!sides) return;
        QCOMPARE(QString::fromStdString(sides->formula1), f1);
        QCOMPARE(QString::fromStdString(sides->formula2), f2);
    }

    void progress_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("pct");
        // 1 / 10000 · 50 is 0.005, which rounds to 0.
        QTest::newRow("first of 10000") << 1 << -5.0 << 5.0 << 0 << 0;
        QTest::newRow("half of f1") << 5000 << -5.0 << 5.0 << 0 << 25;
        QTest::newRow("last of f1") << 10000 << -5.0 << 5.0 << 0 << 50;
        // 30 / 1000 · 50 is 1.5, which Round takes to 2.
        QTest::newRow("1.5 of 3 rounds to even") << 30 << 0.0 << 1.0 << 0 << 2;
        QTest::newRow("last of f2") << 10000 << -5.0 << 5.0 << 50 << 100;
        // The quotient is about 5e298: still finite, but above the 1e6 limit, so the share becomes
        // 50 and base adds the other 50.
        QTest::newRow("interval too short to divide") << 1 << 0.0 << 1e-300 << 50 << 100;
    }
    void progress() {
        QFETCH(int, n);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, base);
        QFETCH(int, pct);
        // The step is fixed at 0.001, so the interval from -5 to 5 stands for 10000 steps.
        QCOMPARE(progressPercent(n, start, end, 0.001, base), pct);
    }

    // The lines are already built while the rows are set up; listLines itself only compares two
    // strings.
    void listLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("table") << QString::fromStdString(texts::tableLine("y2", 3, -2.5))
                               << "y2(3)=-2,5";
        QTest::newRow("point") << QString::fromStdString(texts::pointLine(2, 0, 0))
                               << "x(2)=0           y(2)=0";
        QTest::newRow("same formula")
            << QString::fromStdString(texts::sameFormulaLine(7, -4.994, 0.25))
            << "x(7)=-4,994      y(7)=0,25";
        QTest::newRow("root") << QString::fromStdString(texts::rootLine(1, -1.8955))
                              << "x(1)=-1,8955";
        QTest::newRow("size") << QString::fromStdString(texts::sumLine("n", 3, 4)) << "n(3)=4";
        // The value carries 16 significant digits and the text keeps 15, with a decimal comma and
        // an exponent without padding.
        QTest::newRow("tiny argument")
            << QString::fromStdString(texts::tableLine("x1", 5001, 4.100886297209172e-15))
            << "x1(5001)=4,10088629720917E-15";
        QTest::newRow("N1") << QString::fromStdString(texts::countOfFunction1(10000))
                            << "Кол-во значений 1-ой функции N1=10000";
        // The two blanks after the first word belong to the expected text; the N1 line has one.
        QTest::newRow("N2") << QString::fromStdString(texts::countOfFunction2(0))
                            << "Кол-во  значений 2-ой функции N2=0";
        QTest::newRow("merged count")
            << QString::fromStdString(texts::countOfPoints(0)) << "Количество точек пересечения: 0";
        QTest::newRow("entered count")
            << QString::fromStdString(texts::countOfPointsAndNear(40))
            << "Количество точек пересечения основных и приближенных:  40";
        QTest::newRow("coinciding") << QString::fromStdString(texts::countOfCoinciding(10000))
                                    << "Количество точек пересечения  10000";
        QTest::newRow("row") << QString::fromStdString(texts::formulaRow(2, 5, "x/2"))
                             << "y2(5)=x/2";
        QTest::newRow("caption") << QString::fromStdString(texts::sideCaption(1, "sin(x)"))
                                 << "f1=sin(x)";
        QTest::newRow("percent") << QString::fromStdString(texts::percent(37)) << "37%";
    }
    void listLines() {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(line, expected);
    }

    void searchWithEqualFormulas() {
        const std::vector<double> x{-5, -4.999, -4.998};
        const std::vector<double> f{1, 2, 3};
        // Its x of 9.5 lies outside the samples, so finding it in a result proves that the
        // candidate came from the previous search.
        const graph_common::NearSample previous{4, 9.5, 7};
        auto r = searchIntersections(x, f, f, 0.002, true, SearchVariant::Merging, previous);
        QCOMPARE(r.near.size(), std::size_t(1)); // only the first sample counts
        QCOMPARE(r.near[0].x, -5.0);
        QCOMPARE(r.tolerance, 0.0);
        QCOMPARE(r.points.size(), std::size_t(1));
        // One point gives index 1 + 1 = 2, and sample 2 holds the value 2 on both sides, so the
        // graphs coincide.
        QCOMPARE(r.identIndex, 2);
        QVERIFY(graphsCoincide(f, f, r.identIndex));
        // Tolerance 0: nothing is near, the candidate of the last search stands in.
        r = searchIntersections(x, f, f, 0, true, SearchVariant::PointPerSample, previous);
        // The difference of 0 is not below a tolerance of 0, so previous is pushed; near is then
        // not empty and nothingNear stays false.
        QCOMPARE(r.near.size(), std::size_t(1));
        QCOMPARE(r.near[0].x, 9.5);
        QVERIFY(!r.nothingNear);
    }

    // The four differences are 0.001, 1, 0.0005 and 0.001, so with tolerance 0.002 every sample
    // but the second is near.
    void searchVariantsAndNothingNear() {
        const std::vector<double> x{-1, -0.5, 0, 0.001};
        const std::vector<double> f1{0, 5, 0.0005, -0.001};
        const std::vector<double> f2{0.001, 4, 0, 0};
        auto merged = searchIntersections(x, f1, f2, 0.002, false, SearchVariant::Merging, {});
        QCOMPARE(merged.near.size(), std::size_t(3));
        QCOMPARE(merged.points.size(), std::size_t(2)); // sample 1 alone, samples 3 and 4 together
        // Two merged points give 2 + 1 = 3; the unmerged search below has three points and so
        // gives 4.
        QCOMPARE(merged.identIndex, 3);
        QCOMPARE(merged.tolerance, 0.002);
        auto single =
            searchIntersections(x, f1, f2, 0.002, false, SearchVariant::PointPerSample, {});
        QCOMPARE(single.points.size(), std::size_t(3));
        QCOMPARE(single.identIndex, 4);
        const std::vector<double> parallel{1, 1.001, 1.002, 2};
        // Here x also serves as f1. The second side lies above it by at least 1.002 throughout, so
        // there is neither a near sample nor a crossing.
        auto none = searchIntersections(x, x, parallel, 0.08, false, SearchVariant::Merging, {});
        QVERIFY(none.nothingNear);
        QCOMPARE(none.tolerance, 0.0);
        QCOMPARE(none.identIndex, 2);
        QVERIFY(!graphsCoincide(x, parallel, 2));
        // Index 5 exceeds the four samples, so the bounds check answers false before either span
        // is indexed.
        QVERIFY(!graphsCoincide(x, x, 5)); // past the samples: no coincidence, no read
    }

    // A crossing too steep for a sample to fall near is a point of the merging search only;
    // graphs near at every sample are the same graph.
    void steepCrossingAndSameGraph() {
        const std::vector<double> x{0, 1, 2, 3};
        // The values stay at least 1 away from the axis, yet change sign between x = 1 and x = 2;
        // the crossing lies halfway, at 1.5.
        const std::vector<double> steep{-3, -1, 1, 3};
        const std::vector<double> axis{0, 0, 0, 0};
        auto merged = searchIntersections(x, steep, axis, 0.002, false, SearchVariant::Merging, {});
        QCOMPARE(merged.points.size(), std::size_t(1));
        QCOMPARE(merged.points[0].meanX, 1.5);
        QCOMPARE(merged.points[0].size, 1);
        QVERIFY(searchIntersections(x, steep, axis, 0.002, false, SearchVariant::PointPerSample, {})
                    .nothingNear);
        // The differences from steep are about 0.001, 0, 0 and 0.0015, all below 0.002, so the
        // graphs count as the same even with sameFormula false.
        const std::vector<double> nearly{-3.001, -1, 1, 3.0015};
        for (SearchVariant v : {SearchVariant::Merging, SearchVariant::PointPerSample}) {
            auto same = searchIntersections(x, steep, nearly, 0.002, false, v, {});
            QVERIFY(same.sameGraph);
            QCOMPARE(same.near.size(), std::size_t(1));
            QCOMPARE(same.tolerance, 0.0);
        }
        // With tolerance 0.001 the last difference of 0.0015 is too large, and one such sample is
        // enough to keep the graphs apart.
        QVERIFY(!searchIntersections(x, steep, nearly, 0.001, false, SearchVariant::Merging, {})
                     .sameGraph);
    }

    void storeAllocatesAsEquationsArrive() {
        GraphStore store;
        QCOMPARE(store.allocated(), 0);
        store.setSample(1, 1, 1, 0.5);
        // Writing sample 3 of an untouched side makes samples 1 and 2 zeros; equation 1 already
        // exists, so the allocated count stays 1.
        store.setSample(1, 2, 3, -2);
        QCOMPARE(store.allocated(), 1);
        QCOMPARE(store.sample(1, 1, 1), 0.5);
        QCOMPARE(store.sample(1, 2, 2), 0.0); // never written
        QCOMPARE(store.sample(1, 2, 3), -2.0);
        QCOMPARE(store.sample(4, 1, 1), 0.0); // never allocated
        // Equation 200 makes the store grow from 1 to 200 in one step, which is why 200 are
        // allocated below although few were written.
        store.setRun(200, 2, -5, 10000);
        QCOMPARE(store.runCount(200, 2), 10000);
        QCOMPARE(store.runStart(200, 2), -5.0);
        QVERIFY(GraphStore::outside(201));
        store.setSample(201, 1, 1, 1); // refused quietly: nothing past the store
        QCOMPARE(store.allocated(), 200);
        QCOMPARE(store.sample(201, 1, 1), 0.0);
        // Equation 2 came into being as part of that growth, and its formulas can be set without
        // any samples.
        store.setFormulas(2, "sin(x)", "x/2");
        QCOMPARE(store.formula(2, 2), std::string("x/2"));
    }

    void axesAndTicks() {
        const auto s = axesWithTicks(820, 386);
        // Two axes come first, then tick groups of 4, 10, 4 and 10, starting at indexes 2, 6, 16
        // and 20; the index checks below rely on this order.
        QCOMPARE(s.size(), std::size_t(2 + 4 + 10 + 4 + 10));
        QCOMPARE(s[0].x1, 820);
        // Coordinates are relative to the origin passed in: 626 is 386 + 240, and the other axis
        // ends at 820 + 240 = 1060.
        QCOMPARE(s[0].y1, 626);
        QCOMPARE(s[1].x2, 1060);
        QCOMPARE(s[1].penWidth, 2);
        QCOMPARE(s[2].x1, 870);
        // The tick reaches 3 pixels to either side of the axis at 386, and its x of 870 is 50 from
        // the origin.
        QCOMPARE(s[2].y1, 383);
        QCOMPARE(s[2].y2, 389);
        QCOMPARE(s[6].x1, 1070); // ten pixels past the end of the x-axis
        // The second group ends at 820 - 200 = 620; the fourth starts at 386 - 250 = 136 and ends
        // at 386 + 200 = 586.
        QCOMPARE(s[15].x1, 620);
        QCOMPARE(s[20].y1, 136);
        QCOMPARE(s.back().y1, 586);
        QCOMPARE(s.back().penWidth, 1);
        const auto d = axesAfterDelete(820, 386);
        // After a delete this axis is expected one pixel further down than the origin's 386.
        QCOMPARE(d[1].y1, 387);
    }
};

// The guiless main creates no GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(LogicTests)
#include "LogicTests.moc"
