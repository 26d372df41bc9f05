// What a screen reader reads of the window along the lesson, and what it is told.
#include "function_roots/Program.h"
#include "function_roots/windows/RootsWindow.h"
#include "ui_kit/testing/AccessibilityAudit.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

#include <QApplication>

using namespace kit::testing;
using namespace function_roots;

class AccessibilityTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    // The function box, the tolerance box and the result lists say what they hold; the
    // card shown reads its family; the keys and the size signs say what they do.
    void theTreeHasNoFaultsAlongTheLesson() {
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        KIT_VERIFY_ACCESSIBLE(f);
        QVERIFY(typeInto(find(f, "Edit3"), "sin(x)"));
        for (const char* step : {"Label28", "SpeedButton1", "SpeedButton6"})
            QVERIFY2(click(find(f, step)), step);
        KIT_VERIFY_ACCESSIBLE(f);
        QCOMPARE(spokenNameOf(find(f, "Edit3")), QString("Функция y=f(x)"));
        QCOMPARE(spokenNameOf(find(f, "Image7")), QString("Карточка: функция синус y=sin(x)"));
        QCOMPARE(spokenNameOf(find(f, "SpeedButton24")), QString("0 в формулу"));
        QCOMPARE(spokenNameOf(find(f, "Label6")), QString("Увеличить точки"));
        QAccessibleInterface* roots = QAccessible::queryAccessibleInterface(find(f, "ListBox8"));
        QCOMPARE(roots->text(QAccessible::Name), QString("Корни функции"));
        QCOMPARE(roots->childCount(), 3);
        QCOMPARE(roots->child(1)->text(QAccessible::Name), QString("x(2)=0"));

        QVERIFY(click(find(f, "StaticText17")));
        KIT_VERIFY_ACCESSIBLE(f);
        QCOMPARE(spokenNameOf(find(f, "Edit4")), QString("Погрешность"));
    }

    // The F1 guide is a window of its own, named by its caption.
    void theGuideIsANamedWindow() {
        ProgramFixture<Program> fixture;
        key(fixture.program().form1(), Qt::Key_F1);
        QWidget* guide = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "GuideWindow" && w->isVisible()) guide = w;
        QVERIFY(guide);
        KIT_VERIFY_ACCESSIBLE(guide);
        QCOMPARE(QAccessible::queryAccessibleInterface(guide)->role(), QAccessible::Window);
        key(guide, Qt::Key_Escape);
    }
};

KIT_TEST_MAIN(AccessibilityTests)
#include "AccessibilityTests.moc"
