// The candle and the segment on the converging bench and the three objects on the diverging
// bench, walked by clicking and dragging as a pupil would, on a glass lens of R = 60 (F = 100).
#include "lens_optics/Program.h"
#include "lens_optics/logic/CandleImage.h"
#include "lens_optics/tests/LensControls.h"
#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/DivergingBench.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

using namespace kit::testing;
using namespace lens_optics::testing;
using namespace lens_optics;

namespace {

const QColor RayBlue(0, 0, 255);

void pick(kit::ComboBox* box, int item) {
    box->setCurrentIndex(item);
    emit box->activated(item);
    settle();
}

// From the radius entry to the images menu, glass.
void buildLens(LensBench& f, int radius) {
    f.show();
    settle();
    QVERIFY(typeInto(editIn(f, "Edit1"), QString::number(radius)));
    QVERIFY(click(pictureIn(f, "Image3")));
    QVERIFY(click(pictureIn(f, "Image8")));
    QVERIFY(click(pictureIn(f, "Image20")));
    QVERIFY(click(pictureIn(f, "Image21")));
    pick(comboIn(f, "ComboBox1"), 0);
    QVERIFY(click(pictureIn(f, "Image6")));
    if (f.kind() == LensKind::Converging) QVERIFY(click(pictureIn(f, "Image22")));
    QVERIFY(click(pictureIn(f, "Image12")));
}

// Presses the object, moves it by (dx, dy) and releases it there.
void drag(QWidget* object, int dx, int dy, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint grip(1, 1);
    QVERIFY(press(object, grip, button));
    // In window coordinates: the helpers take a negative local point for the centre.
    QVERIFY(moveTo(object->window(), object->pos() + grip + QPoint(dx, dy), button));
    QVERIFY(release(object, grip, button));
    settle();
}

QRect boundsOf(const kit::Control* c) {
    return {c->Left(), c->Top(), c->Width(), c->Height()};
}

bool blueNear(kit::Form& f, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (overlayPixel(&f, x + dx, y + dy).rgba() == RayBlue.rgba()) return true;
    return false;
}

QString message(LensBench& f) {
    return textOf(labelIn(f, "Label18"));
}

} // namespace

class ObjectConstructionTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }
    void cleanup() { QVERIFY2(messages().isEmpty(), qPrintable(messages().join(" | "))); }

    void candleGuidedThenDraggedInsideTheFocus() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        TForm7& f = p.form7();
        buildLens(f, 60);
        QVERIFY(click(pictureIn(f, "Image9")));
        QVERIFY(isShown(pictureIn(f, "Svecha")));
        QCOMPARE(textOf(labelIn(f, "Label8")), QString("105"));
        QCOMPARE(textOf(labelIn(f, "Label9")), QString("139")); // d = 511 − 233 = 278
        QCOMPARE(textOf(labelIn(f, "Label12")), QString("Переместите предмет мышкой"));
        QVERIFY(!pictureIn(f, "Image4")->isEnabled());
        QVERIFY(click(pictureIn(f, "Image25")));
        QVERIFY(pictureIn(f, "Image26")->isEnabled());
        QVERIFY(click(pictureIn(f, "Image26")));
        // The real image hangs below the axis, flame down, and the distance shows in pixels.
        QVERIFY(isShown(pictureIn(f, "svechaD")));
        QCOMPARE(boundsOf(pictureIn(f, "svechaD")), QRect(662, AxisY, 11, 59));
        QCOMPARE(textOf(labelIn(f, "Label11")), QString("156"));
        QCOMPARE(textOf(labelIn(f, "Label10")), QString("59"));

        // Dragged upwards and to d = 60: only sideways, and the pale candle stands upright.
        drag(pictureIn(f, "Svecha"), 218, -80);
        QCOMPARE(pictureIn(f, "Svecha")->Top(), CandleTop);
        QCOMPARE(pictureIn(f, "Svecha")->Left(), 442);
        QVERIFY(isShown(pictureIn(f, "svechaM")));
        QVERIFY(!isShown(pictureIn(f, "svechaD")));
        QCOMPARE(boundsOf(pictureIn(f, "svechaM")), QRect(357, AxisY, -48, -265));
        QCOMPARE(pictureIn(f, "svechaM")->geometry(), QRect(309, 111, 48, 265));
        QCOMPARE(textOf(labelIn(f, "Label11")),
                 QString("-75")); // millimetres again after a release
        QCOMPARE(
            message(f),
            QString("Изображение мнимое, увеличенное и находится над главной оптической осью."));
        // The dotted backward line reaches the virtual candle's tip.
        QVERIFY(blueNear(f, 358, 112) || blueNear(f, 434, 191));
    }

    void candleAgainstTheLensShowsTheDistanceOne() {
        // The flame tip at left + 9 stops two pixels before the lens centre: left 500, d = 2,
        // shown as 1 mm, a tiny virtual image (d′ = round(−200 / 98) = −2, shown as −1).
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        TForm7& f = p.form7();
        buildLens(f, 60);
        QVERIFY(click(pictureIn(f, "Image9")));
        drag(pictureIn(f, "Svecha"), 400, 0);
        QCOMPARE(pictureIn(f, "Svecha")->Left(), 500);
        QCOMPARE(textOf(labelIn(f, "Label9")), QString("1"));
        QCOMPARE(textOf(labelIn(f, "Label11")), QString("-1"));
        QVERIFY(isShown(pictureIn(f, "svechaM")) && !isShown(pictureIn(f, "svechaD")));
        QCOMPARE(
            message(f),
            QString("Изображение мнимое, увеличенное и находится над главной оптической осью."));
        QVERIFY(isShown(pictureIn(f, "Image12")));
    }

    void objectsStayWhollyOnTheBench_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QPoint>("at"); // left and top after the drag
        // The point starts at 220, 324 (5 × 5), the segment at 307, 318 (3 × 60), the candle at
        // 224, 271; the bench is 1016 × 704.
        QTest::newRow("point, left") << "Image7"
                                     << "Tochka" << QPoint(-400, 0) << QPoint(0, 324);
        QTest::newRow("point, top") << "Image7"
                                    << "Tochka" << QPoint(0, -500) << QPoint(220, 0);
        QTest::newRow("point, bottom") << "Image7"
                                       << "Tochka" << QPoint(0, 500) << QPoint(220, 699);
        QTest::newRow("segment, top left") << "Image10"
                                           << "Otrezok" << QPoint(-400, -500) << QPoint(0, 0);
        QTest::newRow("segment, bottom") << "Image10"
                                         << "Otrezok" << QPoint(0, 500) << QPoint(307, 644);
        QTest::newRow("candle, left") << "Image9"
                                      << "Svecha" << QPoint(-400, 0) << QPoint(0, 271);
    }
    void objectsStayWhollyOnTheBench() {
        QFETCH(QString, button);
        QFETCH(QString, object);
        QFETCH(QPoint, by);
        QFETCH(QPoint, at);
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        TForm7& f = p.form7();
        buildLens(f, 60);
        QVERIFY(click(&f, button));
        QWidget* w = find(&f, object);
        auto* o = dynamic_cast<kit::Control*>(w);
        QVERIFY(o);
        drag(w, by.x(), by.y());
        QCOMPARE(QPoint(o->Left(), o->Top()), at);
        QVERIFY(f.rect().contains(boundsOf(o)));
        // It can be grabbed again and brought back.
        drag(w, 100, 0);
        QCOMPARE(o->Left(), at.x() + 100);
    }

    void candleStepOneNamesTheImageItReallyBuilds() {
        // Glass, R = 90: F = 150, so the candle at its start (d = 278) lies between F and 2F.
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        TForm7& f = p.form7();
        buildLens(f, 90);
        QVERIFY(click(pictureIn(f, "Image9")));
        QVERIFY(click(pictureIn(f, "Image25")));
        QCOMPARE(message(f), QString("Изображение действительное, увеличенное и находится под "
                                     "главной оптической осью."));
        QVERIFY(click(pictureIn(f, "Image26")));
        QVERIFY(isShown(pictureIn(f, "svechaD")));
        QVERIFY(pictureIn(f, "svechaD")->Height() > CandleHeight);
    }

    void objectsReleasedAtTheFocusHaveNoImage() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        TForm7& f = p.form7();
        buildLens(f, 60);
        QVERIFY(click(pictureIn(f, "Image9")));
        QVERIFY(click(pictureIn(f, "Image25")));
        QVERIFY(click(pictureIn(f, "Image26")));
        QCOMPARE(pictureIn(f, "svechaD")->canvas().image().width(), 11); // the real image, as drawn
        drag(pictureIn(f, "Svecha"), 178, 0); // left 402: the flame tip at x = 411, d = F
        QVERIFY(!isShown(pictureIn(f, "svechaD")) && !isShown(pictureIn(f, "svechaM")));
        QCOMPARE(textOf(labelIn(f, "Label11")), QString("∞"));
        QCOMPARE(message(f), QString("Преломнённые лучи параллельны и изображение отсутствует."));
        // One pixel beyond the focus the image lies far off the bench: it is placed there but not
        // rendered at its 1900 × 10600 size.
        drag(pictureIn(f, "Svecha"), -1, 0);
        QVERIFY(isShown(pictureIn(f, "svechaD")));
        QCOMPARE(pictureIn(f, "svechaD")->Height(), 10600);
        QVERIFY(pictureIn(f, "svechaD")->canvas().image().width() < 100);
        QVERIFY(click(pictureIn(f, "Image12")));
        QVERIFY(click(pictureIn(f, "Image10")));
        drag(shapeIn(f, "Otrezok"), 104, 0); // left 411
        QVERIFY(!isShown(shapeIn(f, "OtrezokD")) && !isShown(shapeIn(f, "OtrezokM")));
        QCOMPARE(textOf(labelIn(f, "Label10")), QString("∞"));
        QCOMPARE(message(f), QString("Преломнённые лучи параллельны и изображение отсутствует."));
    }

    void segmentReleasedAtItsStartAndItsImageClicked() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        TForm7& f = p.form7();
        buildLens(f, 60);
        QVERIFY(click(pictureIn(f, "Image10")));
        QCOMPARE(shapeIn(f, "Otrezok")->Left(), 307);
        QCOMPARE(textOf(labelIn(f, "Label8")), QString("58"));
        QVERIFY(click(shapeIn(f, "Otrezok")));
        QCOMPARE(textOf(labelIn(f, "Label11")), QString("98")); // d′ = 196
        QCOMPARE(textOf(labelIn(f, "Label10")), QString("56"));
        QCOMPARE(boundsOf(shapeIn(f, "OtrezokD")), QRect(707, 374, 3, 58));
        QCOMPARE(message(f), QString("Изображение действительное, уменьшенное и находится под "
                                     "главной оптической осью."));

        // A click 20 pixels down the image joins (707, 394) through the centre to (307, 357).
        QVERIFY(click(shapeIn(f, "OtrezokD"), QPoint(1, 20)));
        QVERIFY(blueNear(f, 609, 385)); // on the image side of the centre
        QVERIFY(blueNear(f, 409, 367)); // on the object side
        QCOMPARE(shapeIn(f, "Tochka")->Top(), 357);
        QCOMPARE(shapeIn(f, "TochkaD")->Top(), 394);
        QVERIFY(pictureIn(f, "Image4")->isEnabled());
    }

    void farSegmentShowsItsImage() {
        // d = 304 > 3F: d′ = 149, h′ = 28; the bar at x 660..661 from the axis down.
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        TForm7& f = p.form7();
        buildLens(f, 60);
        QVERIFY(click(pictureIn(f, "Image10")));
        drag(shapeIn(f, "Otrezok"), -100, 0);
        QCOMPARE(textOf(labelIn(f, "Label11")), QString("74"));
        QVERIFY(isShown(shapeIn(f, "OtrezokD")));
        QCOMPARE(windowPixel(&f, 661, 390), RayBlue);
    }

    void clickOnTheVirtualImageKeepsItLeftOfTheLens() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        TForm7& f = p.form7();
        buildLens(f, 60);
        QVERIFY(click(pictureIn(f, "Image10")));
        drag(shapeIn(f, "Otrezok"), 144, -2); // left 451, top 316: d = 60, h = 60, d′ = −150
        QCOMPARE(boundsOf(shapeIn(f, "OtrezokM")), QRect(361, AxisY, -8, -150));
        // At the top of the dotted image: the image of the segment's upper end.
        QVERIFY(click(shapeIn(f, "OtrezokM"), QPoint(4, 0)));
        QCOMPARE(boundsOf(shapeIn(f, "OtrezokM")), QRect(361, AxisY, -8, -150));
        QCOMPARE(shapeIn(f, "TochkaM")->Top(), 226);
        QCOMPARE(shapeIn(f, "Tochka")->Top(), 316);
        QVERIFY(blueNear(f, 436, 301)); // on the line from (361, 226) to the lens centre
    }

    void rightClickLeavesTheSegmentDragging() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        TForm7& f = p.form7();
        buildLens(f, 60);
        QVERIFY(click(pictureIn(f, "Image10")));
        QVERIFY(click(pictureIn(f, "Image18")));
        QVERIFY(rightClick(shapeIn(f, "Otrezok"), QPoint(1, 1)));
        QVERIFY(f.Dragging);
        QCOMPARE(f.DragStartX, f.RaySteps);
        QCOMPARE(f.DragStartY, f.GrowSteps);
        // A move over it without a button makes it jump by the move point minus the counters.
        const int left = shapeIn(f, "Otrezok")->Left();
        QVERIFY(moveTo(shapeIn(f, "Otrezok"), QPoint(1, 30), Qt::NoButton));
        QCOMPARE(shapeIn(f, "Otrezok")->Left(), left + 1 - f.RaySteps);
        // Each move over it jumps it again; starting the segment afresh ends the left-over drag.
        QVERIFY(click(pictureIn(f, "Image12")));
        QVERIFY(click(pictureIn(f, "Image10")));
        QVERIFY(!f.Dragging);
        QVERIFY(moveTo(shapeIn(f, "Otrezok"), QPoint(1, 30), Qt::NoButton));
        QCOMPARE(shapeIn(f, "Otrezok")->Left(), 307);
    }

    void segmentGuidedStepsGrowTheImage() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        TForm7& f = p.form7();
        buildLens(f, 60);
        QVERIFY(click(pictureIn(f, "Image10")));
        QVERIFY(click(pictureIn(f, "Image18")));
        QVERIFY(isShown(shapeIn(f, "TochkaD")));
        QVERIFY(click(pictureIn(f, "Image19")));
        QCOMPARE(boundsOf(shapeIn(f, "OtrezokD")), QRect(706, AxisY, 3, 58));
        QCOMPARE(textOf(labelIn(f, "Label11")), QString("196"));
        QVERIFY(isShown(pictureIn(f, "Image12")));
    }

    void segmentBelowTheAxisAndInsideTheFocus() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        TForm7& f = p.form7();
        buildLens(f, 60);
        QVERIFY(click(pictureIn(f, "Image10")));
        drag(shapeIn(f, "Otrezok"), 54, 120); // left 361, top 438: h = −62, d = 150
        QCOMPARE(message(f), QString("Изображение действительное, увеличенное и находится над "
                                     "главной оптической осью."));
        drag(shapeIn(f, "Otrezok"), 90, -122); // left 451, top 316: d = 60, h = 60
        QVERIFY(isShown(shapeIn(f, "OtrezokM")));
        QCOMPARE(boundsOf(shapeIn(f, "OtrezokM")), QRect(361, AxisY, -8, -150));
        QCOMPARE(
            message(f),
            QString("Изображение мнимое, увеличенное и находится над главной оптической осью."));
        // The segment never reaches the lens.
        drag(shapeIn(f, "Otrezok"), 300, 0);
        QCOMPARE(shapeIn(f, "Otrezok")->Left(), 505);
    }

    void divergingPointReleasedAt311() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        TForm3& f = p.form3();
        buildLens(f, 60);
        QVERIFY(click(pictureIn(f, "Image7")));
        QCOMPARE(shapeIn(f, "Tochka")->Left(), 314);
        drag(shapeIn(f, "Tochka"), -3, 0);
        QCOMPARE(shapeIn(f, "Tochka")->Left(), 311);
        QCOMPARE(textOf(labelIn(f, "Label11")), QString("34"));
        const QRect m = shapeIn(f, "TochkaM")->geometry();
        QCOMPARE(m.left() + (m.width() + 1) / 2, 444);
        QCOMPARE(message(f), QString("Изображение мнимое, неперевёрнутое, уменьшенное."));
        QVERIFY(!isShown(pictureIn(f, "Image4")) && !isShown(pictureIn(f, "Image5")));
        // The dotted focus line starts at the left focus.
        QVERIFY(blueNear(f, 412, 375));
        // Past 491 the point jumps to 501.
        drag(shapeIn(f, "Tochka"), 181, 0);
        QCOMPARE(shapeIn(f, "Tochka")->Left(), 501);
    }

    void divergingPointGuidedSteps() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        TForm3& f = p.form3();
        buildLens(f, 60);
        QVERIFY(click(pictureIn(f, "Image7")));
        for (auto* step : {pictureIn(f, "Image13"), pictureIn(f, "Image14"),
                           pictureIn(f, "Image15"), pictureIn(f, "Image16")})
            QVERIFY(click(step));
        // The refracted ray rises away from the axis: h = 54, at x = 611 it is 54 pixels higher.
        QVERIFY(blueNear(f, 611, 268));
        QVERIFY(click(pictureIn(f, "Image17")));
        // d = 197: d′ = round(66.3) = 66, the rule's marker is 3 × 3 at (445, 376 − 18 − 2); it
        // shows as an 8 × 8 dot about the same centre, in its fill colour.
        QCOMPARE(textOf(labelIn(f, "Label11")), QString("33"));
        QCOMPARE(boundsOf(shapeIn(f, "TochkaM")), QRect(443, 354, 8, 8));
        settle();
        for (const QPoint& at : {QPoint(445, 356), QPoint(448, 359), QPoint(445, 359)})
            QCOMPARE(windowPixel(&f, at.x(), at.y()), kit::colors::clGradientActiveCaption);
        QVERIFY(isShown(shapeIn(f, "TochkaM")) && !isShown(shapeIn(f, "TochkaD")));
        QVERIFY(isShown(pictureIn(f, "Image12")) && !isShown(pictureIn(f, "Image17")));
        QCOMPARE(message(f), QString("Изображение мнимое, неперевёрнутое, уменьшенное."));
    }

    void divergingCandleAndSegment() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        TForm3& f = p.form3();
        buildLens(f, 60);
        QVERIFY(click(pictureIn(f, "Image9")));
        QCOMPARE(pictureIn(f, "Svecha")->Top(), AxisY - 106);
        QVERIFY(click(pictureIn(f, "Image23")));
        QVERIFY(click(pictureIn(f, "Image24")));
        // d = 282: the pale candle, round(106·74 / 282) = 28 high, stands on the axis.
        QCOMPARE(boundsOf(pictureIn(f, "svechaM")), QRect(437, 348, 5, 28));
        QCOMPARE(message(f), QString("Изображение мнимое, неперевёрнутое, уменьшенное."));
        drag(pictureIn(f, "Svecha"), 400, 0);
        QCOMPARE(pictureIn(f, "Svecha")->Left(), 501);
        // Its pale image overlaps it there; the candle's body is still the candle's to grab.
        QVERIFY(isShown(pictureIn(f, "svechaM")));
        const QPoint body(9, 90);
        QVERIFY(press(pictureIn(f, "Svecha"), body));
        QVERIFY(moveTo(&f, pictureIn(f, "Svecha")->pos() + body + QPoint(-100, 0)));
        QVERIFY(release(pictureIn(f, "Svecha"), body));
        settle();
        QCOMPARE(pictureIn(f, "Svecha")->Left(), 401);

        QVERIFY(click(pictureIn(f, "Image12")));
        QVERIFY(click(pictureIn(f, "Image10")));
        QVERIFY(click(pictureIn(f, "Image18")));
        QVERIFY(click(pictureIn(f, "Image19")));
        QVERIFY(isShown(shapeIn(f, "OtrezokM")));
        QCOMPARE(boundsOf(shapeIn(f, "OtrezokM")), QRect(LensX - 67, AxisY - 20, 1, 20));
        drag(shapeIn(f, "Otrezok"), 400, 0);
        QCOMPARE(shapeIn(f, "Otrezok")->Left(), 508);
        QVERIFY(isShown(shapeIn(f, "OtrezokM")));
        QVERIFY(!isShown(pictureIn(f, "Image4")) && !isShown(pictureIn(f, "Image5")));
    }
};

KIT_TEST_MAIN(ObjectConstructionTests)
#include "ObjectConstructionTests.moc"
