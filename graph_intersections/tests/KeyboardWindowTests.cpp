// Every lesson road by keyboard alone, and what assistive technology reads of the windows.
#include "graph_intersections/Program.h"
#include "graph_intersections/windows/EquationWindow.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

#include <QLineEdit>

using namespace kit::testing;
using namespace graph_intersections;

class KeyboardTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    void f1OpensTheGuideAndEscapeClosesIt() {
        ProgramFixture<Program> fixture;
        Program& p = fixture.program();
        QCOMPARE(guideRoadFault(p.form1()), QString());
        QCOMPARE(guideCaptionsFault(p.form1(), {p.form1()}), QString());
    }

    void everyControlWithAClickIsANamedButton() {
        ProgramFixture<Program> fixture{ProgramFixture<Program>::Start::Hidden};
        Program& p = fixture.program();
        for (QWidget* w : std::initializer_list<QWidget*>{p.form1()})
            QCOMPARE(unnamedButtons(w), QStringList());
    }

    // sin(x) = x/2 from the equation to its intersection points and roots by keys alone; at
    // every step the focus stands where the pupil goes on, each step a few Tab presses away.
    void keyboardRoadToTheRoots_data() { addScaleRows(); }
    void keyboardRoadToTheRoots() {
        const RowScale scale;
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        QCOMPARE(entryByKeys(f, "Label7", "Edit3", "sin(x)=x/2", 1), QString());
        QCOMPARE(stepByKeys(f, "Label28", 2), QString());
        QCOMPARE(focusName(f), "Label1");
        QCOMPARE(entryByKeys(f, "Label1", "Edit1", "-5", 0), QString());
        QCOMPARE(entryByKeys(f, "Label2", "Edit2", "5", 1), QString());
        QCOMPARE(entryByKeys(f, "Label21", "Edit6", "-5", 1), QString());
        QCOMPARE(entryByKeys(f, "Label22", "Edit7", "5", 1), QString());
        QCOMPARE(stepByKeys(f, "SpeedButton2", 1), QString());
        QCOMPARE(linesOf(find(f, "ListBox1")).size(), 10000);
        QCOMPARE(focusName(f), "SpeedButton1");
        QCOMPARE(stepByKeys(f, "SpeedButton1", 0), QString());
        QCOMPARE(focusName(f), "SpeedButton6");
        QCOMPARE(stepByKeys(f, "SpeedButton6", 0), QString());
        QCOMPARE(textOf(find(f, "Label11")), QString("Количество точек пересечения: 3"));
        QCOMPARE(linesOf(find(f, "ListBox8")).value(1), QString("x(2)=0"));
        // The next step: a tolerance of the pupil's own.
        QCOMPARE(focusName(f), "StaticText17");
        // "Удалить графики" is reached on purpose; the next equation starts at its prompt.
        QCOMPARE(stepByKeys(f, "StaticText16", 12), QString());
        QCOMPARE(focusName(f), "Label7");
        QVERIFY(messages().isEmpty());
    }

    // A keypad key goes in at the caret: what was typed stays. The keypad, the formula rows
    // and the point size arrows are one Tab stop each, the arrows moving inside.
    void keypadKeysInsertAtTheCaret() {
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        QCOMPARE(entryByKeys(find(f, "Label7"), find(f, "Edit3"), "sin(x)=x", 1), QString());
        QVERIFY(click(find(f, "SpeedButton3")));
        QVERIFY(click(find(f, "SpeedButton15")));
        QCOMPARE(textOf(find(f, "Edit3")), "sin(x)=x/2");
        key(f, Qt::Key_Home);
        key(f, Qt::Key_Tab);
        QCOMPARE(f->focusWidget()->parentWidget(), find(f, "Panel1"));
        key(f, Qt::Key_Home);
        QCOMPARE(focusName(f), "Label9");
        key(f, Qt::Key_Space);
        QCOMPARE(textOf(find(f, "Edit3")), "sinsin(x)=x/2");
        key(f, Qt::Key_Down);
        QCOMPARE(focusName(f), "SpeedButton8");
        key(f, Qt::Key_Tab);
        QCOMPARE(focusName(f), "Label28");
    }
};

KIT_TEST_MAIN(KeyboardTests)
#include "KeyboardWindowTests.moc"
