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
    }

    void everyControlWithAClickIsANamedButton() {
        ProgramFixture<Program> fixture{ProgramFixture<Program>::Start::Hidden};
        Program& p = fixture.program();
        for (QWidget* w : std::initializer_list<QWidget*>{p.form1()})
            QCOMPARE(unnamedButtons(w), QStringList());
    }

    // sin(x) from the entry to its roots: Tab, Space and typing only.
    void keyboardRoadToTheRoots() {
        ProgramFixture<Program> fixture;
        Program& p = fixture.program();
        TForm1* f = p.form1();
        QVERIFY(typeByKeyboard(find(f, "Edit3"), "sin(x)"));
        for (const char* step : {"Label28", "SpeedButton1", "SpeedButton6"})
            QVERIFY2(pressByKeyboard(find(f, step)), step);
        QCOMPARE(textOf(find(f, "StaticText20")), QString("Корни уравнения:  sin(x)=0"));
        QCOMPARE(linesOf(find(f, "ListBox8")).size(), 3);
        QCOMPARE(unnamedButtons(f), QStringList());
        QVERIFY(messages().isEmpty());
    }
};

KIT_TEST_MAIN(KeyboardTests)
#include "KeyboardTests.moc"
