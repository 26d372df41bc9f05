// The bench geometry: circle points, lens rows, focal length at halves, focal marks and the
// lens-symbol height.
#include "lens_optics/logic/LensGeometry.h"

#include <QTest>
#include <algorithm>

using namespace lens_optics;

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name without the suffix, so rename both together.
class LensGeometryTests : public QObject {
    Q_OBJECT
private slots:
    void centresFollowTheBenchRule_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("half");
        QTest::newRow("converging R=30") << 0 << 30 << 36 << 18;
        QTest::newRow("converging R=35 half of 42") << 0 << 35 << 42 << 21;
        QTest::newRow("converging R=45 54") << 0 << 45 << 54 << 27;
        QTest::newRow("converging R=90") << 0 << 90 << 108 << 54;
        // Exact halves go to the even neighbour. Here 75 / 2 = 37.5 gives 38, while 225 / 2 =
        // 112.5 in the R=90 row gives 112, so neither truncating nor rounding up satisfies both
        // rows.
        QTest::newRow("diverging R=30, 75 halves to 38") << 1 << 30 << 75 << 38;
        QTest::newRow("diverging R=33, 82.5 to 82, 41") << 1 << 33 << 82 << 41;
        QTest::newRow("diverging R=90") << 1 << 90 << 225 << 112;
    }
    void centresFollowTheBenchRule() {
        QFETCH(int, kind);
        QFETCH(int, radius);
        const auto k = kind == 0 ? LensKind::Converging : LensKind::Diverging;
        // QTEST compares with the column of the given name, and the column's declared type has to
        // match the type of the value.
        QTEST(centreDistance(k, radius), "distance");
        QTEST(halfCentreDistance(k, radius), "half");
    }

    void circlePointsMirrorEachOther() {
        // k = 1: t = 0.025, c = 30, s = round(0.75) = 1.
        const CirclePair first = circlePoints(30, 18, 1);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(first.left, (Point{LensX - 18 + 30, AxisY + 1}));
        QCOMPARE(first.right, (Point{LensX + 18 - 30, AxisY + 1}));
        // Every pair is symmetric about the lens centre and at one height.
        for (const CirclePair& p : circleWalk(LensKind::Converging, 60)) {
            // The offsets cancel at every step: (LensX − e + c) + (LensX + e − c) = 2·LensX.
            QCOMPARE(p.left.x + p.right.x, 2 * LensX);
            QCOMPARE(p.left.y, p.right.y);
        }
        QCOMPARE(int(circleWalk(LensKind::Diverging, 30).size()), CircleSteps);
    }

    void convergingRowsAreTheOverlap() {
        const auto rows = lensRows(LensKind::Converging, 30);
        // An empty list would let the loop below pass without checking a single row.
        QVERIFY(!rows.empty());
        for (const LensRow& r : rows) {
            QVERIFY(r.fromX <= r.toX);
            QVERIFY(r.fromX <= LensX && r.toX >= LensX);
        }
        // The widest row is on the axis: 2·(R − e) wide.
        int widest = 0;
        for (const LensRow& r : rows)
            widest = std::max(widest, r.toX - r.fromX);
        // With e = 18 the axis row runs from LensX + 18 − 30 to LensX − 18 + 30, which is 12 px on
        // each side and 24 in all.
        QCOMPARE(widest, 2 * (30 - 18));
    }

    void divergingRowsAreTheGapCutAtR() {
        const int radius = 40;
        const auto rows = lensRows(LensKind::Diverging, radius);
        QVERIFY(!rows.empty());
        for (const LensRow& r : rows) {
            // The roles of the ends are swapped against the converging lens: fromX lies on the
            // right circle and toX on the left one, so fromX may exceed toX. The cut is strict,
            // and for R = 40 it leaves toX above 471 and fromX below 551.
            QVERIFY(r.toX > LensX - radius);
            QVERIFY(r.fromX < LensX + radius);
        }
        // R = 40, e = 50: on the axis the gap runs between the inner edges of the circles,
        // from the right circle at 521 to the left one at 501.
        bool axisRow = false;
        for (const LensRow& r : rows)
            if (r.y == AxisY && r.fromX == 521 && r.toX == 501) axisRow = true;
        QVERIFY(axisRow);
        // Half a turn on, the left point is at LensX − e − R = 421, outside the cut: no row.
        const CirclePair far = circlePoints(radius, 50, 126);
        QCOMPARE(far.left, (Point{421, AxisY}));
        // The left point at 421 is below the limit LensX − 40 = 471, and its mirror point at 601
        // is past 551.
        QVERIFY(!rowInLens(LensKind::Diverging, radius, far));
    }

    void symbolHeightFromFirstAndLastRow_data() {
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("firstY");
        QTest::addColumn<int>("lastY");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("top");
        // The top lies half the height above the axis, with the odd half pixel dropped: 49 gives
        // 24 and 101 gives 50.
        QTest::newRow("R=30") << 30 << 377 << 400 << 49 << AxisY - 24;
        QTest::newRow("R=60") << 60 << 377 << 424 << 101 << AxisY - 50;
        QTest::newRow("R=90") << 90 << 378 << 447 << 148 << AxisY - 74;
    }
    void symbolHeightFromFirstAndLastRow() {
        QFETCH(int, radius);
        const auto rows = lensRows(LensKind::Converging, radius);
        // The first and last rows are read by position, so this test also fixes the order in which
        // lensRows returns them.
        QTEST(rows.front().y, "firstY");
        QTEST(rows.back().y, "lastY");
        const int s = lensSymbolHeight(rows);
        QTEST(s, "height");
        QTEST(lensSymbolTop(s), "top");
    }

    void focalLengthRoundsAtHalvesLikeTheBench_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("f");
        QTest::newRow("glass 30") << 0 << 30 << 25;
        QTest::newRow("glass 60") << 0 << 60 << 50;
        QTest::newRow("glass 90") << 0 << 90 << 75;
        // Diamond at 60 gives 25, so 30 falls on 12.5 and 90 on 37.5. The expected 12 and 38 are
        // both the even neighbour.
        QTest::newRow("diamond 30") << 1 << 30 << 12;
        QTest::newRow("diamond 60") << 1 << 60 << 25;
        QTest::newRow("diamond 90") << 1 << 90 << 38;
        QTest::newRow("glass 33: p = 55, 27.5 to even 28") << 0 << 33 << 28;
        QTest::newRow("diamond 33: 2R/k just under 27.5") << 1 << 33 << 14;
    }
    void focalLengthRoundsAtHalvesLikeTheBench() {
        QFETCH(int, item);
        QFETCH(int, radius);
        const auto n = refractiveIndex(item);
        // A failed QVERIFY leaves the test here, so the empty optional is not dereferenced below.
        QVERIFY(n.has_value());
        QTEST(focalLengthMm(radius, *n), "f");
    }

    void onlyTheTwoItemsHaveAnIndex() {
        // Items 0 and 1 are the ones used above; −1 and 2 are their nearest neighbours on either
        // side.
        QVERIFY(!refractiveIndex(-1));
        QVERIFY(!refractiveIndex(2));
        QCOMPARE(focalPx(14), 28);
    }

    void focalMarksSitOnFAnd2F() {
        // Glass, R = 30: f = 25, F = 50.
        const FocalMarks m = focalMarks(50);
        // The circles list the left mark before the right one, while the letters below start on
        // the right: circleX[0] is 461, but letters[0].x is 561.
        QCOMPARE(m.circleX, (std::array<int, 4>{461, 561, 411, 616}));
        QCOMPARE(m.letters[0].text, std::string("F"));
        QCOMPARE(m.letters[0].x, 561);
        QCOMPARE(m.letters[1].x, 461);
        QCOMPARE(m.letters[2].text, std::string("2F"));
        QCOMPARE(m.letters[2].x, 611);
        QCOMPARE(m.letters[3].x, 411);
        QCOMPARE(FocalLetterY, 381);
        QCOMPARE(DivergingOverlayLetterY, 384);
    }
};

// These tests touch no widgets, so a main without a GUI application is enough. The .moc include
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(LensGeometryTests)
#include "LensGeometryTests.moc"
