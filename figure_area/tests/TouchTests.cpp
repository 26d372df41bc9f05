// The figure area window at an interactive panel, plain and scaled: the functions chosen from
// their list by taps (their entries take no number pad), the interval and a limit typed on the
// number pad, the x-marker dragged by a finger, a long press where no right click is used, and
// a figure drawn by a finger.
#include "figure_area/Program.h"
#include "ui_kit/testing/ProgramFixture.h"
#include "ui_kit/testing/TouchTest.h"

using namespace kit::testing;
using figure_area::TForm1;

class TouchTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    void figureAtThePanel_data() { plainAndScaled(); }
    void figureAtThePanel() {
        QFETCH(QByteArray, scale);
        ForcedScale forced(scale);
        ProgramFixture<figure_area::Program> program;
        TForm1* f = program->form1();
        QCOMPARE(f->fitHost() != nullptr, !scale.isEmpty());

        QVERIFY(tap(f->Label1));
        QVERIFY(tap(f->Edit1));
        QVERIFY(!shownNumberPad());
        QVERIFY(tapComboItem(f->Combobox1, 0));
        QCOMPARE(f->Edit1->text(), QString("x"));
        QVERIFY(tap(f->Label2));
        QVERIFY(tapComboItem(f->Combobox1, 6));
        QCOMPARE(f->Edit2->text(), QString("x*x"));
        QVERIFY(tap(f->Label3));
        QCOMPARE(typeOnNumberPad(f->Edit3, "-2"), QString());
        QVERIFY(tap(f->Label4));
        QCOMPARE(typeOnNumberPad(f->Edit4, "2"), QString());
        QVERIFY(tap(f->SpeedButton1, QPoint(96, 28)));
        QCOMPARE(linesOf(f->ListBox1), (QStringList{"x(1)=0", "x(2)=1"}));

        // The marker follows the finger and writes the left limit, as under the mouse.
        QVERIFY(tap(f->Label5));
        QVERIFY(isShown(f->Shape1));
        QVERIFY(touchDrag(f->Shape1, QPoint(5, 5), QPoint(5 + 875 - 826, 5)));
        QCOMPARE(f->Shape1->Left(), 875);
        QCOMPARE(f->Edit5->text(), QString("1"));
        // A long press on a control that has no right click is a press held long: its click
        // comes when the finger lifts.
        QVERIFY(longPress(f->Label6));
        QVERIFY(isShown(f->Edit6));
        QCOMPARE(typeOnNumberPad(f->Edit6, "1,5"), QString());
        QVERIFY(tap(f->Button1));
        QVERIFY(messages().isEmpty());
    }

    // A figure drawn by a finger is the figure drawn by the mouse.
    void figureDrawnByAFinger() {
        ProgramFixture<figure_area::Program> program;
        TForm1* f = program->form1();
        f->Button7->Show();
        QVERIFY(tap(f->Button7));
        QWidget* picture = f->Image3;
        QVERIFY(isShown(picture));
        QVERIFY(touchDown(picture, QPoint(100, 200)));
        for (int x = 100; x <= 200; x += 10)
            QVERIFY(touchMove(picture, QPoint(x, 200)));
        for (int x = 200; x >= 100; x -= 10)
            QVERIFY(touchMove(picture, QPoint(x, 250)));
        QVERIFY(touchMove(picture, QPoint(100, 200)));
        settle();
        QVERIFY(touchUp(picture, QPoint(100, 200)));
        QCOMPARE(f->DrawnStroke.count, 22);
        QCOMPARE(linesOf(f->ListBox3).size(), 11);
        QCOMPARE(linesOf(f->ListBox3).first(), QString("y1(1)=1,04"));
        QVERIFY(messages().isEmpty());
    }
};

KIT_TEST_MAIN(TouchTests)
#include "TouchTests.moc"
