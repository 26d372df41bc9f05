// Roots of one function against the x-axis: near samples, merged points, listed texts, and
// the search of the function y = 0.
#include "function_roots/logic/RootSearch.h"
#include "graph_common/Sampling.h"

#include <QTest>

#include <cmath>
#include <functional>

using namespace function_roots;

namespace {

// The sample store as the window holds it: samples of f from `start` below 4.8, zeros after.
struct Store {
    // Both vectors have 20000 entries after sampled(), but just the first n are samples. The
    // search must be given n: the zeros after them would pass as near samples, and even the
    // constant 2 would seem to have roots.
    std::vector<double> x, f;
    int n = 0;
};

Store sampled(const std::function<double(double)>& fn, double start) {
    const graph_common::Samples s = graph_common::sampleFunction(fn, start, 4.8);
    // The count is taken before the padding, since after the resize size() would give 20000.
    Store store{s.x, s.y, s.count()};
    store.x.resize(20000, 0.0);
    store.f.resize(20000, 0.0);
    return store;
}

// fromStdString decodes UTF-8, so the Cyrillic lines compare correctly, and QCOMPARE can print a
// differing list entry.
QStringList qlines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const auto& l : lines)
        out << QString::fromStdString(l);
    return out;
}

} // namespace

// Qt Test runs each private slot as a separate test; they share no fields, so each builds its own
// samples and may run alone.
class RootSearchTests : public QObject {
    Q_OBJECT
private slots:
    void sineHasThreeRoots();
    void steepSineHasEveryRoot();
    void squareMergesIntoOnePoint();
    void logarithmRootSnapsToOne();
    void constantHasNoRoots();
    void enteredToleranceListsEverySample();
    void coincidenceWhenEverySampleIsZero();
    void headings();
    void zeroFunctionListsTenThousandRoots();
};

void RootSearchTests::sineHasThreeRoots() {
    const Store s = sampled([](double x) { return std::sin(x); }, -4.8);
    // Steps of 0.001 over a span of 9.6 make 9600 intervals, hence 9601 samples with both ends.
    QCOMPARE(s.n, 9601);
    const RootSearchResult r = searchRoots(s.x, s.f, s.n, 0.002, SearchKind::Merged);
    // Near 0 the samples -0.002 … 0.002 are within the tolerance, five of them; near each of -π
    // and π there are four (3.140 … 3.143 for π). 4 + 5 + 4 = 13 candidates, which merge into
    // three points.
    QCOMPARE(r.candidateCount, 13);
    QCOMPARE(r.points.size(), std::size_t(3));
    QVERIFY(std::fabs(r.points[0].meanX + M_PI) < 1e-3);
    QVERIFY(std::fabs(r.points[2].meanX - M_PI) < 1e-3);
    QCOMPARE(r.countText, std::string("Количество точек пересечения: 3"));
    const QStringList points = qlines(r.pointLines);
    QCOMPARE(points.size(), 3);
    // The last digits are left open because the mean of a run is near π, not equal to it: 3.140 …
    // 3.143 average 3.1415.
    QVERIFY2(points[0].startsWith("x(1)=-3,141") && points[0].endsWith("         y(1)=0"),
             qPrintable(points[0]));
    QCOMPARE(points[1], QString("x(2)=0         y(2)=0"));
    QVERIFY2(points[2].startsWith("x(3)=3,141") && points[2].endsWith("         y(3)=0"),
             qPrintable(points[2]));
    QCOMPARE(qlines(r.rootLines)[1], QString("x(2)=0"));
    QVERIFY(!r.coincides);
}

// sin(10x) crosses the axis 31 times on −4.8 … 4.8, mostly too steeply for a sample to fall
// within 0.002; every crossing is one root, listed with y = 0. The entered tolerance still
// lists the near samples only.
void RootSearchTests::steepSineHasEveryRoot() {
    const Store s = sampled([](double x) { return std::sin(10 * x); }, -4.8);
    const RootSearchResult r = searchRoots(s.x, s.f, s.n, 0.002, SearchKind::Merged);
    QCOMPARE(r.points.size(), std::size_t(31));
    // The outermost roots are ±15π/10 = ±4.712; the next, 5.027, is outside the range. So k = -15
    // is index 0 and is listed as number 1.
    for (int k = -15; k <= 15; ++k) {
        const auto& p = r.points[static_cast<std::size_t>(k + 15)];
        // The bound is tighter than the sample grid: the root 0.628319 is 0.000319 from its
        // nearest sample 0.628, so returning that sample would fail here.
        QVERIFY2(std::fabs(p.meanX - k * M_PI / 10) < 3e-4, qPrintable(QString::number(p.meanX)));
        QVERIFY(QString::fromStdString(r.pointLines[static_cast<std::size_t>(k + 15)])
                    .endsWith(QString("y(%1)=0").arg(k + 16)));
    }
    QCOMPARE(r.countText, std::string("Количество точек пересечения: 31"));
    const RootSearchResult near = searchRoots(s.x, s.f, s.n, 0.002, SearchKind::PerSample);
    QCOMPARE(near.candidateCount, static_cast<int>(near.points.size()));
    QVERIFY(near.points.size() < 31);
}

void RootSearchTests::squareMergesIntoOnePoint() {
    const Store s = sampled([](double x) { return x * x; }, -4.8);
    const RootSearchResult r = searchRoots(s.x, s.f, s.n, 0.002, SearchKind::Merged);
    // x² stays within 0.002 up to |x| = 0.0447, which gives 44 samples on each side of 0 and 0
    // itself: 89.
    QCOMPARE(r.candidateCount, 89);
    QCOMPARE(r.points.size(), std::size_t(1));
    QCOMPARE(r.points[0].size, 89);
    QCOMPARE(qlines(r.pointLines), QStringList{"x(1)=0         y(1)=0"});
}

void RootSearchTests::logarithmRootSnapsToOne() {
    // The start is above 0 because the logarithm is infinite at 0 and NaN below it.
    const Store s = sampled([](double x) { return std::log(x); }, 0.001);
    QCOMPARE(s.n, 4800);
    const RootSearchResult r = searchRoots(s.x, s.f, s.n, 0.002, SearchKind::Merged);
    QCOMPARE(r.points.size(), std::size_t(1));
    // The near samples are 0.999 … 1.002, as ln(0.998) = -0.002002 is just outside. Their mean is
    // 1.0005, yet the listed root must read exactly 1.
    QCOMPARE(qlines(r.rootLines), QStringList{"x(1)=1"});
}

void RootSearchTests::constantHasNoRoots() {
    const Store s = sampled([](double) { return 2.0; }, -4.8);
    const RootSearchResult r = searchRoots(s.x, s.f, s.n, 0.002, SearchKind::Merged);
    QCOMPARE(r.candidateCount, 0);
    // The result's tolerance does not simply repeat the 0.002 passed in: without candidates it is
    // 0.
    QCOMPARE(r.tolerance, 0.0);
    QCOMPARE(qlines(r.pointLines), QStringList{"Точек пересечения нет"});
    QCOMPARE(qlines(r.rootLines), QStringList{"Корней уравнения нет"});
    QCOMPARE(r.countText, std::string("Количество точек пересечения: 0"));
}

void RootSearchTests::enteredToleranceListsEverySample() {
    const Store s = sampled([](double x) { return x * x; }, -4.8);
    const RootSearchResult r = searchRoots(s.x, s.f, s.n, 0.002, SearchKind::PerSample);
    QCOMPARE(r.points.size(), std::size_t(89));
    QCOMPARE(r.countText, std::string("Количество точек пересечения основных и приближенных: 89"));
    // Eleven blanks before y; the tolerance still snaps y = x²/2 to 0.
    QVERIFY(QString::fromStdString(r.pointLines[0]).endsWith("           y(1)=0"));
    QVERIFY(!r.coincides); // this search draws its points without the test
}

void RootSearchTests::coincidenceWhenEverySampleIsZero() {
    // 0*x is not spelled "0": every sample is near, one run, and then the whole axis.
    const Store s = sampled([](double x) { return 0 * x; }, -4.8);
    // For negative x the product is -0.0, which must count as zero like the rest, or the single
    // run would break.
    const RootSearchResult r = searchRoots(s.x, s.f, s.n, 0.002, SearchKind::Merged);
    QCOMPARE(r.points.size(), std::size_t(1));
    QCOMPARE(r.identIndex, 2);
    QVERIFY(r.coincides);
    QCOMPARE(r.tolerance, 0.0);
}

void RootSearchTests::headings() {
    QCOMPARE(rootsHeading("sin(x)"), std::string("Корни уравнения:  sin(x)=0"));
    // A nonzero constant is headed as a plain function, with or without a sign; 0 keeps the
    // equation form.
    QCOMPARE(rootsHeading("2"), std::string("y=2"));
    QCOMPARE(rootsHeading("-5"), std::string("y=-5"));
    QCOMPARE(rootsHeading("0"), std::string("Корни уравнения:  0=0"));
}

void RootSearchTests::zeroFunctionListsTenThousandRoots() {
    // The argument is the index already used, so numbering goes on from the next one: 0 starts at
    // x(1), 7 at x(8).
    const ZeroRoots z = zeroFunctionRoots(0);
    QCOMPARE(z.lastIndex, 10000);
    QCOMPARE(z.x.size(), std::size_t(10000));
    QCOMPARE(QString::fromStdString(z.pointLines.front()), QString("x(1)=-5      y(1)=0"));
    QCOMPARE(QString::fromStdString(z.rootLines.front()), QString("x(1)=-5"));
    QVERIFY2(QString::fromStdString(z.rootLines.back()).startsWith("x(10000)=4,99"),
             z.rootLines.back().c_str());
    // The last of 10000 points from -5 in steps of 0.001 is -5 + 9.999 = 4.999; the end 5 is not
    // included.
    QVERIFY(std::fabs(z.x.back() - 4.999) < 1e-9);
    QCOMPARE(zeroFunctionRoots(7).pointLines.front(), std::string("x(8)=-5      y(8)=0"));
}

// The guiless main starts no GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(RootSearchTests)
#include "RootSearchTests.moc"
