// The image of a point on the converging bench, glass R = 60 (f = 50 mm, F = 100 pixels):
// the guided steps, dragging with its limit, the construction on release and the free rays.
#include "lens_optics/Program.h"
#include "lens_optics/tests/LensControls.h"
#include "lens_optics/windows/ConvergingBench.h"
#include "runtime/Round.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

#include <QPointingDevice>
#include <cmath>
#include <memory>

using namespace kit::testing;
using namespace lens_optics::testing;
using namespace lens_optics;
using runtime::Round;

namespace {

// blueNear compares the whole rgba value with this one, so a neighbouring shade does not count as
// a ray.
const QColor Blue(0, 0, 255);

// Searches the 3 by 3 block about (x, y), because the points the tests work out are rounded and
// the drawn line may pass a pixel to the side. In a negated check all nine pixels have to be free
// of this blue.
bool blueNear(kit::Form& f, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (overlayPixel(&f, x + dx, y + dy).rgba() == Blue.rgba()) return true;
    return false;
}

// A bench at the images menu with a glass lens (R = 60 unless asked otherwise).
struct Bench {
    // Members are initialised in the order of their declaration, and p and f are both taken from
    // the fixture, so the fixture has to stay above them.
    ProgramFixture<Program> fixture{ProgramFixture<Program>::Start::Hidden};
    Program& p = fixture.program();
    TForm7& f = p.form7();
    explicit Bench(const QString& radius = "60") {
        f.show();
        settle();
        typeInto(editIn(f, "Edit1"), radius);
        for (QWidget* w :
             std::initializer_list<QWidget*>{pictureIn(f, "Image3"), pictureIn(f, "Image8"),
                                             pictureIn(f, "Image20"), pictureIn(f, "Image21")})
            click(w);
        comboIn(f, "ComboBox1")->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        emit comboIn(f, "ComboBox1")->activated(0);
        settle();
        click(pictureIn(f, "Image6"));
        click(pictureIn(f, "Image22"));
        click(pictureIn(f, "Image12"));
        // Messages left over from the way to this menu are dropped, so a later check for an empty
        // list speaks for the test's own steps alone.
        clearMessages();
    }
    // Presses on the point, drags it so that its left edge and its height become as asked,
    // and releases it there.
    void dragPointTo(int left, int h, bool releaseIt = true) {
        // The shape is gripped 2 pixels inside its corner, and the same 2 pixels are added to the
        // target below, so its left edge lands on left itself. QVERIFY leaves by a plain return,
        // so this helper has to stay void.
        kit::Shape* t = shapeIn(f, "Tochka");
        QVERIFY(press(t, QPoint(2, 2)));
        settle();
        // Window coordinates: the helpers read a negative local point as "the centre".
        const int top = AxisY - h - 2;
        // For h = 60 the top edge is to come to AxisY - 62, and the pointer goes to AxisY - 60,
        // the height of the point itself.
        moveTo(&f, QPoint(left + 2, top + 2));
        // Without the release the drag is still in progress, so a caller can read the labels in
        // that state and has to send the release itself.
        if (!releaseIt) return;
        release(t, QPoint(2, 2));
        settle();
    }
};

// Relative luminance of a colour (sRGB).
double luminance(const QColor& c) {
    // Undoes the sRGB curve, since the weights below apply to linear light. White comes to 1 and
    // black to 0.
    const auto channel = [](double v) {
        v /= 255;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The contrast of a label's text as shown: its most frequent colour (the ground) against the
// colour that differs most from it (the letters).
double shownContrast(QWidget* label) {
    // Grabbing from the window takes in the ground painted behind the text as well. geometry() is
    // measured in the label's parent, so the rectangle fits a label that sits directly in the
    // window.
    const QImage shot = label->window()->grab(label->geometry()).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    // Transparent black is a start value: as long as it is not among the counted colours its count
    // reads as 0, and the first colour met replaces it.
    QRgb ground = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > counts.value(ground)) ground = it.key();
    const double lg = luminance(QColor(ground));
    double best = 1;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        const double l = luminance(QColor(it.key()));
        // The lighter colour goes on top, so the ratio is at least 1 both for dark letters on
        // light and for the reverse. Black on white gives 1.05 / 0.05 = 21. Blended pixels at the
        // letter edges lie in between and do not raise the result.
        best = std::max(best, (std::max(l, lg) + 0.05) / (std::min(l, lg) + 0.05));
    }
    return best;
}

} // namespace

// Each test builds a Bench of its own, so the tests share no form state. What they do share is the
// message list, which init empties before every test function and data row.
class PointImageTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    // Walks through the construction button by button. The point starts at d = LensX - 220 = 291,
    // beyond 2F = 200, so the image has to come out real, reduced and inverted.
    void guidedStepsEndWithARealImage() {
        Bench b;
        TForm7& f = b.f;
        QVERIFY(click(pictureIn(f, "Image7")));
        QCOMPARE(shapeIn(f, "Tochka")->Left(), 220);
        QCOMPARE(shapeIn(f, "Tochka")->Top(), AxisY - 52); // round(101 / 2 + 2) = round(52.5) = 52
        QCOMPARE(
            labelIn(f, "Label18")->caption(),
            QString("Последовательно нажимайте на каждую кнопку 4-х шагов, а затем \"Готово\"."));
        // Building the object replaces the entry controls and the menu picture with the step
        // buttons.
        QVERIFY(!isShown(editIn(f, "Edit1")) && !isShown(labelIn(f, "Label19")) &&
                !isShown(pictureIn(f, "Image7")) && !isShown(buttonIn(f, "Button1")));
        QCOMPARE(labelIn(f, "Label8")->caption(), QString("50"));
        QCOMPARE(labelIn(f, "Label9")->caption(), QString("146")); // d = 291, 145.5 to even
        QVERIFY(!click(pictureIn(f, "Image15")));                  // later steps wait their turn

        const QStringList steps{"Первый луч направлен от точки параллельно главной оптической оси.",
                                "После преломления луч проходит через фокус после линзы.",
                                "Второй луч направлен от точки и до центра линзы.",
                                "После преломления луч своего направления не меняет."};
        kit::Picture* buttons[] = {pictureIn(f, "Image13"), pictureIn(f, "Image14"),
                                   pictureIn(f, "Image15"), pictureIn(f, "Image16")};
        // The order is part of the test: a step accepts its click after the one before it is done,
        // then shows its own sentence and hides its button.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(click(buttons[i]));
            QCOMPARE(labelIn(f, "Label18")->caption(), steps[i]);
            QVERIFY(!isShown(buttons[i]));
        }
        QVERIFY(isShown(pictureIn(f, "Image24")));
        // The four rays alone do not reveal the image distance; it appears after the click on
        // Image17 below.
        QVERIFY(!isShown(labelIn(f, "Label11")));
        // x = 300 lies between the point and the lens, and the ray runs there at the point's own
        // height, h = 50.
        QVERIFY(blueNear(f, 300, AxisY - 50)); // the parallel ray
        QVERIFY(click(pictureIn(f, "Image17")));
        QCOMPARE(labelIn(f, "Label18")->caption(),
                 QString("Изображение действительное, уменьшенное и "
                         "находится под главной оптической осью."));
        // d′ = round(29100 / 191) = 152, h′ = round(50·152 / 291) = 26; marker 3 raised to 4.
        QCOMPARE(labelIn(f, "Label11")->caption(), QString("76"));
        QCOMPARE(labelIn(f, "Label10")->caption(), QString("26"));
        QVERIFY(isShown(shapeIn(f, "TochkaD")) && isShown(labelIn(f, "Label12")) &&
                isShown(pictureIn(f, "Image12")) && isShown(labelIn(f, "Label7")));
        QCOMPARE(shapeIn(f, "TochkaD")->Left(), LensX + 152);
        QCOMPARE(shapeIn(f, "TochkaD")->Top(), AxisY + 26);
        QCOMPARE(shapeIn(f, "TochkaD")->Width(), 4);
        // The finished construction puts away the controls of the steps, so it cannot be completed
        // a second time from here.
        QVERIFY(!isShown(pictureIn(f, "Image24")) && !isShown(pictureIn(f, "Image17")));
        QVERIFY(messages().isEmpty());
    }

    // The hint to move the object is readable and names the input in use.
    void moveHintIsReadableAndNamesTheInput() {
        Bench b;
        TForm7& f = b.f;
        QVERIFY(click(pictureIn(f, "Image7")));
        // All five clicks are needed, in this order, because the hint appears with the finished
        // construction.
        for (kit::Picture* step :
             {pictureIn(f, "Image13"), pictureIn(f, "Image14"), pictureIn(f, "Image15"),
              pictureIn(f, "Image16"), pictureIn(f, "Image17")})
            QVERIFY(click(step));
        QVERIFY(isShown(labelIn(f, "Label12")));
        QCOMPARE(textOf(labelIn(f, "Label12")), QString("Переместите объект мышкой"));
        QVERIFY2(shownContrast(labelIn(f, "Label12")) >= 4.5,
                 qPrintable(QString::number(shownContrast(labelIn(f, "Label12")))));
        // A key press makes the keyboard the input in use, and the hint has to follow without a
        // new construction.
        key(&f, Qt::Key_Tab);
        QCOMPARE(textOf(labelIn(f, "Label12")), QString("Переместите объект стрелками"));
        // The test owns the device that createTouchDevice returns, so the pointer deletes it at
        // the end.
        const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
        // The temporary event sequence sends its points when it is destroyed at the end of the
        // statement, so the press and the release arrive as two separate events.
        QTest::touchEvent(&f, finger.get()).press(0, QPoint(300, 200));
        QTest::touchEvent(&f, finger.get()).release(0, QPoint(300, 200));
        settle();
        QCOMPARE(textOf(labelIn(f, "Label12")), QString("Переместите объект пальцем"));
        // A mouse click after the touch has to switch the wording back. The text is read without
        // asking whether the label is still shown.
        QVERIFY(click(pictureIn(f, "Image12")));
        QCOMPARE(textOf(labelIn(f, "Label12")), QString("Переместите объект мышкой"));
    }

    // By the same formulas as for R = 60, d′ = round(150·291 / 141) = 310 and h′ = round(74·310 /
    // 291) = 79, which is larger than h = 74, so the message has to say enlarged.
    void guidedStepsOfALongLensEndWithAnEnlargedImage() {
        // Glass, R = 90: F = 150, the point starts at d = 291 < 2F with h = 74: h′ = 79.
        Bench b("90");
        TForm7& f = b.f;
        QVERIFY(click(pictureIn(f, "Image7")));
        for (kit::Picture* step :
             {pictureIn(f, "Image13"), pictureIn(f, "Image14"), pictureIn(f, "Image15"),
              pictureIn(f, "Image16"), pictureIn(f, "Image17")})
            QVERIFY(click(step));
        QCOMPARE(labelIn(f, "Label8")->caption(), QString("74"));
        QCOMPARE(labelIn(f, "Label10")->caption(), QString("79"));
        QCOMPARE(
            labelIn(f, "Label18")->caption(),
            QString("Изображение действительное, увеличенное и находится под главной оптической "
                    "осью."));
    }

    // One pixel beyond the focus the distances grow long: left = 360 gives d = 151, d′ = 150·151 /
    // 1 = 22650, shown halved as 11325, and h′ = 374·22650 / 151 = 56100.
    void valueLabelsShowTheirWholeText_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("h");
        QTest::addColumn<QString>("imageHeight");
        QTest::addColumn<QString>("imageDistance");
        // Glass, R = 90 (F = 150), the point at the top edge one pixel beyond or before the
        // focus, or at the bottom edge: the longest values the panel can be given.
        QTest::newRow("beyond F, top") << 360 << 374 << "56100"
                                       << "11325";
        // Here d = 149, so the divisor d - F is -1 and both results turn negative: d′ = -22350,
        // shown as -11175, and h′ = -56100. The minus sign makes these texts the widest.
        QTest::newRow("inside F, top") << 362 << 374 << "-56100"
                                       << "-11175";
        QTest::newRow("beyond F, bottom") << 360 << -325 << "-48750"
                                          << "11325";
    }
    void valueLabelsShowTheirWholeText() {
        QFETCH(int, left);
        QFETCH(int, h);
        Bench b("90");
        TForm7& f = b.f;
        QVERIFY(click(pictureIn(f, "Image7")));
        b.dragPointTo(left, h);
        QCOMPARE(labelIn(f, "Label8")->caption(), QString::number(h));
        QTEST(labelIn(f, "Label10")->caption(), "imageHeight");
        QTEST(labelIn(f, "Label11")->caption(), "imageDistance");
        // The panel and the labels are compared through geometry(), which is measured in the
        // parent, so they have to share one.
        const QRect panel = pictureIn(f, "Image11")->geometry();
        for (kit::Label* l : {labelIn(f, "Label8"), labelIn(f, "Label9"), labelIn(f, "Label10"),
                              labelIn(f, "Label11")}) {
            // The width the caption needs is set against the room inside the label, so a text that
            // would be cut off fails even though caption() returns it whole.
            const int textWidth = l->fontMetrics().horizontalAdvance(l->caption());
            QVERIFY2(textWidth <= l->contentsRect().width(), qPrintable(l->objectName()));
            QVERIFY2(panel.contains(l->geometry()), qPrintable(l->objectName()));
        }
    }

    // The distance d is LensX - left in pixels, and the two distance labels show half of it, as
    // 100 pixels stand for 50 mm. Heights are shown in pixels. For left = 211, d = 300, d′ =
    // 100·300 / 200 = 150, shown as 75, and h′ = 60·150 / 300 = 30.
    void releaseBuildsTheImage_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("h");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("imageDistance");
        QTest::addColumn<QString>("imageHeight");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("marker"); // 1 real, -1 virtual, 0 none
        const QString real = "Изображение действительное, ";
        QTest::newRow("d = 3F") << 211 << 60 << "150"
                                << "75"
                                << "30"
                                << real + "уменьшенное и находится под главной оптической осью."
                                << 1;
        // At d = 200 the image distance is 200 too, so h′ equals h and the message has a wording
        // of its own for equal size.
        QTest::newRow("d = 2F")
            << 311 << 60 << "100"
            << "100"
            << "60" << real + "равное величине предмета и находится под главной оптической осью."
            << 1;
        // d = 120 gives d′ = 100·120 / 20 = 600, which puts the image at LensX + 600, past the
        // right edge. The message gains a clause, while the marker is still expected to count as
        // shown.
        QTest::newRow("d = 1.2F, off screen")
            << 391 << 60 << "60"
            << "300"
            << "300"
            << real + "увеличенное и находится под главной оптической осью, находится за пределами "
                      "экрана."
            << 1;
        // d = 60 lies inside F, so d′ = 100·60 / -40 = -150, left of the lens, and h′ = -150. A
        // positive h′ is measured downwards, so the negative one means above the axis.
        QTest::newRow("inside F")
            << 451 << 60 << "30"
            << "-75"
            << "-150"
            << "Изображение мнимое, увеличенное и находится над главной оптической осью." << -1;
        // With the point below the axis the signs of h and h′ swap: h = -40 gives h′ = -20, and
        // the real image lies above.
        QTest::newRow("below the axis, real")
            << 211 << -40 << "150"
            << "75"
            << "-20" << real + "уменьшенное и находится над главной оптической осью." << 1;
        QTest::newRow("below the axis, virtual")
            << 451 << -40 << "30"
            << "-75"
            << "100"
            << "Изображение мнимое, увеличенное и находится под главной оптической осью." << -1;
        // With h = 0 the height says nothing about the side, and a real image gets the wording for
        // below the axis.
        QTest::newRow("on the axis, real")
            << 211 << 0 << "150"
            << "75"
            << "0" << real + "уменьшенное и находится под главной оптической осью." << 1;
        // The virtual counterpart expects an empty message, yet its marker is shown.
        QTest::newRow("on the axis, virtual") << 451 << 0 << "30"
                                              << "-75"
                                              << "0"
                                              << "" << -1;
        // d equals F, so d - F is zero and there is no finite image: both labels show the infinity
        // sign and neither marker appears.
        QTest::newRow("at the focus")
            << 411 << 60 << "50"
            << "∞"
            << "∞"
            << "Преломнённые лучи параллельны и изображение отсутствует." << 0;
    }
    void releaseBuildsTheImage() {
        QFETCH(int, left);
        QFETCH(int, h);
        QFETCH(int, marker);
        Bench b;
        TForm7& f = b.f;
        QVERIFY(click(pictureIn(f, "Image7")));
        b.dragPointTo(left, h);
        QCOMPARE(shapeIn(f, "Tochka")->Left(), left);
        QCOMPARE(labelIn(f, "Label8")->caption(), QString::number(h));
        QTEST(labelIn(f, "Label9")->caption(), "distance");
        QTEST(labelIn(f, "Label11")->caption(), "imageDistance");
        QTEST(labelIn(f, "Label10")->caption(), "imageHeight");
        QTEST(labelIn(f, "Label18")->caption(), "message");
        // The two markers exclude each other, and at the focus both stay hidden.
        QCOMPARE(isShown(shapeIn(f, "TochkaD")), marker == 1);
        QCOMPARE(isShown(shapeIn(f, "TochkaM")), marker == -1);
        QVERIFY(isShown(labelIn(f, "Label11")) && isShown(pictureIn(f, "Image12")) &&
                isShown(labelIn(f, "Label12")));
        QVERIFY(messages().isEmpty());
        const ConvergingImage& im = f.lastImage();
        if (marker == 1) {
            // The marker is centred on the image point.
            const QRect r = shapeIn(f, "TochkaD")->geometry();
            QVERIFY(std::abs(r.center().x() - (LensX + im.dPrime)) <= 2);
            QVERIFY(std::abs(r.center().y() - (AxisY + im.hPrime)) <= 2);
        }
        if (marker == -1) {
            // Negative sizes: drawn left of and above its stored corner, centred on the image.
            QVERIFY(shapeIn(f, "TochkaM")->Width() < 0);
            const QRect r = shapeIn(f, "TochkaM")->geometry();
            // QRect::right() is the last column inside the rectangle, so one more gives the edge,
            // which is where the stored Left lies when the width is negative.
            QCOMPARE(r.right() + 1, shapeIn(f, "TochkaM")->Left());
            QVERIFY(std::abs(r.center().x() - (LensX + im.dPrime)) <= 1);
        }
        if (marker == 0) {
            // Both refracted rays run parallel up to the right edge.
            QVERIFY(blueNear(f, 1014, AxisY - h + Round(503.0 * h / 100)));
            QVERIFY(blueNear(f, 1014, AxisY + Round(503.0 * h / 100)));
        }
    }

    void pointStaysLeftOfTheLens() {
        Bench b;
        TForm7& f = b.f;
        QVERIFY(click(pictureIn(f, "Image7")));
        // The target lies beyond the lens. The point has to stop at 505, 6 pixels short of it,
        // which the distance label shows as 3.
        b.dragPointTo(700, 30, false);
        QCOMPARE(shapeIn(f, "Tochka")->Left(), 505);
        QCOMPARE(labelIn(f, "Label9")->caption(), QString("3")); // live labels while dragging
        release(shapeIn(f, "Tochka"), QPoint(2, 2));
        settle();
        // The release must keep the limited position and build the image from it; d = 6 is well
        // inside F, hence a virtual image.
        QCOMPARE(shapeIn(f, "Tochka")->Left(), 505);
        QCOMPARE(
            labelIn(f, "Label18")->caption(),
            QString("Изображение мнимое, увеличенное и находится над главной оптической осью."));
    }

    void raysStayUntilTheNextPress() {
        Bench b;
        TForm7& f = b.f;
        QVERIFY(click(pictureIn(f, "Image7")));
        b.dragPointTo(211, 60);
        QVERIFY(blueNear(f, 300, AxisY - 60)); // the parallel ray
        // 611 is LensX + 100, the focus behind the lens, where the refracted ray crosses the axis.
        QVERIFY(blueNear(f, 611, AxisY));      // through the focus
        QVERIFY(press(shapeIn(f, "Tochka"), QPoint(2, 2)));
        settle();
        QVERIFY(!blueNear(f, 300, AxisY - 60));
        QVERIFY(!blueNear(f, 611, AxisY));
        // A release without any movement has to bring back the same construction that the press
        // wiped.
        release(shapeIn(f, "Tochka"), QPoint(2, 2));
        settle();
        QVERIFY(blueNear(f, 300, AxisY - 60));
        // The images menu clears them and hides the objects.
        QVERIFY(click(pictureIn(f, "Image12")));
        QVERIFY(!blueNear(f, 300, AxisY - 60));
        QVERIFY(!isShown(shapeIn(f, "Tochka")) && !isShown(shapeIn(f, "TochkaD")) &&
                !isShown(labelIn(f, "Label8")));
        QVERIFY(isShown(pictureIn(f, "Image7")));
    }

    void virtualImageHasDottedExtensions() {
        Bench b;
        TForm7& f = b.f;
        QVERIFY(click(pictureIn(f, "Image7")));
        b.dragPointTo(451, 60);
        // The dotted line from the lens back to the virtual marker's corner (367, 232), and the
        // refracted ray in one piece as far as the ray before the lens: 16 steps, to x = 575.
        const int cx = shapeIn(f, "TochkaM")->Left(), cy = shapeIn(f, "TochkaM")->Top();
        // Nineteen points are sampled along the line. Its gaps may swallow some of them, so more
        // than ten hits are enough.
        int blue = 0;
        for (int i = 1; i < 20; ++i) {
            const int x = LensX + (cx - LensX) * i / 20,
                      y = (AxisY - 60) + (cy - (AxisY - 60)) * i / 20;
            blue += blueNear(f, x, y);
        }
        QVERIFY(blue > 10);
        // At 64 pixels past the lens the refracted ray has fallen 60·64 / 100 = 38. At x = 590 it
        // would have fallen 47, and there it must already have ended.
        QVERIFY(blueNear(f, 575, AxisY - 60 + 38));
        QVERIFY(!blueNear(f, 590, AxisY - 60 + 47));
    }

    void freeRaysThroughTheLensSymbol() {
        Bench b;
        TForm7& f = b.f;
        QVERIFY(click(pictureIn(f, "Image7")));
        b.dragPointTo(211, 60);
        const int y = pictureIn(f, "Image4")->Top() + 10;
        // The midpoint between the lens point and the image is checked before the click too, so
        // that the hit afterwards is due to the new ray and not to the construction. The image
        // lies at x = 661, LensX + 150.
        QVERIFY(!blueNear(f, (507 + 661) / 2, (y + shapeIn(f, "TochkaD")->Top()) / 2));
        QVERIFY(click(pictureIn(f, "Image4"), QPoint(4, 10)));
        // From the clicked lens point to the image and back to the object point.
        QVERIFY(blueNear(f, (507 + 661) / 2, (y + shapeIn(f, "TochkaD")->Top()) / 2));
        QVERIFY(blueNear(f, (507 + 211) / 2, (y + shapeIn(f, "Tochka")->Top()) / 2));
        QVERIFY(click(pictureIn(f, "Image4"), QPoint(4, 90)));
        const int y2 = pictureIn(f, "Image4")->Top() + 90;
        QVERIFY(blueNear(f, (507 + 661) / 2, (y2 + shapeIn(f, "TochkaD")->Top()) / 2));
        QVERIFY(blueNear(f, (507 + 661) / 2,
                         (y + shapeIn(f, "TochkaD")->Top()) / 2)); // each click adds one
    }

    void lensSymbolClickedBeforeAnyObjectDrawsNothing() {
        // At the images menu the symbol is clickable, but no object has been built yet.
        Bench b;
        TForm7& f = b.f;
        QVERIFY(isShown(pictureIn(f, "Image4")));
        // The click itself has to be accepted; otherwise the missing ray would prove nothing about
        // the handler.
        QVERIFY(click(pictureIn(f, "Image4"), QPoint(4, 10)));
        QCOMPARE(messages(), QStringList());
        QVERIFY(!blueNear(f, 600, pictureIn(f, "Image4")->Top() + 10));
    }
};

KIT_TEST_MAIN(PointImageTests)
#include "PointImageTests.moc"
