// Every lesson road by keyboard alone, and what assistive technology reads of the windows.
#include "figure_area/Program.h"
#include "figure_area/windows/AreaWindow.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

#include "ui_kit/FitHost.h"

#include <QLineEdit>

using namespace kit::testing;
using namespace figure_area;

namespace {
// The number after "=" in a result line.
double valueOf(const QString& line) {
    return line.section('=', -1).trimmed().replace(',', '.').toDouble();
}
} // namespace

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

    // The whole lesson by keyboard alone: the two functions, their graphs, the figure's
    // limits, a Monte Carlo area and the areas by filling; at every step the focus stands
    // where the pupil goes on, each step a few Tab presses away.
    void keyboardRoadToTheAreas_data() { addScaleRows(); }
    void keyboardRoadToTheAreas() {
        const RowScale scale;
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        QCOMPARE(kit::shownScale(f) < 1, QByteArray(QTest::currentDataTag()) != "at full size");
        const auto focused = [f] { return f->focusWidget(); };
        QCOMPARE(entryByKeys(f, "Label1", "Edit1", "sin(x)", 2), QString());
        QCOMPARE(entryByKeys(f, "Label2", "Edit2", "cos(x)", 1), QString());
        QCOMPARE(textOf(find(f, "Edit1")), "sin(x)");
        QCOMPARE(entryByKeys(f, "Label3", "Edit3", "-5", 1), QString());
        QCOMPARE(entryByKeys(f, "Label4", "Edit4", "5", 1), QString());
        QCOMPARE(stepByKeys(f, "SpeedButton1", 3), QString());
        // After plotting, the next step has the focus, not "Удалить графики".
        QVERIFY(focused() != find(f, "Button2"));
        QCOMPARE(focusName(f), "Label21");
        key(f, Qt::Key_Space);
        QCOMPARE(linesOf(find(f, "ListBox1")).size(), 3);
        QCOMPARE(entryByKeys(f, "Label5", "Edit5", "-2", 4), QString());
        QCOMPARE(entryByKeys(f, "Label6", "Edit6", "3", 1), QString());
        QCOMPARE(stepByKeys(f, "Button1", 3), QString());
        QCOMPARE(focusName(f), "Label7");
        QCOMPARE(entryByKeys(f, "Label7", "Edit7", "20000", 0), QString());
        QCOMPARE(stepByKeys(f, "Button3", 3), QString());
        const QString area = linesOf(find(f, "ListBox3")).value(0);
        QVERIFY2(area.startsWith("Sфигур(1)=") && qAbs(valueOf(area) - 5.0) < 0.3,
                 qPrintable(area));
        QCOMPARE(focusName(f), "Button4");
        key(f, Qt::Key_Space);
        QCOMPARE(focusName(f), "Button5");
        key(f, Qt::Key_Space);
        const QString filled = linesOf(find(f, "ListBox5")).value(0);
        QVERIFY2(filled.startsWith("Sфигуры(1)=") && qAbs(valueOf(filled) - 5.0) < 0.3,
                 qPrintable(filled));
        QCOMPARE(focusName(f), "Button11");
        // "Удалить графики" is reached on purpose; the lesson then starts again at its first step.
        QCOMPARE(stepByKeys(f, "Button2", 12), QString());
        QCOMPARE(focusName(f), "Label1");
        QVERIFY(find(f, "Edit1")->isHidden());
        QVERIFY(messages().isEmpty());
    }

    // A keypad key goes in at the caret of the box it writes to: what was typed stays,
    // whether the key is pressed by keyboard or clicked.
    void keypadKeysInsertAtTheCaret() {
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        QVERIFY(pressByKeyboard(find(f, "Label1")));
        typeText(f, "sin(x)");
        QVERIFY(click(find(f, "SpeedButton17")));
        QCOMPARE(textOf(find(f, "Edit1")), "sin(x)4");
        auto* e = find<QLineEdit>(f, "Edit1");
        QCOMPARE(f->focusWidget(), e);
        key(f, Qt::Key_Home);
        // The keypad is one Tab stop; End goes to its last key.
        QWidget* keypad = find(f, "Panel1");
        for (int i = 0; i < 3 && f->focusWidget()->parentWidget() != keypad; ++i)
            key(f, Qt::Key_Tab);
        QCOMPARE(f->focusWidget()->parentWidget(), keypad);
        key(f, Qt::Key_End);
        QCOMPARE(f->focusWidget()->objectName(), "SpeedButton23");
        key(f, Qt::Key_Space);
        QCOMPARE(textOf(e), "-sin(x)4");
        key(f, Qt::Key_Left);
        QCOMPARE(f->focusWidget()->objectName(), "SpeedButton12");
        key(f, Qt::Key_Space);
        QCOMPARE(textOf(e), "-,sin(x)4");
    }
};

KIT_TEST_MAIN(KeyboardTests)
#include "KeyboardTests.moc"
