// What a screen reader reads of the lens windows along the lesson, scaled windows included.
#include "lens_optics/Program.h"
#include "lens_optics/tests/LensControls.h"
#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/DivergingBench.h"
#include "lens_optics/windows/Laboratory.h"
#include "lens_optics/windows/LensKindsMenu.h"
#include "lens_optics/windows/StartWindow.h"
#include "ui_kit/FitHost.h"
#include "ui_kit/testing/AccessibilityAudit.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

using namespace kit::testing;
using namespace lens_optics::testing;
using namespace lens_optics;

class AccessibilityTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    // Each window along the road to a point's image: a window named by its caption without
    // the blanks that centre it, named entries, nothing hidden read as shown.
    void theTreeHasNoFaultsAlongTheLesson() {
        ProgramFixture<Program> fixture;
        Program& p = fixture.program();
        KIT_VERIFY_ACCESSIBLE(&p.form1());
        QVERIFY(click(pictureIn(p.form1(), "Image2")));
        QVERIFY(click(pictureIn(p.form1(), "Image4")));
        KIT_VERIFY_ACCESSIBLE(&p.form2());
        QVERIFY(click(pictureIn(p.form2(), "Image3")));
        TForm7& f = p.form7();
        QVERIFY(typeInto(editIn(f, "Edit1"), "60"));
        for (QWidget* w :
             std::initializer_list<QWidget*>{pictureIn(f, "Image3"), pictureIn(f, "Image8"),
                                             pictureIn(f, "Image20"), pictureIn(f, "Image21")})
            QVERIFY2(click(w), qPrintable(w->objectName()));
        KIT_VERIFY_ACCESSIBLE(&f);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&f);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString("Двояковыпуклая линза"));
        QCOMPARE(spokenNameOf(editIn(f, "Edit1")), QString("Радиус кривизны линзы, мм"));
        QCOMPARE(spokenNameOf(comboIn(f, "ComboBox1")), QString("Показатель преломления"));

        f.close();
        settle();
        for (QWidget* w : std::initializer_list<QWidget*>{&p.form3(), &p.form8()}) {
            w->show();
            settle();
            KIT_VERIFY_ACCESSIBLE(w);
            w->hide();
        }
        QCOMPARE(spokenNameOf(editIn(p.form8(), "Edit7")), QString("Толщина линзы, мм"));
        // Formula pictures read their formula.
        QCOMPARE(spokenNameOf(pictureIn(p.form8(), "Image10")),
                 QString("Расчётная формула: F = d·f / (d + f)"));
        QVERIFY(spokenNameOf(pictureIn(f, "Image23")).startsWith("Формула линзы: 1/F"));
    }

    // A window too large for the screen is shown scaled inside a host: the host is the window
    // the reader meets, and the form's controls are in its tree.
    void aScaledWindowKeepsItsControlsInTheTree() {
        qputenv("LESSON_SCALE", "0.8");
        ProgramFixture<Program> fixture;
        qunsetenv("LESSON_SCALE");
        TForm1& menu = fixture.program().form1();
        kit::FitHost* host = menu.fitHost();
        QVERIFY(host);
        KIT_VERIFY_ACCESSIBLE(host);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(host);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString("Физика и геометрия линз"));
        QAccessibleInterface* start =
            QAccessible::queryAccessibleInterface(pictureIn(menu, "Image2"));
        QAccessibleInterface* up = start;
        while (up && up->object() != host)
            up = up->parent();
        QVERIFY2(up, "the start button does not lead up to the host");
        QVERIFY(accessibleTreeText(host).contains("Button 'Пуск'"));
    }
};

KIT_TEST_MAIN(AccessibilityTests)
#include "AccessibilityTests.moc"
