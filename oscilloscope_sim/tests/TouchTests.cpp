// The bench at an interactive panel, plain and scaled: devices placed by a tap, dragged by a
// finger (stopping at their bound as under the mouse) and deleted through the command a long
// press offers. The bench has no entry field, so no number pad.
#include "oscilloscope_sim/Program.h"
#include "oscilloscope_sim/windows/BenchWindow.h"
#include "ui_kit/testing/ProgramFixture.h"
#include "ui_kit/testing/TouchTest.h"

#include <QLineEdit>

using namespace oscilloscope_sim;
using namespace kit::testing;

class TouchTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    void lampAtThePanel_data() { plainAndScaled(); }
    void lampAtThePanel() {
        QFETCH(QByteArray, scale);
        ForcedScale forced(scale);
        ProgramFixture<Program> program;
        TForm1* f = program->form1();
        QCOMPARE(f->fitHost() != nullptr, !scale.isEmpty());
        QVERIFY(f->findChildren<QLineEdit*>().isEmpty());

        QVERIFY(tap(find<kit::Picture>(f, "Image1")));
        QVERIFY(isShown(find<kit::Picture>(f, "Image2")));
        QCOMPARE(f->state().DeviceCount, 1);
        // Past its bound the lamp stops where the mouse drag stops it, its parts with it.
        QVERIFY(touchDrag(find<kit::Picture>(f, "Image2"), QPoint(40, 60), QPoint(240, 85)));
        QCOMPARE(
            QPoint(find<kit::Picture>(f, "Image2")->Left(), find<kit::Picture>(f, "Image2")->Top()),
            QPoint(730, 55));
        QCOMPARE(
            QPoint(find<kit::Label>(f, "Label1")->Left(), find<kit::Label>(f, "Label1")->Top()),
            QPoint(750, 175));
        QVERIFY(!f->state().DragActive);
        QVERIFY(find<kit::Label>(f, "Label1")->isHidden());

        // A long press offers the delete command and moves nothing; a tap on it deletes.
        QVERIFY(longPress(find<kit::Picture>(f, "Image2"), QPoint(40, 60)));
        QVERIFY(isShown(find<kit::Label>(f, "Label1")));
        QCOMPARE(
            QPoint(find<kit::Picture>(f, "Image2")->Left(), find<kit::Picture>(f, "Image2")->Top()),
            QPoint(730, 55));
        QVERIFY(!f->state().DragActive);
        QVERIFY(tap(find<kit::Label>(f, "Label1")));
        QVERIFY(find<kit::Picture>(f, "Image2")->isHidden() &&
                find<kit::Label>(f, "Label1")->isHidden());
        QCOMPARE(f->state().DeviceCount, 0);
        QVERIFY(messages().isEmpty());
    }

    void generatorDeletedByALongPress() {
        ProgramFixture<Program> program;
        TForm1* f = program->form1();
        QVERIFY(tap(find<kit::Picture>(
            f, "ImagVykl"))); // the generator takes the pointer once the scope is on
        QVERIFY(tap(find<kit::Picture>(f, "Image50")));
        QVERIFY(longPress(find<kit::Picture>(f, "Image47")));
        QVERIFY(isShown(find<kit::Label>(f, "Label40")));
        QVERIFY(tap(find<kit::Label>(f, "Label40")));
        QVERIFY(find<kit::Picture>(f, "Image47")->isHidden() &&
                find<kit::Label>(f, "Label40")->isHidden());
    }
};

KIT_TEST_MAIN(TouchTests)
#include "TouchTests.moc"
