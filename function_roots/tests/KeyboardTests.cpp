// Every lesson road by keyboard alone, and what assistive technology reads of the windows.
#include "function_roots/Program.h"
#include "function_roots/windows/RootsWindow.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

using namespace kit::testing;
using namespace function_roots;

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

    // sin(x) from the entry to its roots with the default and with the pupil's tolerance, then
    // a fresh start, by keys alone; at every step the focus stands where the pupil goes on,
    // never on a control that undoes the work or leaves.
    void keyboardRoadToTheRoots_data() { addScaleRows(); }
    void keyboardRoadToTheRoots() {
        const RowScale scale;
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        QCOMPARE(tabsTo(find(f, "Edit3")), 1);
        typeText(f, "sin(x)");
        QCOMPARE(stepByKeys(f, "Label28", 2), QString());
        QCOMPARE(focusName(f), "SpeedButton1");
        QCOMPARE(stepByKeys(f, "SpeedButton1", 0), QString());
        QCOMPARE(focusName(f), "SpeedButton6");
        QCOMPARE(stepByKeys(f, "SpeedButton6", 0), QString());
        QCOMPARE(textOf(find(f, "StaticText20")), QString("Корни уравнения:  sin(x)=0"));
        QCOMPARE(linesOf(find(f, "ListBox8")).size(), 3);
        QCOMPARE(focusName(f), "StaticText17");
        QCOMPARE(stepByKeys(f, "StaticText17", 0), QString());
        QCOMPARE(focusName(f), "Edit4");
        typeText(f, "0,01");
        QCOMPARE(stepByKeys(f, "SpeedButton4", 1), QString());
        QVERIFY(linesOf(find(f, "ListBox8")).size() > 3);
        // "Удалить функцию и график" is reached on purpose and starts again at the function box.
        QCOMPARE(stepByKeys(f, "StaticText16", 5), QString());
        QCOMPARE(focusName(f), "Edit3");
        QCOMPARE(textOf(find(f, "Edit3")), QString());
        QVERIFY(f->isVisible());
        QVERIFY(messages().isEmpty());
    }

    // A keypad key goes in at the caret of the function box: what was typed stays.
    void keypadKeysInsertAtTheCaret() {
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        QCOMPARE(tabsTo(find(f, "Edit3")), 1);
        typeText(f, "sin(x)");
        QVERIFY(click(find(f, "SpeedButton17")));
        QCOMPARE(textOf(find(f, "Edit3")), "sin(x)4");
        key(f, Qt::Key_Home);
        key(f, Qt::Key_Tab);
        QCOMPARE(f->focusWidget()->parentWidget(), find(f, "Panel1"));
        key(f, Qt::Key_Home);
        key(f, Qt::Key_Space);
        QCOMPARE(textOf(find(f, "Edit3")), "sinsin(x)4");
    }
};

KIT_TEST_MAIN(KeyboardTests)
#include "KeyboardTests.moc"
