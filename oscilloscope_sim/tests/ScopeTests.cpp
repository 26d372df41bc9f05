// The oscilloscope: power, the screen and its refresh, the sliders, the knob and the sweeps.
#include "oscilloscope_sim/Program.h"
#include "oscilloscope_sim/windows/BenchWindow.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

#include <QElapsedTimer>
#include <QTimer>
#include <memory>

using namespace oscilloscope_sim;
using namespace kit::testing;

namespace {

// The rows of the screen on which something is drawn, top and bottom (-1 when none).
std::pair<int, int> drawnRows(TForm1& f) {
    int top = -1, bottom = -1;
    for (int y = 100; y < 330; ++y)
        for (int x = 900; x < 1126; ++x)
            if (overlayPixel(&f, x, y).alpha() > 0) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return {top, bottom};
}

// A pointer movement with the left button held, straight to the pressed control (the kit's
// helper takes negative points for "the centre", and sliders are dragged to the left too).
void moveHeld(QWidget* c, QPoint local) {
    QMouseEvent e(QEvent::MouseMove, QPointF(local), QPointF(c->mapToGlobal(local)), Qt::NoButton,
                  Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c, &e);
}

void drag(QWidget* c, int dx) {
    const QPoint from(7, 4);
    QVERIFY(press(c, from));
    moveHeld(c, from + QPoint(dx, 0));
    release(c, from);
    settle();
}

// Real pauses for one test: the faults below need a sweep that takes its time.
struct RealPauses {
    RealPauses() { kit::setPauseScale(1); }
    ~RealPauses() { kit::setPauseScale(0); }
};

// Pupil's clicks at given times (ms after the call), delivered while a sweep runs.
void clickLater(std::initializer_list<std::pair<int, QWidget*>> clicks) {
    for (const auto& [ms, control] : clicks)
        QTimer::singleShot(ms, control, [c = control] { click(c); });
}

// How the pupil leaves the program.
enum class Leave { ClickExit, KeyExit, CloseBox };

} // namespace

class ScopeTests : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture<Program>> program;
    TForm1* f = nullptr;

    // Power on and press the colour slider once, so that every control works.
    void readyScope() {
        QVERIFY(click(find<kit::Picture>(f, "ImagVykl")));
        QVERIFY(click(find<kit::Picture>(f, "Image8")));
        settle();
    }

private slots:
    void init() {
        program = std::make_unique<ProgramFixture<Program>>();
        f = (*program)->form1();
    }
    void cleanup() { program.reset(); }

    // Each input's name fits between its two terminals.
    void inputNamesFitBetweenTheirTerminals() {
        const std::pair<Label*, Picture*> rows[] = {
            {find<kit::Label>(f, "Label32"), find<kit::Picture>(f, "Image46")},
            {find<kit::Label>(f, "Label33"), find<kit::Picture>(f, "Image42")},
            {find<kit::Label>(f, "Label13"), find<kit::Picture>(f, "Image57")}};
        for (const auto& [name, rightTerminal] : rows) {
            QVERIFY2(name->Left() + name->fontMetrics().horizontalAdvance(name->caption()) <=
                         rightTerminal->Left(),
                     qPrintable(name->objectName()));
        }
    }

    void powerOnDrawsTheZeroLine() {
        QVERIFY(click(find<kit::Picture>(f, "ImagVykl")));
        QVERIFY(!find<kit::Picture>(f, "Image5")->isHidden() &&
                !find<kit::Shape>(f, "Kontrlamp")->isHidden() &&
                !find<kit::Picture>(f, "ImagVkluch")->isHidden());
        QVERIFY(find<kit::Picture>(f, "ImagVykl")->isHidden() &&
                find<kit::Picture>(f, "ImagHlazok")->isHidden());
        QVERIFY(!find<kit::Label>(f, "Label37")->isHidden() &&
                !find<kit::Label>(f, "Label8")->isHidden());
        QCOMPARE(find<kit::Shape>(f, "Shape14")->brushStyle(), kit::BrushStyle::Clear);
        QVERIFY(find<kit::Picture>(f, "Image8")->isEnabled() &&
                find<kit::Picture>(f, "Image47")->isEnabled());
        QCOMPARE(QPoint(f->state().ScreenCenterX, f->state().ScreenCenterY), QPoint(1012, 214));
        for (int x : {900, 1000, 1120})
            QCOMPARE(overlayPixel(f, x, 214), QColor(Qt::white));
        QCOMPARE(overlayPixel(f, 1127, 214).alpha(), 0);
        QCOMPARE(drawnRows(*f), std::make_pair(213, 215));
    }

    void powerOffHidesTheScreenAndKeepsTheValues() {
        readyScope();
        drag(find<kit::Picture>(f, "Image9"), 20);
        drag(find<kit::Picture>(f, "Image8"), 36);
        const QColor colour = f->state().TraceColor;
        QCOMPARE(colour, QColor(144, 252, 218));
        QVERIFY(click(find<kit::Picture>(f, "ImagVkluch")));
        settle();
        QVERIFY(find<kit::Picture>(f, "Image5")->isHidden() &&
                find<kit::Label>(f, "Label37")->isHidden() &&
                !find<kit::Picture>(f, "ImagHlazok")->isHidden());
        QCOMPARE(find<kit::Shape>(f, "Shape14")->brushStyle(), kit::BrushStyle::Solid);
        QCOMPARE(drawnRows(*f).first, -1); // hiding the screen removed the traces
        QVERIFY(find<kit::Picture>(f, "Image9")->isEnabled());
        QVERIFY(click(find<kit::Picture>(f, "ImagVykl")));
        QCOMPARE(f->state().Gain, 20);
        QCOMPARE(f->state().TraceColor, colour);
        QCOMPARE(f->InternalFrequency(), 1);
        QCOMPARE(drawnRows(*f), std::make_pair(214 - 40 - 1, 214 + 40 + 1));
    }

    void gainFortyAndKnobPositionThree() {
        readyScope();
        drag(find<kit::Picture>(f, "Image9"), 100);
        QCOMPARE(find<kit::Picture>(f, "Image9")->Left(), 1058);
        QCOMPARE(f->state().Gain, 40);
        QVERIFY(click(find<kit::Label>(f, "Label24")));
        // The knob pictures in their order round the dial: only the third shows.
        const char* knobs[8] = {"Image10", "Image64", "Image62", "Image65",
                                "Image30", "Image66", "Image61", "Image63"};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(find(f, knobs[i])->isHidden(), i != 2);
        QCOMPARE(find<kit::Label>(f, "Label37")->caption(), QString("3"));
        QCOMPARE(f->InternalFrequency(), 3);
        // y = 134 and 294 are reached; the pen of width 3 adds one pixel.
        QCOMPARE(drawnRows(*f), std::make_pair(133, 295));
        // Three periods: the trace crosses the centre line going up at a third of the width.
        QCOMPARE(overlayPixel(f, 975, 214), QColor(Qt::white));
    }

    void refreshTakesEffectAtTheNextTurnOfTheLoop() {
        readyScope();
        QVERIFY(overlayPixel(f, 1000, 214).alpha() > 0);
        f->refreshScreen();
        QVERIFY(overlayPixel(f, 1000, 214).alpha() > 0); // not yet
        settle();
        QCOMPARE(overlayPixel(f, 1000, 214).alpha(), 0);
        // Setting the flag to the value it has does nothing.
        f->canvas().setPenColor(Qt::red);
        f->canvas().line(950, 150, 1050, 150);
        f->setScreenFlag(false);
        settle();
        QVERIFY(overlayPixel(f, 1000, 150).alpha() > 0);
    }

    void frequencySliderEnds() {
        readyScope();
        drag(find<kit::Picture>(f, "Image7"), -50);
        QCOMPARE(find<kit::Picture>(f, "Image7")->Left(), 880);
        QCOMPARE(f->state().SliderFrequency, 1);
        drag(find<kit::Picture>(f, "Image7"), 9);
        QCOMPARE(f->state().SliderFrequency, 10);
        QVERIFY(click(find<kit::Label>(f, "Label26")));
        QCOMPARE(find<kit::Label>(f, "Label37")->caption(), QString("5"));
        // Releasing without moving redraws at the slider's value and shows it again.
        drag(find<kit::Picture>(f, "Image7"), 0);
        QCOMPARE(find<kit::Label>(f, "Label37")->caption(), QString("10"));
        drag(find<kit::Picture>(f, "Image7"), 500);
        QCOMPARE(find<kit::Picture>(f, "Image7")->Left(), 1050);
        QCOMPARE(f->state().SliderFrequency, 171);
        QCOMPARE(f->InternalFrequency(), 171);
    }

    // While the screen is off no sweep draws: neither before the first power-on nor after
    // switching off (the trace would lie on the grey cover).
    void sweepWhileTheScreenIsOffDrawsNothing_data() {
        QTest::addColumn<bool>("poweredOnBefore");
        QTest::newRow("never switched on") << false;
        QTest::newRow("switched off") << true;
    }
    void sweepWhileTheScreenIsOffDrawsNothing() {
        QFETCH(bool, poweredOnBefore);
        if (poweredOnBefore) {
            readyScope();
            QVERIFY(click(find<kit::Picture>(f, "ImagVkluch")));
            settle();
        }
        QVERIFY(click(find<kit::Label>(f, "Label11")));
        settle();
        QCOMPARE(f->state().ScreenCenterY, 214);
        QCOMPARE(drawnRows(*f).first, -1);
        for (int x = 900; x < 1126; ++x)
            QCOMPARE(overlayPixel(f, x, 0).alpha(), 0);
    }

    // Switching off during the power-on sweep (about 1 s) stops its drawing; so does fast
    // toggling, which ends with the screen off.
    void switchingOffDuringThePowerOnSweep_data() {
        QTest::addColumn<QList<int>>("toggles"); // ms after power-on: off, on, off, ...
        QTest::newRow("off once") << QList<int>{150};
        QTest::newRow("off, on, off") << QList<int>{100, 200, 300};
    }
    void switchingOffDuringThePowerOnSweep() {
        QFETCH(QList<int>, toggles);
        const RealPauses realPauses;
        for (int i = 0; i < toggles.size(); ++i)
            clickLater({{toggles[i], i % 2 == 0 ? find<kit::Picture>(f, "ImagVkluch")
                                                : find<kit::Picture>(f, "ImagVykl")}});
        QVERIFY(click(find<kit::Picture>(f, "ImagVykl")));
        settle();
        QVERIFY(find<kit::Picture>(f, "Image5")->isHidden());
        QCOMPARE(drawnRows(*f).first, -1);
    }

    // Leaving ends every running sweep at once, so the program can end: during the power-on
    // sweep and while the colour slider is held (its sweep with 15 ms steps lasts about
    // 19 s; the held mouse button leaves "Выход" to the keyboard, or the close box).
    void leavingEndsTheRunningSweep_data() {
        QTest::addColumn<bool>("colourSlider");
        QTest::addColumn<int>("leave");
        QTest::newRow("power-on sweep, Выход clicked") << false << int(Leave::ClickExit);
        QTest::newRow("colour slider held, Выход by key") << true << int(Leave::KeyExit);
        QTest::newRow("colour slider held, close box") << true << int(Leave::CloseBox);
    }
    void leavingEndsTheRunningSweep() {
        QFETCH(bool, colourSlider);
        QFETCH(int, leave);
        if (colourSlider) readyScope();
        const RealPauses realPauses;
        QElapsedTimer clock;
        qint64 leftAt = -1;
        QTimer::singleShot(150, f, [&] {
            leftAt = clock.elapsed();
            switch (Leave(leave)) {
            case Leave::ClickExit:
                click(find<kit::PushButton>(f, "Button1"));
                break;
            case Leave::KeyExit:
                find<kit::PushButton>(f, "Button1")->click();
                break;
            case Leave::CloseBox:
                f->close();
                break;
            }
        });
        clock.start();
        QVERIFY(colourSlider ? press(find<kit::Picture>(f, "Image8"), QPoint(7, 4))
                             : click(find<kit::Picture>(f, "ImagVykl")));
        const qint64 ended = clock.elapsed();
        QVERIFY(leftAt >= 0);
        QVERIFY(f->isHidden());
        QVERIFY2(ended - leftAt < 100, qPrintable(QString::number(ended - leftAt)));
    }

    void draggingThroughALongSweepRestartsItInBoundedDepth() {
        readyScope();
        f->sweeps().resetCounters();
        // 200 movements of the pressed colour slider are waiting when its press starts a
        // sweep: each one restarts the sweep from inside the one before.
        for (int i = 0; i < 200; ++i) {
            const QPointF at(7 + (i % 4 == 0 ? 1 : 0), 4);
            QCoreApplication::postEvent(
                find<kit::Picture>(f, "Image8"),
                new QMouseEvent(QEvent::MouseMove, at,
                                find<kit::Picture>(f, "Image8")->mapToGlobal(at), Qt::NoButton,
                                Qt::LeftButton, Qt::NoModifier));
        }
        QVERIFY(press(find<kit::Picture>(f, "Image8"), QPoint(7, 4)));
        release(find<kit::Picture>(f, "Image8"), QPoint(7, 4));
        settle();
        QVERIFY(f->sweeps().deepestNesting() > 1);
        QVERIFY(f->sweeps().deepestNesting() <= SweepEngine::MaxNesting);
        QCOMPARE(f->sweeps().depth(), 0);
        QCOMPARE(find<kit::Picture>(f, "Image8")->Left(), 890 + 50);
        // The last sweep is drawn in the colour of the slider's last place.
        QCOMPARE(f->state().TraceColor, QColor(255 - 3 * 51, (255 - 7 * 51) & 0xFF, 255 - 51));
        QCOMPARE(overlayPixel(f, 1100, 214), f->state().TraceColor);
    }
};

KIT_TEST_MAIN(ScopeTests)
#include "ScopeTests.moc"
