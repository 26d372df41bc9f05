// The figure area window at an interactive panel, plain and scaled: the functions chosen from
// their list by taps (their entries take no number pad), the interval and a limit typed on the
// number pad, the x-marker dragged by a finger, a long press where no right click is used, and
// a figure drawn by a finger.
#include "figure_area/Program.h"
#include "ui_kit/testing/ProgramFixture.h"
#include "ui_kit/testing/TouchTest.h"

#include <QComboBox>
#include <QLineEdit>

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

        QVERIFY(tap(find(f, "Label1")));
        QVERIFY(tap(find(f, "Edit1")));
        QVERIFY(!shownNumberPad());
        QVERIFY(tapComboItem(find<QComboBox>(f, "Combobox1"), 0));
        QCOMPARE(textOf(find(f, "Edit1")), QString("x"));
        QVERIFY(tap(find(f, "Label2")));
        QVERIFY(tapComboItem(find<QComboBox>(f, "Combobox1"), 6));
        QCOMPARE(textOf(find(f, "Edit2")), QString("x*x"));
        QVERIFY(tap(find(f, "Label3")));
        QCOMPARE(typeOnNumberPad(find<QLineEdit>(f, "Edit3"), "-2"), QString());
        QVERIFY(tap(find(f, "Label4")));
        QCOMPARE(typeOnNumberPad(find<QLineEdit>(f, "Edit4"), "2"), QString());
        QVERIFY(tap(find(f, "SpeedButton1"), QPoint(96, 28)));
        QCOMPARE(linesOf(find(f, "ListBox1")), (QStringList{"x(1)=0", "x(2)=1"}));

        // The marker follows the finger and writes the left limit, as under the mouse.
        QVERIFY(tap(find(f, "Label5")));
        QVERIFY(isShown(find(f, "Shape1")));
        QVERIFY(touchDrag(find(f, "Shape1"), QPoint(5, 5), QPoint(5 + 875 - 826, 5)));
        QCOMPARE(f->marker().Shape1->Left(), 875);
        QCOMPARE(textOf(find(f, "Edit5")), QString("1"));
        // A long press on a control that has no right click is a press held long: its click
        // comes when the finger lifts.
        QVERIFY(longPress(find(f, "Label6")));
        QVERIFY(isShown(find(f, "Edit6")));
        QCOMPARE(typeOnNumberPad(find<QLineEdit>(f, "Edit6"), "1,5"), QString());
        QVERIFY(tap(find(f, "Button1")));
        QVERIFY(messages().isEmpty());
    }

    // A figure drawn by a finger is the figure drawn by the mouse.
    void figureDrawnByAFinger() {
        ProgramFixture<figure_area::Program> program;
        TForm1* f = program->form1();
        f->drawnFigure().Button7->Show();
        QVERIFY(tap(find(f, "Button7")));
        QWidget* picture = find(f, "Image3");
        QVERIFY(isShown(picture));
        QVERIFY(touchDown(picture, QPoint(100, 200)));
        for (int x = 100; x <= 200; x += 10)
            QVERIFY(touchMove(picture, QPoint(x, 200)));
        for (int x = 200; x >= 100; x -= 10)
            QVERIFY(touchMove(picture, QPoint(x, 250)));
        QVERIFY(touchMove(picture, QPoint(100, 200)));
        settle();
        QVERIFY(touchUp(picture, QPoint(100, 200)));
        QCOMPARE(f->drawnFigure().DrawnStroke.count, 22);
        QCOMPARE(linesOf(find(f, "ListBox3")).size(), 11);
        QCOMPARE(linesOf(find(f, "ListBox3")).first(), QString("y1(1)=1,04"));
        QVERIFY(messages().isEmpty());
    }
};

KIT_TEST_MAIN(TouchTests)
#include "TouchTests.moc"
