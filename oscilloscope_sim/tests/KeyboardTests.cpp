// Every lesson road by keyboard alone, and what assistive technology reads of the windows.
#include "oscilloscope_sim/Program.h"
#include "oscilloscope_sim/windows/BenchWindow.h"
#include "ui_kit/ArrowGroup.h"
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
        QCOMPARE(guideCaptionsFault(p.form1(), {p.form1()}), QString());
    }

    void everyControlWithAClickIsANamedButton() {
        ProgramFixture<Program> fixture{ProgramFixture<Program>::Start::Hidden};
        Program& p = fixture.program();
        for (QWidget* w : std::initializer_list<QWidget*>{p.form1()})
            QCOMPARE(unnamedButtons(w), QStringList());
    }

    // From power-on to a sine of the generator on Y1 and the generator taken off the bench
    // again: Tab, Space, arrows and the context-menu key only; each step a few presses away.
    void keyboardRoadToASineOnTheScreen_data() { addScaleRows(); }
    void keyboardRoadToASineOnTheScreen() {
        const RowScale scale;
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        // Tab presses (at most `tabs`) into the group of `c`, then arrows to it; false when
        // it cannot be reached so.
        const auto reach = [f](QWidget* c, int tabs) {
            for (int i = 0;
                 i < tabs && f->focusWidget() != c && !kit::groups::together(f->focusWidget(), c);
                 ++i)
                key(f, Qt::Key_Tab);
            for (int i = 0; i < 10 && f->focusWidget() != c; ++i)
                key(f, Qt::Key_Right);
            return f->focusWidget() == c && ringOnFocus(f);
        };
        const auto step = [&](QWidget* c, int tabs) {
            QVERIFY2(reach(c, tabs), qPrintable(c->objectName()));
            key(f, Qt::Key_Space);
        };
        // Holds an arrow on a focused slider or knob: one drag of `presses` steps.
        const auto holdArrow = [&](QWidget* c, Qt::Key arrow, int presses, Qt::KeyboardModifiers m,
                                   int tabs) {
            QVERIFY2(reach(c, tabs), qPrintable(c->objectName()));
            for (int i = 0; i < presses; ++i)
                keyDown(f, arrow, m);
            keyUp(f, arrow, m);
        };
        step(find<kit::Picture>(f, "ImagVykl"), 2); // power on
        step(find<kit::Picture>(f, "Image8"), 3);   // the colour slider frees the others
        holdArrow(find<kit::Picture>(f, "Image9"), Qt::Key_Right, 4, Qt::ShiftModifier,
                  1); // gain: 40 pixels
        // The tool panel is one stop: Tab reaches it, the arrows pick the generator.
        step(find<kit::Picture>(f, "Image50"), 3);
        QCOMPARE(f->focusWidget(),
                 find<kit::Picture>(f, "Image50")); // a tool keeps the focus for the next one
        step(find<kit::Picture>(f, "Image11"), 12); // switched on
        step(find<kit::Picture>(f, "Image48"), 12);
        step(find<kit::Picture>(f, "Image44"), 12);
        step(find<kit::Picture>(f, "Image49"), 12);
        step(find<kit::Picture>(f, "Image46"), 12);
        holdArrow(find<kit::Picture>(f, "Image4"), Qt::Key_Right, 2, Qt::NoModifier,
                  12); // frequency knob
        QCOMPARE(find<kit::Label>(f, "Label38")->caption(), QString("3"));
        // A quarter period in, the sine is at its peak.
        int peak = -1;
        for (int y = 122; y < 306 && peak < 0; ++y)
            if (overlayPixel(f, 919, y) == f->state().TraceColor) peak = y;
        QCOMPARE(peak, 133);
        // The context-menu key on the generator offers its delete command with the focus on it.
        QVERIFY(tabsTo(find<kit::Picture>(f, "Image47")) >= 0);
        key(f, Qt::Key_Menu);
        QCOMPARE(f->focusWidget(), find<kit::Label>(f, "Label40"));
        QVERIFY(ringOnFocus(f));
        key(f, Qt::Key_Space);
        QVERIFY(find<kit::Picture>(f, "Image47")->isHidden());
        QVERIFY(messages().isEmpty());
    }

    // The context-menu key, Shift+F10 and Delete on a device show its delete command and
    // focus it, also when the command was shown before.
    void contextKeysOfferTheDeleteCommand_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    }
    void contextKeysOfferTheDeleteCommand() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        QVERIFY(pressByKeyboard(find<kit::Picture>(f, "Image1"))); // the lamp on the bench
        for (int round = 0; round < 2; ++round) {
            QVERIFY(tabTo(find<kit::Picture>(f, "Image2")));
            kit::testing::key(f, key, Qt::KeyboardModifiers(modifiers));
            QVERIFY(isShown(find<kit::Label>(f, "Label1")));
            QCOMPARE(f->focusWidget(), find<kit::Label>(f, "Label1"));
        }
        kit::testing::key(f, Qt::Key_Space);
        QVERIFY(find<kit::Picture>(f, "Image2")->isHidden());
        QVERIFY(find<kit::Label>(f, "Label1")->isHidden());
    }
};

KIT_TEST_MAIN(KeyboardTests)
#include "KeyboardTests.moc"
