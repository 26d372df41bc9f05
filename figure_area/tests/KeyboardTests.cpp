// Every lesson road by keyboard alone, and what assistive technology reads of the windows.
#include "figure_area/Program.h"
#include "figure_area/windows/AreaWindow.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

using namespace kit::testing;
using namespace figure_area;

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

    // The two functions, their graphs, the figure's limits and a Monte Carlo area: Tab,
    // Space and typing only.
    void keyboardRoadToAMonteCarloArea() {
        ProgramFixture<Program> fixture;
        Program& p = fixture.program();
        TForm1* f = p.form1();
        const auto entry = [&](const char* label, const char* edit, const QString& text) {
            QVERIFY2(pressByKeyboard(find(f, label)), label);
            QVERIFY2(typeByKeyboard(find(f, edit), text), edit);
        };
        entry("Label1", "Edit1", "x");
        entry("Label2", "Edit2", "0");
        entry("Label3", "Edit3", "-5");
        entry("Label4", "Edit4", "5");
        QVERIFY(pressByKeyboard(find(f, "SpeedButton1")));
        entry("Label5", "Edit5", "0");
        entry("Label6", "Edit6", "1");
        QVERIFY(pressByKeyboard(find(f, "Button1")));
        QVERIFY(pressByKeyboard(find(f, "Label7")));
        QVERIFY(typeByKeyboard(find(f, "Edit7"), "20000"));
        QVERIFY(pressByKeyboard(find(f, "Button3")));
        const QString area = linesOf(find(f, "ListBox3")).value(0);
        QVERIFY2(area.startsWith("Sфигур(1)=0,4") || area.startsWith("Sфигур(1)=0,5"),
                 qPrintable(area));
        QCOMPARE(unnamedButtons(f), QStringList());
        QVERIFY(messages().isEmpty());
    }
};

KIT_TEST_MAIN(KeyboardTests)
#include "KeyboardTests.moc"
