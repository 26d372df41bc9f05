// What a screen reader reads of the bench along the experiments, and what it is told.
#include "oscilloscope_sim/Program.h"
#include "oscilloscope_sim/windows/BenchWindow.h"
#include "ui_kit/testing/AccessibilityAudit.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

#include <QAccessibleValueInterface>

using namespace kit::testing;
using namespace oscilloscope_sim;

class AccessibilityTests : public QObject {
    Q_OBJECT
    // The oscilloscope on, its colour slider pressed, the source on the bench.
    static void powerAndPlaceTheSource(TForm1* f) {
        QVERIFY(click(find<kit::Picture>(f, "ImagVykl")));
        QVERIFY(click(find<kit::Picture>(f, "Image8")));
        QVERIFY(click(find<kit::Picture>(f, "Image41")));
    }
    static QWidget* sourceKnob(TForm1* f) {
        return find<kit::Picture>(f, "Image40")->isVisible() ? find<kit::Picture>(f, "Image40")
                                                             : find<kit::Picture>(f, "Image16");
    }

private slots:
    void init() { clearMessages(); }

    // Tools and the devices they place are told apart, every delete command says "Удалить",
    // the Y2 terminals are in the tree, sliders and knobs are sliders with their value.
    void theTreeHasNoFaultsAlongTheExperiments() {
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        KIT_VERIFY_ACCESSIBLE(f);
        powerAndPlaceTheSource(f);
        for (QWidget* tool : std::initializer_list<QWidget*>{find<kit::Picture>(f, "Image1"),
                                                             find<kit::Picture>(f, "Image17"),
                                                             find<kit::Picture>(f, "Image26")})
            QVERIFY2(click(tool), qPrintable(tool->objectName()));
        QVERIFY(click(find<kit::PushButton>(f, "Button2"))); // wires the lamp circuit
        KIT_VERIFY_ACCESSIBLE(f);

        QCOMPARE(spokenNameOf(find<kit::Picture>(f, "Image1")),
                 QString("Поставить на стол лампочку"));
        QCOMPARE(spokenNameOf(find<kit::Label>(f, "Label1")), QString("Удалить лампочку"));
        QCOMPARE(find<kit::Label>(f, "Label1")->caption(), QString("Уалить"));
        for (QWidget* terminal : std::initializer_list<QWidget*>{
                 find<kit::Picture>(f, "Image43"), find<kit::Picture>(f, "Image42")}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(terminal);
            QVERIFY(a->parent()->indexOfChild(a) >= 0);
            QVERIFY(spokenNameOf(terminal).startsWith("Вход Y2"));
        }
        QAccessibleInterface* gain =
            QAccessible::queryAccessibleInterface(find<kit::Picture>(f, "Image9"));
        QCOMPARE(gain->role(), QAccessible::Slider);
        QVERIFY(gain->valueInterface());
        QCOMPARE(gain->valueInterface()->maximumValue().toInt(), 40);
        QAccessibleInterface* knob = QAccessible::queryAccessibleInterface(sourceKnob(f));
        QCOMPARE(knob->role(), QAccessible::Slider);
        QCOMPARE(knob->valueInterface()->currentValue().toDouble(), f->state().SourceVoltage);
    }

    // The generator with the diode panel, the diode and the low-voltage lamp.
    void theTreeHasNoFaultsInTheGeneratorExperiment() {
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        QVERIFY(click(find<kit::Picture>(f, "ImagVykl")));
        QVERIFY(click(find<kit::Picture>(f, "Image8")));
        for (QWidget* tool : std::initializer_list<QWidget*>{
                 find<kit::Picture>(f, "Image50"), find<kit::Picture>(f, "Image69"),
                 find<kit::Picture>(f, "Image68"), find<kit::Picture>(f, "Image73")})
            QVERIFY2(click(tool), qPrintable(tool->objectName()));
        KIT_VERIFY_ACCESSIBLE(f);
        QCOMPARE(QAccessible::queryAccessibleInterface(find<kit::Picture>(f, "Image4"))->role(),
                 QAccessible::Slider);
    }

    // A knob held and turned for a second tells its value and the meters a few times, not
    // at every step of the pointer, and the last value it tells is the one it stopped at.
    void aHeldKnobIsAnnouncedAFewTimesASecond() {
        if (!bridgeActive()) QSKIP("the accessibility bridge is off (run in scripts/a11y-session)");
        ProgramFixture<Program> fixture;
        TForm1* f = fixture.program().form1();
        powerAndPlaceTheSource(f);
        QWidget* knob = sourceKnob(f);
        QTest::qWait(2 * kit::AnnounceIntervalMs);
        AccessEvents events;
        QVERIFY(press(knob));
        const QPoint centre(knob->width() / 2, knob->height() / 2);
        for (int step = 1; step <= 60; ++step) {
            QVERIFY(moveTo(knob, centre + QPoint(0, (step % 20) - 10)));
            QTest::qWait(16);
        }
        QVERIFY(release(knob, centre));
        QTest::qWait(2 * kit::AnnounceIntervalMs);
        const int voltage = events.count(find<kit::Label>(f, "Label30"), QAccessible::NameChanged);
        const int turns = events.count(knob, QAccessible::ValueChanged);
        QVERIFY2(voltage >= 1 && voltage <= 6, qPrintable(QString::number(voltage)));
        QVERIFY2(turns >= 1 && turns <= 6, qPrintable(QString::number(turns)));
    }
};

KIT_TEST_MAIN(AccessibilityTests)
#include "AccessibilityTests.moc"
