// The lens benches at an interactive panel, plain and scaled: the radius typed on the number
// pad, the steps tapped, the segment dragged by a finger, and the right-click commands (the
// axis bar, the segment's central ray) given by a long press.
#include "lens_optics/Program.h"
#include "lens_optics/logic/LensGeometry.h"
#include "lens_optics/tests/LensControls.h"
#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/Laboratory.h"
#include "lens_optics/windows/LensKindsMenu.h"
#include "ui_kit/testing/ProgramFixture.h"
#include "ui_kit/testing/TouchTest.h"

using namespace kit::testing;
using namespace lens_optics::testing;
using namespace lens_optics;

namespace {

bool blueNear(kit::Form& f, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (overlayPixel(&f, x + dx, y + dy) == QColor(Qt::blue)) return true;
    return false;
}

// From the radius entry to the images menu of the converging bench, glass, all by touch.
void buildByTouch(TForm7& f, int radius) {
    f.show();
    settle();
    QCOMPARE(typeOnNumberPad(editIn(f, "Edit1"), QString::number(radius)), QString());
    for (QWidget* step : {pictureIn(f, "Image3"), pictureIn(f, "Image8"), pictureIn(f, "Image20"),
                          pictureIn(f, "Image21")})
        QVERIFY2(tap(step), qPrintable(step->objectName()));
    QVERIFY(tapComboItem(comboIn(f, "ComboBox1"), 0)); // glass
    for (QWidget* step : {pictureIn(f, "Image6"), pictureIn(f, "Image22"), pictureIn(f, "Image12")})
        QVERIFY2(tap(step), qPrintable(step->objectName()));
}

} // namespace

class TouchTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }
    void cleanup() { QVERIFY2(messages().isEmpty(), qPrintable(messages().join(" | "))); }

    void segmentAtThePanel_data() { plainAndScaled(); }
    void segmentAtThePanel() {
        QFETCH(QByteArray, scale);
        ForcedScale forced(scale);
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        TForm7& f = fixture->form7();
        buildByTouch(f, 60);
        QCOMPARE(labelIn(f, "Label7")->caption(), QString("50")); // mm: F = 100 pixels
        QCOMPARE(f.fitHost() != nullptr, !scale.isEmpty());

        // The axis bar's right click: a long press turns it white.
        QVERIFY(longPress(shapeIn(f, "Shape1"), QPoint(1, 20)));
        QCOMPARE(shapeIn(f, "Shape1")->brushColor(), QColor(Qt::white));

        QVERIFY(tap(pictureIn(f, "Image10")));
        QVERIFY(tap(pictureIn(f, "Image18")));
        QVERIFY(tap(pictureIn(f, "Image19")));
        QVERIFY(isShown(shapeIn(f, "OtrezokD")));
        // The central ray from the image tip, by a long press on the image (the construction
        // wiped first, as its rays run close by): halfway from the lens centre to the tip it
        // passes (LensX + d′ / 2, AxisY + n / 2).
        f.forceRepaint();
        settle();
        const int n = f.GrowSteps, halfway = LensX + 98;
        QVERIFY(!blueNear(f, halfway, AxisY + n / 2));
        QVERIFY(longPress(shapeIn(f, "OtrezokD")));
        QVERIFY(blueNear(f, halfway, AxisY + n / 2));

        // A finger dragging the segment past the lens stops where the mouse stops it.
        QVERIFY(touchDrag(shapeIn(f, "Otrezok"), QPoint(1, 1), QPoint(400, 1)));
        QCOMPARE(shapeIn(f, "Otrezok")->Left(), LensX - 6);
        QVERIFY(!f.Dragging);
        // Its right click by a long press leaves it dragging, as the mouse's does.
        QVERIFY(longPress(shapeIn(f, "Otrezok"), QPoint(1, 1)));
        QVERIFY(f.Dragging);
        QCOMPARE(f.DragStartX, f.RaySteps);
    }

    void laboratoryEntriesTakeTheNumberPad_data() { plainAndScaled(); }
    void laboratoryEntriesTakeTheNumberPad() {
        QFETCH(QByteArray, scale);
        ForcedScale forced(scale);
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        TForm2& menu = fixture->form2();
        menu.show();
        settle();
        QVERIFY(tap(pictureIn(menu, "Image4")));
        TForm8& lab = fixture->form8();
        QVERIFY(lab.isVisible());
        QCOMPARE(typeOnNumberPad(editIn(lab, "Edit1"), "100"), QString());
        QVERIFY(isShown(pictureIn(lab, "Image7")));
        QCOMPARE(typeOnNumberPad(editIn(lab, "Edit7"), "5,5"), QString());
        // A long press on a control without a right click is a press held long: its click
        // comes on release, no ring, as the mouse would have it.
        QVERIFY(longPress(pictureIn(lab, "Image7")));
        QVERIFY(!isShown(pictureIn(lab, "Image7")));
    }
};

KIT_TEST_MAIN(TouchTests)
#include "TouchTests.moc"
