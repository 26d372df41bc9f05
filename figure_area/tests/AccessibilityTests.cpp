// What a screen reader reads of the window along the lesson.
#include "figure_area/Program.h"
#include "figure_area/windows/AreaWindow.h"
#include "ui_kit/testing/AccessibilityAudit.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

using namespace kit::testing;
using namespace figure_area;

class AccessibilityTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    void probe() {
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        AccessEvents events;
        qDebug().noquote() << accessibleTreeText(f);
        qDebug().noquote() << accessibilityFaults(f).join("\n");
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
        qDebug().noquote() << accessibleTreeText(f);
        qDebug().noquote() << accessibilityFaults(f).join("\n");
        qDebug() << events.countAll(QAccessible::NameChanged) << events.countAll(QAccessible::Focus);
    }
};

KIT_TEST_MAIN(AccessibilityTests)
#include "AccessibilityTests.moc"
