// Every lesson road by keyboard alone, and what assistive technology reads of the windows.
#include "graph_intersections/Program.h"
#include "graph_intersections/windows/EquationWindow.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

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
    }

    void everyControlWithAClickIsANamedButton() {
        ProgramFixture<Program> fixture{ProgramFixture<Program>::Start::Hidden};
        Program& p = fixture.program();
        for (QWidget* w : std::initializer_list<QWidget*>{p.form1()})
            QCOMPARE(unnamedButtons(w), QStringList());
    }

    // sin(x) = x/2 from the equation to its intersection points: Tab, Space and typing only.
    void keyboardRoadToTheIntersectionPoints() {
        ProgramFixture<Program> fixture;
        Program& p = fixture.program();
        TForm1* f = p.form1();
        QVERIFY(pressByKeyboard(find(f, "Label7")));
        QVERIFY(typeByKeyboard(find(f, "Edit3"), "sin(x)=x/2"));
        QVERIFY(pressByKeyboard(find(f, "Label28")));
        const std::pair<const char*, const char*> bounds[] = {
            {"Label1", "Edit1"}, {"Label2", "Edit2"}, {"Label21", "Edit6"}, {"Label22", "Edit7"}};
        const char* values[] = {"-5", "5", "-5", "5"};
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(pressByKeyboard(find(f, bounds[i].first)), bounds[i].first);
            QVERIFY2(typeByKeyboard(find(f, bounds[i].second), values[i]), bounds[i].second);
        }
        for (const char* step : {"SpeedButton2", "SpeedButton1", "SpeedButton6"})
            QVERIFY2(pressByKeyboard(find(f, step)), step);
        QCOMPARE(textOf(find(f, "Label11")), QString("Количество точек пересечения: 3"));
        QCOMPARE(linesOf(find(f, "ListBox8")).value(1), QString("x(2)=0"));
        QCOMPARE(unnamedButtons(f), QStringList());
        QVERIFY(messages().isEmpty());
    }
};

KIT_TEST_MAIN(KeyboardTests)
#include "KeyboardWindowTests.moc"
