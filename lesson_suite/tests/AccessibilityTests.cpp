// What a screen reader reads of the launcher.
#include "lesson_suite/LauncherWindow.h"
#include "ui_kit/testing/AccessibilityAudit.h"
#include "ui_kit/testing/KitTest.h"

using namespace kit::testing;

// Runs the kit's accessibility audit over the shown launcher, then checks the role and name that
// the window itself reports.
class AccessibilityTests : public QObject {
    Q_OBJECT
private slots:
    void theLauncherIsAWindowOfNamedRows() {
        lesson_suite::LauncherWindow w;
        w.show();
        settle();
        KIT_VERIFY_ACCESSIBLE(&w);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
        QCOMPARE(window->role(), QAccessible::Window);
        // The same text as the caption set in LauncherWindow's constructor; the two have to change
        // together.
        QCOMPARE(window->text(QAccessible::Name), QString("Уроки физики и математики"));
    }
};

KIT_TEST_MAIN(AccessibilityTests)
#include "AccessibilityTests.moc"
