#include "ui_kit/Kit.h"
#include "ui_kit/NumberPad.h"
#include "ui_kit/Touch.h"
#include "ui_kit/TouchRing.h"
#include "ui_kit/testing/TouchTest.h"

using namespace kit;
using namespace kit::testing;

namespace {
// A sub-window of a lesson: a device that is dragged and deleted by a right click, an entry
// field, a field typed through the window's own keypad, and what each handler did, in order.
struct Bench {
    Form main{"MainForm", QSize(200, 100)};
    Form form{"BenchForm", QSize(1016, 704)};
    Shape* device = new Shape(&form, "Device", 300, 300, 60, 40);
    Edit* entry = new Edit(&form, "Entry", 136, 72, 41, 25);
    Edit* keypadEntry = new Edit(&form, "KeypadEntry", 600, 72, 120, 25);
    Edit* cornerEntry = new Edit(&form, "CornerEntry", 960, 670, 50, 25);
    QStringList did;
    QPoint grip;
    bool dragging = false;

    static QString button(MouseButton b) { return b == MouseButton::Right ? "R" : "L"; }

    Bench() {
        useOwnKeypad(keypadEntry);
        device->onMouseDown = [this](MouseButton b, int x, int y) {
            did << "down " + button(b);
            grip = QPoint(x, y);
            dragging = b == MouseButton::Left;
        };
        device->onMouseMove = [this](Qt::MouseButtons, int x, int y) {
            if (dragging)
                device->SetBounds(device->Left() + x - grip.x(), device->Top() + y - grip.y(), 60,
                                  40);
        };
        device->onMouseUp = [this](MouseButton b, int, int) {
            did << "up " + button(b);
            dragging = false;
        };
        device->onClick = [this] { did << "click"; };
        device->onContextPopup = [this](int, int) { did << "context"; };
        entry->onReturn = [this] { did << "return"; };
        main.show();
        form.show();
        settle();
    }
    QPoint devicePlace() const { return {device->Left(), device->Top()}; }
};

const QStringList RightClick{"down R", "up R", "context"};
const QStringList LeftClick{"down L", "click", "up L"};
} // namespace

class TouchTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    void tapAndDragAreTheMouse_data() { plainAndScaled(); }
    void tapAndDragAreTheMouse() {
        QFETCH(QByteArray, scale);
        ForcedScale forced(scale);
        Bench b;
        QCOMPARE(b.form.fitHost() != nullptr, !scale.isEmpty());
        QVERIFY(tap(b.device));
        QCOMPARE(b.did, LeftClick);
        b.did.clear();
        // A drag goes where the finger goes, from the point where it came down.
        QVERIFY(touchDrag(b.device, QPoint(10, 10), QPoint(210, 110)));
        QCOMPARE(b.devicePlace(), QPoint(500, 400));
        QVERIFY(!b.did.contains("context"));
        QCOMPARE(b.did.first(), QString("down L"));
        QCOMPARE(b.did.last(), QString("up L"));
        // A finger that trembles less than the slop is still a tap.
        b.did.clear();
        QVERIFY(touchDown(b.device, QPoint(10, 10)));
        QVERIFY(touchMove(b.device, QPoint(13, 12)));
        QVERIFY(touchUp(b.device, QPoint(13, 12)));
        QCOMPARE(b.did, LeftClick);
        QCOMPARE(b.devicePlace(), QPoint(500, 400));
    }

    void longPressIsTheRightClick_data() { plainAndScaled(); }
    void longPressIsTheRightClick() {
        QFETCH(QByteArray, scale);
        ForcedScale forced(scale);
        Bench b;
        QVERIFY(touchDown(b.device, QPoint(30, 20)));
        // While the finger is held, a ring fills around it, over the window's drawings; the
        // control hears nothing until the ring is full.
        QTRY_VERIFY(TouchRing::instance() && TouchRing::instance()->isVisible());
        TouchRing* ring = TouchRing::instance();
        QVERIFY(ring->progress() > 0.2);
        if (ring->progress() < 0.9) QVERIFY(b.did.isEmpty());
        QCOMPARE(ring->pos() + QPoint(ring->width() / 2, ring->height() / 2), QPoint(330, 320));
        // At one o'clock on the ring: filled already.
        const QColor filled = windowPixel(&b.form, 330 + TouchRing::Radius / 2, 320 - 31);
        QVERIFY2(filled.blue() > 150 && filled.red() < 80, qPrintable(filled.name()));
        QTRY_COMPARE(b.did, RightClick);
        QVERIFY(!ring->isVisible());
        // Nothing else fires: not the drag, not the lift.
        QVERIFY(touchMove(&b.form, QPoint(600, 500)));
        QVERIFY(touchUp(&b.form, QPoint(600, 500)));
        QCOMPARE(b.did, RightClick);
        QCOMPARE(b.devicePlace(), QPoint(300, 300));
        // The next tap is a tap again.
        b.did.clear();
        QVERIFY(tap(b.device));
        QCOMPARE(b.did, LeftClick);
    }

    void mouseKeepsItsButtons() {
        Bench b;
        QVERIFY(rightClick(b.device));
        QCOMPARE(b.did, RightClick);
        b.did.clear();
        // A mouse button held still is no long press: no ring, no right click.
        QVERIFY(press(b.device));
        QCOMPARE(b.did, QStringList{"down L"});
        QTest::qWait(LongPressMs + 100);
        QVERIFY(!TouchRing::instance() || !TouchRing::instance()->isVisible());
        QVERIFY(release(b.device));
        settle();
        QCOMPARE(b.did, LeftClick);
        // Neither the mouse nor the keyboard brings the pad.
        QVERIFY(click(b.entry));
        QVERIFY(b.entry->hasFocus());
        QVERIFY(!shownNumberPad());
        QVERIFY(typeByKeyboard(b.entry, "45"));
        QVERIFY(!shownNumberPad());
    }

    void numberPadTypesNextToTheField_data() { plainAndScaled(); }
    void numberPadTypesNextToTheField() {
        QFETCH(QByteArray, scale);
        ForcedScale forced(scale);
        Bench b;
        QVERIFY(tap(b.entry));
        QWidget* pad = shownNumberPad();
        QVERIFY(pad);
        QVERIFY(isShown(pad));
        QVERIFY(b.entry->hasFocus());
        QVERIFY(!pad->geometry().intersects(b.entry->geometry()));
        QVERIFY(b.form.rect().contains(pad->geometry()));
        QVERIFY(tapPadKeys("-12,5"));
        QCOMPARE(b.entry->text(), QString("-12,5"));
        QVERIFY(tapPadKey("⌫"));
        QCOMPARE(b.entry->text(), QString("-12,"));
        QVERIFY(b.entry->hasFocus());
        QVERIFY(tapPadKey("Ввод"));
        QCOMPARE(b.did, QStringList{"return"});
        QVERIFY(!shownNumberPad());

        // A field in the corner: the pad stands above it and to its left, inside the window.
        QVERIFY(tap(b.cornerEntry));
        QVERIFY(shownNumberPad());
        QVERIFY(!shownNumberPad()->geometry().intersects(b.cornerEntry->geometry()));
        QVERIFY(b.form.rect().contains(shownNumberPad()->geometry()));
        // A touch elsewhere puts it away, and that touch does what it does.
        QVERIFY(tap(b.device));
        QVERIFY(!shownNumberPad());
        QCOMPARE(b.did.last(), QString("up L"));
        // Escape puts it away and nothing else: the sub-window stays.
        QVERIFY(tap(b.entry));
        QVERIFY(shownNumberPad());
        key(&b.form, Qt::Key_Escape);
        QVERIFY(!shownNumberPad());
        QVERIFY(b.form.isVisible());
        // A field with its window's own keypad gets none.
        QVERIFY(tap(b.keypadEntry));
        QVERIFY(!shownNumberPad());
        QVERIFY(b.keypadEntry->hasFocus());
    }

    void numberPadFollowsItsField() {
        Bench b;
        QVERIFY(tap(b.entry));
        QVERIFY(shownNumberPad());
        // The field going (hidden by a step, or its window hidden) takes the pad with it.
        b.entry->Hide();
        QVERIFY(!shownNumberPad());
        b.entry->Show();
        QVERIFY(tap(b.entry));
        b.form.hide();
        QVERIFY(!shownNumberPad());
        b.form.show();
        settle();
        QVERIFY(!shownNumberPad());
        // Showing, hiding and moving the pad clears no drawing of the window.
        Canvas& c = b.form.canvas();
        c.setPenColor(Qt::red);
        c.setPenWidth(3);
        c.moveTo(100, 150);
        c.lineTo(400, 150);
        QVERIFY(tap(b.entry));
        settle();
        QVERIFY(tapPadKey("Ввод"));
        settle();
        QCOMPARE(overlayPixel(&b.form, 300, 150), QColor(Qt::red));
    }

    void padPlace_data() {
        QTest::addColumn<QRect>("field");
        QTest::addColumn<QRect>("place");
        QTest::newRow("below") << QRect(136, 72, 41, 25) << QRect(136, 101, 232, 208);
        QTest::newRow("below, shifted off the right edge")
            << QRect(900, 72, 100, 25) << QRect(784, 101, 232, 208);
        QTest::newRow("above at the bottom")
            << QRect(300, 600, 73, 27) << QRect(300, 388, 232, 208);
        QTest::newRow("right of a tall field") << QRect(10, 50, 60, 640) << QRect(74, 50, 232, 208);
        QTest::newRow("left of a tall field at the right")
            << QRect(900, 50, 110, 640) << QRect(664, 50, 232, 208);
    }
    void padPlace() {
        QFETCH(QRect, field);
        QFETCH(QRect, place);
        QCOMPARE(numberPadPlace(field, QSize(232, 208), QRect(0, 0, 1016, 704)), place);
    }
};

KIT_TEST_MAIN(TouchTests)
#include "TouchTests.moc"
