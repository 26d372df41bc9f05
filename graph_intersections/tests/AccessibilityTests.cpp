// What a screen reader reads of the window along the lesson, and what it is told.
#include "graph_intersections/Program.h"
#include "graph_intersections/windows/EquationWindow.h"
#include "ui_kit/testing/AccessibilityAudit.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

using namespace kit::testing;
using namespace graph_intersections;

class AccessibilityTests : public QObject {
    Q_OBJECT
    // sin(x) = x/2 over −5 … 5, up to its tables of values.
    static void composeAndTabulate(TForm1* f) {
        QVERIFY(click(find(f, "Label7")));
        QVERIFY(typeInto(find(f, "Edit3"), "sin(x)=x/2"));
        QVERIFY(click(find(f, "Label28")));
        const std::pair<const char*, const char*> bounds[] = {
            {"Label1", "Edit1"}, {"Label2", "Edit2"}, {"Label21", "Edit6"}, {"Label22", "Edit7"}};
        const char* values[] = {"-5", "5", "-5", "5"};
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(click(find(f, bounds[i].first)), bounds[i].first);
            QVERIFY2(typeInto(find(f, bounds[i].second), values[i]), bounds[i].second);
        }
        QVERIFY(click(find(f, "SpeedButton2")));
    }

private slots:
    void init() { clearMessages(); }

    // The f1 and f2 prompts, the two minus keys and the size signs are told apart; every
    // field and table says what it holds; nothing hidden is read.
    void theTreeHasNoFaultsAlongTheLesson() {
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        KIT_VERIFY_ACCESSIBLE(f);
        composeAndTabulate(f);
        KIT_VERIFY_ACCESSIBLE(f);
        for (const char* step : {"SpeedButton1", "SpeedButton6"})
            QVERIFY2(click(find(f, step)), step);
        QVERIFY(click(find(f, "StaticText17")));
        KIT_VERIFY_ACCESSIBLE(f);

        QCOMPARE(spokenNameOf(find(f, "Label19")), QString("модуль"));
        QCOMPARE(spokenNameOf(find(f, "Label3")), QString("Уменьшить точки"));
        QCOMPARE(spokenNameOf(find(f, "ListBox8")), QString("Корни уравнения"));
        QAccessibleInterface* roots = QAccessible::queryAccessibleInterface(find(f, "ListBox8"));
        QCOMPARE(roots->child(1)->text(QAccessible::Name), QString("x(2)=0"));

        // A stored graph picked by its formula row offers its delete button, told by side.
        QVERIFY(click(find(f, "StaticText5")));
        KIT_VERIFY_ACCESSIBLE(f);
        QCOMPARE(spokenNameOf(find(f, "Button1")), QString("Удалить график f1"));
    }

    // The search tells its count once, however often the label is rewritten on the way.
    void theCountOfPointsIsAnnouncedOnce() {
        if (!bridgeActive()) QSKIP("the accessibility bridge is off (run in scripts/a11y-session)");
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        composeAndTabulate(f);
        QVERIFY(click(find(f, "SpeedButton1")));
        QTest::qWait(2 * kit::AnnounceIntervalMs);
        AccessEvents events;
        QVERIFY(click(find(f, "SpeedButton6")));
        QWidget* count = find(f, "Label11");
        QTRY_COMPARE(events.count(count, QAccessible::NameChanged), 1);
        QTest::qWait(2 * kit::AnnounceIntervalMs);
        QCOMPARE(events.count(count, QAccessible::NameChanged), 1);
        QCOMPARE(textOf(count), QString("Количество точек пересечения: 3"));
        QCOMPARE(events.count(find(f, "ListBox8"), QAccessible::ObjectCreated), 1);
    }
};

KIT_TEST_MAIN(AccessibilityTests)
#include "AccessibilityTests.moc"
