// Every lesson road by keyboard alone, and what assistive technology reads of the windows.
#include "oscilloscope_sim/Program.h"
#include "oscilloscope_sim/windows/BenchWindow.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

using namespace kit::testing;
using namespace oscilloscope_sim;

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

    // From power-on to a sine of the generator on Y1: Tab, Space and held arrow keys only.
    void keyboardRoadToASineOnTheScreen() {
        ProgramFixture<Program> fixture;
        Program& p = fixture.program();
        TForm1* f = p.form1();
        // Holds an arrow on a focused slider or knob: one drag of `presses` steps.
        const auto holdArrow = [&](QWidget* c, Qt::Key arrow, int presses,
                                   Qt::KeyboardModifiers m) {
            QVERIFY2(tabTo(c), qPrintable(c->objectName()));
            for (int i = 0; i < presses; ++i)
                keyDown(f, arrow, m);
            keyUp(f, arrow, m);
        };
        QVERIFY(pressByKeyboard(f->ImagVykl)); // power on
        QVERIFY(pressByKeyboard(f->Image8));   // the colour slider frees the others
        holdArrow(f->Image9, Qt::Key_Right, 4, Qt::ShiftModifier); // gain: 40 pixels
        QVERIFY(pressByKeyboard(f->Image50));                      // the generator on the bench
        QVERIFY(pressByKeyboard(f->Image11));                      // switched on
        for (QWidget* t :
             std::initializer_list<QWidget*>{f->Image48, f->Image44, f->Image49, f->Image46})
            QVERIFY2(pressByKeyboard(t), qPrintable(t->objectName()));
        holdArrow(f->Image4, Qt::Key_Right, 2, Qt::NoModifier); // frequency knob
        QCOMPARE(f->Label38->caption(), QString("3"));
        // A quarter period in, the sine is at its peak.
        int peak = -1;
        for (int y = 122; y < 306 && peak < 0; ++y)
            if (overlayPixel(f, 919, y) == f->TraceColor) peak = y;
        QCOMPARE(peak, 133);
        QCOMPARE(unnamedButtons(f), QStringList());
        QVERIFY(messages().isEmpty());
    }
};

KIT_TEST_MAIN(KeyboardTests)
#include "KeyboardTests.moc"
