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

        QVERIFY(tap(f->tools.Image1));
        QVERIFY(isShown(f->lamp.Image2));
        QCOMPARE(f->DeviceCount, 1);
        // Past its bound the lamp stops where the mouse drag stops it, its parts with it.
        QVERIFY(touchDrag(f->lamp.Image2, QPoint(40, 60), QPoint(240, 85)));
        QCOMPARE(QPoint(f->lamp.Image2->Left(), f->lamp.Image2->Top()), QPoint(730, 55));
        QCOMPARE(QPoint(f->lamp.Label1->Left(), f->lamp.Label1->Top()), QPoint(750, 175));
        QVERIFY(!f->DragActive);
        QVERIFY(f->lamp.Label1->isHidden());

        // A long press offers the delete command and moves nothing; a tap on it deletes.
        QVERIFY(longPress(f->lamp.Image2, QPoint(40, 60)));
        QVERIFY(isShown(f->lamp.Label1));
        QCOMPARE(QPoint(f->lamp.Image2->Left(), f->lamp.Image2->Top()), QPoint(730, 55));
        QVERIFY(!f->DragActive);
        QVERIFY(tap(f->lamp.Label1));
        QVERIFY(f->lamp.Image2->isHidden() && f->lamp.Label1->isHidden());
        QCOMPARE(f->DeviceCount, 0);
        QVERIFY(messages().isEmpty());
    }

    void generatorDeletedByALongPress() {
        ProgramFixture<Program> program;
        TForm1* f = program->form1();
        QVERIFY(tap(f->scope.ImagVykl)); // the generator takes the pointer once the scope is on
        QVERIFY(tap(f->tools.Image50));
        QVERIFY(longPress(f->generator.Image47));
        QVERIFY(isShown(f->generator.Label40));
        QVERIFY(tap(f->generator.Label40));
        QVERIFY(f->generator.Image47->isHidden() && f->generator.Label40->isHidden());
    }
};

KIT_TEST_MAIN(TouchTests)
#include "TouchTests.moc"
