// What a screen reader reads of the window along the lesson, and what it is told.
#include "figure_area/Program.h"
#include "figure_area/windows/AreaWindow.h"
#include "ui_kit/testing/AccessibilityAudit.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

using namespace kit::testing;
using namespace figure_area;

class AccessibilityTests : public QObject {
    Q_OBJECT
    // The functions x and 0 over −5 … 5, plotted, limited to 0 … 1 and hatched.
    static void plotAndLimit(TForm1* f) {
        const auto entry = [&](const char* label, const char* edit, const QString& text) {
            QVERIFY2(click(find(f, label)), label);
            QVERIFY2(typeInto(find(f, edit), text), edit);
        };
        entry("Label1", "Edit1", "x");
        entry("Label2", "Edit2", "0");
        entry("Label3", "Edit3", "-5");
        entry("Label4", "Edit4", "5");
        QVERIFY(click(find(f, "SpeedButton1")));
        entry("Label5", "Edit5", "0");
        entry("Label6", "Edit6", "1");
        QVERIFY(click(find(f, "Button1")));
    }

private slots:
    void init() { clearMessages(); }

    // Every field, list and key a pupil reaches has a name that says what it holds or does,
    // and nothing hidden (the closed list of functions, empty result lists) is read.
    void theTreeHasNoFaultsAlongTheLesson() {
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        KIT_VERIFY_ACCESSIBLE(f);
        plotAndLimit(f);
        QVERIFY(click(find(f, "Label7")));
        QVERIFY(typeInto(find(f, "Edit7"), "2000"));
        QVERIFY(click(find(f, "Button3")));
        KIT_VERIFY_ACCESSIBLE(f);
        QCOMPARE(spokenNameOf(find(f, "Edit1")), QString("Первая функция f1(x)"));
        QCOMPARE(spokenNameOf(find(f, "Edit7")), QString("Число точек Монте-Карло"));
        QCOMPARE(spokenNameOf(find(f, "ListBox8")), QString("Число точек прямоугольника"));
        QCOMPARE(spokenNameOf(find(f, "ListBox3")), QString("Площадь фигуры методом Монте-Карло"));
        QCOMPARE(spokenNameOf(find(f, "SpeedButton23")), QString("минус числа"));
        QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(find(f, "Edit7"));
        QCOMPARE(edit->text(QAccessible::Value), QString("2000"));
        // The result line is read as the list's item.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(find(f, "ListBox3"));
        QCOMPARE(list->childCount(), 1);
        QVERIFY(list->child(0)->text(QAccessible::Name).startsWith("Sфигур(1)="));
        QVERIFY(!list->child(0)->state().invisible);

        // Larger points and the area by filling: more result columns, still all named.
        for (const char* step : {"Label19", "Button4", "Button5"})
            QVERIFY2(click(find(f, step)), step);
        KIT_VERIFY_ACCESSIBLE(f);
    }

    // A Monte Carlo run tells the reader of its new line once per column, not once per point.
    void aNewResultLineIsAnnouncedOnce() {
        if (!bridgeActive()) QSKIP("the accessibility bridge is off (run in scripts/a11y-session)");
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        plotAndLimit(f);
        QVERIFY(click(find(f, "Label7")));
        QVERIFY(typeInto(find(f, "Edit7"), "2000"));
        AccessEvents events;
        QVERIFY(click(find(f, "Button3")));
        QWidget* areas = find(f, "ListBox3");
        QTRY_COMPARE(events.count(areas, QAccessible::ObjectCreated), 1);
        QTest::qWait(2 * kit::AnnounceIntervalMs);
        QCOMPARE(events.count(areas, QAccessible::ObjectCreated), 1);
        QCOMPARE(events.count(find(f, "ListBox8"), QAccessible::ObjectCreated), 1);
    }
};

KIT_TEST_MAIN(AccessibilityTests)
#include "AccessibilityTests.moc"
