// The roots window at an interactive panel, plain and scaled: the function tapped on the
// keypad (its entry takes no number pad), the tolerance typed on the number pad, a finger
// sliding off a key, and a long press where no right click is used.
#include "function_roots/Program.h"
#include "ui_kit/testing/ProgramFixture.h"
#include "ui_kit/testing/TouchTest.h"

using namespace kit::testing;
using function_roots::TForm1;

class TouchTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    void rootsAtThePanel_data() { plainAndScaled(); }
    void rootsAtThePanel() {
        QFETCH(QByteArray, scale);
        ForcedScale forced(scale);
        ProgramFixture<function_roots::Program> program;
        TForm1* f = program->form1();
        QCOMPARE(f->fitHost() != nullptr, !scale.isEmpty());

        // A finger that slides off a key before it lifts types nothing, as with the mouse.
        QWidget* x = find(f, "SpeedButton11");
        QVERIFY(touchDrag(x, x->rect().center(), x->rect().center() + QPoint(0, 60)));
        QCOMPARE(textOf(find(f, "Edit3")), QString());
        QCOMPARE(tapEach(f, {"SpeedButton11", "Label27", "SpeedButton15"}), QString());
        QCOMPARE(textOf(find(f, "Edit3")), QString("x^2"));
        QVERIFY(tap(find(f, "Edit3")));
        QVERIFY(!shownNumberPad());
        QCOMPARE(tapEach(f, {"Label28", "SpeedButton1", "SpeedButton6"}), QString());
        QCOMPARE(linesOf(find(f, "ListBox7")).size(), 1);

        // The point size: "<" takes a long press as a press held long, no right click.
        QCOMPARE(tapEach(f, {"Label6", "Label6"}), QString());
        QCOMPARE(textOf(find(f, "Label4")), QString("6"));
        QVERIFY(longPress(find(f, "Label3")));
        QCOMPARE(textOf(find(f, "Label4")), QString("5"));

        // The tolerance on the number pad beside its entry.
        QVERIFY(tap(find(f, "StaticText17")));
        QCOMPARE(typeOnNumberPad(find<QLineEdit>(f, "Edit4"), "0,002"), QString());
        QVERIFY(tap(find(f, "SpeedButton4")));
        QCOMPARE(linesOf(find(f, "ListBox7")).size(), 89);
        QVERIFY(messages().isEmpty());
    }
};

KIT_TEST_MAIN(TouchTests)
#include "TouchTests.moc"
