// The equation window at an interactive panel, plain and scaled: the equation tapped on the
// keypad, a bound typed on the number pad, a stored graph moved by a finger on its marker, and
// the marker's right click given by a long press.
#include "graph_intersections/Program.h"
#include "graph_intersections/windows/EquationWindow.h"
#include "ui_kit/testing/ProgramFixture.h"
#include "ui_kit/testing/TouchTest.h"

using namespace kit::testing;
using graph_intersections::TForm1;

namespace {

// sin(x)=x/2 over −5 … 5 tabulated and plotted, the f1 row picked: all by touch. The equation
// is tapped on the keypad (touching its entry brings no pad), the start of f1 on the number
// pad beside its entry, the other bounds on the keypad.
void roadToTheMarker(TForm1* f) {
    QCOMPARE(tapEach(f, {"Label7", "Label9", "SpeedButton8", "SpeedButton11", "SpeedButton9",
                         "SpeedButton24", "SpeedButton11", "SpeedButton3", "SpeedButton15"}),
             QString());
    QCOMPARE(textOf(find(f, "Edit3")), QString("sin(x)=x/2"));
    QVERIFY(tap(find(f, "Edit3")));
    QVERIFY(!shownNumberPad());
    QCOMPARE(tapEach(f, {"Label28", "Label1"}), QString());
    QCOMPARE(typeOnNumberPad(find<QLineEdit>(f, "Edit1"), "-5"), QString());
    QCOMPARE(
        tapEach(f, {"Label2", "SpeedButton18", "Label21", "SpeedButton23", "SpeedButton18",
                    "Label22", "SpeedButton18", "SpeedButton2", "SpeedButton1", "StaticText5"}),
        QString());
    QCOMPARE(textOf(find(f, "Edit2")) + textOf(find(f, "Edit6")) + textOf(find(f, "Edit7")),
             QString("5-55"));
    QVERIFY(isShown(find(f, "Shape5")));
    QVERIFY(messages().isEmpty());
}

// The f1 marker moved along one path, by a finger or by the mouse; where it ends.
QPoint dragMarker(TForm1* f, bool finger) {
    QWidget* m = find(f, "Shape5");
    const auto down = [&](QPoint p) { return finger ? touchDown(m, p) : press(m, p); };
    const auto move = [&](QPoint p) { return finger ? touchMove(m, p) : moveTo(m, p); };
    down(QPoint(8, 8));
    move(QPoint(53, 0)); // 50 right, 3 up
    for (int i = 0; i < 15; ++i)
        move(QPoint(3, 0));
    move(QPoint(3, 1));
    finger ? touchUp(m, QPoint(3, 3)) : release(m, QPoint(3, 3));
    settle();
    const auto* marker = find<kit::Shape>(f, "Shape5");
    return {marker->Left(), marker->Top()};
}

} // namespace

class TouchTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    // The marker follows the finger by the rule of its drag exactly as it follows the mouse
    // (a scaled window reaches only some logical points, the same ones for both), and its right
    // click by a long press clears the table of f1 and all drawing.
    void storedGraphAtThePanel_data() { plainAndScaled(); }
    void storedGraphAtThePanel() {
        QFETCH(QByteArray, scale);
        ForcedScale forced(scale);
        QPoint byMouse;
        {
            ProgramFixture<graph_intersections::Program> program;
            roadToTheMarker(program->form1());
            byMouse = dragMarker(program->form1(), false);
        }
        ProgramFixture<graph_intersections::Program> program;
        TForm1* f = program->form1();
        QCOMPARE(f->fitHost() != nullptr, !scale.isEmpty());
        roadToTheMarker(f);
        const QPoint at = dragMarker(f, true);
        QCOMPARE(at, byMouse);
        if (scale.isEmpty()) QCOMPARE(at, QPoint(866, 332));
        // Redrawn with its origin at the marker's centre: sin(1) one unit to the right.
        const QPoint origin = at + QPoint(4, 4);
        QCOMPARE(overlayPixel(f, origin.x() + 50, origin.y() - 42), QColor(Qt::blue));

        QVERIFY(!linesOf(find(f, "ListBox1")).isEmpty());
        QVERIFY(longPress(find(f, "Shape5")));
        QVERIFY(linesOf(find(f, "ListBox1")).isEmpty());
        QCOMPARE(overlayPixel(f, origin.x() + 50, origin.y() - 42).alpha(), 0);
        QVERIFY(messages().isEmpty());
    }
};

KIT_TEST_MAIN(TouchTests)
#include "TouchTests.moc"
