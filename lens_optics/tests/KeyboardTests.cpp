// Every lesson road by keyboard alone, and what assistive technology reads of the windows.
#include "lens_optics/Program.h"
#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/DivergingBench.h"
#include "lens_optics/windows/Laboratory.h"
#include "lens_optics/windows/LensKindsMenu.h"
#include "lens_optics/windows/StartWindow.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

using namespace kit::testing;
using namespace lens_optics;

class KeyboardTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    void f1OpensTheGuideAndEscapeClosesIt() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        p.show();
        settle();
        QCOMPARE(guideRoadFault(&p.form1()), QString());
        QList<QWidget*> forms;
        for (const char* name : {"Form1", "Form2", "Form3", "Form7", "Form8"})
            forms << fixture.form(name);
        QCOMPARE(guideCaptionsFault(&p.form1(), forms), QString());
    }

    void everyControlWithAClickIsANamedButton() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        for (QWidget* w : std::initializer_list<QWidget*>{&p.form1(), &p.form2(), &p.form3(),
                                                          &p.form7(), &p.form8()})
            QCOMPARE(unnamedButtons(w), QStringList());
    }

    // From ПУСК to the image of a point on the converging bench, then the point dragged with
    // the arrow keys: Tab, Space, typing and arrows only.
    void keyboardRoadToTheImageOfAPoint() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        p.show();
        settle();
        TForm1& menu = p.form1();
        QVERIFY(pressByKeyboard(menu.Image2)); // ПУСК
        QVERIFY(pressByKeyboard(menu.Image4)); // the lens part
        TForm2& kinds = p.form2();
        QVERIFY(kinds.isVisible());
        QVERIFY(pressByKeyboard(kinds.Image3)); // the converging lens
        TForm7& f = p.form7();
        QVERIFY(f.isVisible());
        QCOMPARE(f.focusWidget(), f.Edit1); // the radius is asked first
        QTest::keyClicks(f.Edit1, "60");
        for (QWidget* w : std::initializer_list<QWidget*>{f.Image3, f.Image8, f.Image20, f.Image21})
            QVERIFY2(pressByKeyboard(w), qPrintable(w->objectName()));
        QVERIFY(tabTo(f.ComboBox1));
        key(&f, Qt::Key_Down); // glass
        QCOMPARE(f.ComboBox1->currentIndex(), 0);
        for (QWidget* w :
             std::initializer_list<QWidget*>{f.Image6, f.Image22, f.Image12, f.Image7, f.Image13,
                                             f.Image14, f.Image15, f.Image16, f.Image17})
            QVERIFY2(pressByKeyboard(w), qPrintable(w->objectName()));
        QCOMPARE(
            f.Label18->caption(),
            QString(
                "Изображение действительное уменьшенное и находится под главной оптической осью."));
        QVERIFY(isShown(f.TochkaD));
        QCOMPARE(unnamedButtons(&f), QStringList());

        // Ten pixels to the left: the release builds the new image, as with the mouse.
        const int left = f.Tochka->Left(), imageLeft = f.TochkaD->Left();
        QVERIFY(tabTo(f.Tochka));
        key(&f, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(f.Tochka->Left(), left - 10);
        QVERIFY(isShown(f.TochkaD));
        QVERIFY(f.TochkaD->Left() < imageLeft); // a farther object has a nearer image
        QVERIFY(messages().isEmpty());
        // Ctrl+Q from the bench ends the program as its exit button does.
        kit::Application::resetQuitRequest();
        key(&f, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(kit::Application::quitRequested());
    }
};

KIT_TEST_MAIN(KeyboardTests)
#include "KeyboardTests.moc"
