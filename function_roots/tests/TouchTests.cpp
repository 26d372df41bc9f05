// The roots window at an interactive panel, plain and scaled: the function tapped on the
// keypad (its entry takes no number pad), the tolerance typed on the number pad, a finger
// sliding off a key, and a long press where no right click is used.
#include "function_roots/Program.h"
#include "ui_kit/testing/ProgramFixture.h"
#include "ui_kit/testing/TouchTest.h"

using namespace kit::testing;
using function_roots::TForm1;

namespace {

void tapAll(TForm1* f, std::initializer_list<const char*> names) {
    for (const char* name : names)
        QVERIFY2(tap(find(f, name)), name);
}

} // namespace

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
        QCOMPARE(f->Edit3->text(), QString());
        tapAll(f, {"SpeedButton11", "Label27", "SpeedButton15"});
        QCOMPARE(f->Edit3->text(), QString("x^2"));
        QVERIFY(tap(f->Edit3));
        QVERIFY(!shownNumberPad());
        tapAll(f, {"Label28", "SpeedButton1", "SpeedButton6"});
        QCOMPARE(linesOf(find(f, "ListBox7")).size(), 1);

        // The point size: "<" takes a long press as a press held long, no right click.
        tapAll(f, {"Label6", "Label6"});
        QCOMPARE(f->Label4->caption(), QString("6"));
        QVERIFY(longPress(find(f, "Label3")));
        QCOMPARE(f->Label4->caption(), QString("5"));

        // The tolerance on the number pad beside its entry.
        QVERIFY(tap(find(f, "StaticText17")));
        QVERIFY(tap(f->Edit4));
        QWidget* pad = shownNumberPad();
        QVERIFY(pad);
        QVERIFY(!pad->geometry().intersects(f->Edit4->geometry()));
        QVERIFY(f->rect().contains(pad->geometry()));
        QVERIFY(tapPadKeys("0,002"));
        QVERIFY(tapPadKey("Ввод"));
        QVERIFY(!shownNumberPad());
        QCOMPARE(f->Edit4->text(), QString("0,002"));
        QVERIFY(tap(find(f, "SpeedButton4")));
        QCOMPARE(linesOf(find(f, "ListBox7")).size(), 89);
        QVERIFY(messages().isEmpty());
    }
};

KIT_TEST_MAIN(TouchTests)
#include "TouchTests.moc"
