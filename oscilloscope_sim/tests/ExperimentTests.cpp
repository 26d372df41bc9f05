// The two experiments as the pupil runs them: the lamp circuit with its meters, glow and three
// traces; the generator with a diode, with a bridge and alone on the X input.
#include "oscilloscope_sim/Program.h"
#include "oscilloscope_sim/windows/BenchWindow.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

#include <cmath>
#include <memory>

using namespace oscilloscope_sim;
using namespace kit::testing;

namespace {

// A pointer movement with the left button held, straight to the pressed control (knobs and
// sliders are dragged up and to the left too).
void moveHeld(QWidget* c, QPoint local) {
    QMouseEvent e(QEvent::MouseMove, QPointF(local), QPointF(c->mapToGlobal(local)), Qt::NoButton,
                  Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c, &e);
}

void drag(QWidget* c, QPoint by) {
    const QPoint from(5, 5);
    QVERIFY(press(c, from));
    moveHeld(c, from + by);
    release(c, from);
    settle();
}

// Rows of column x on the screen where the window surface shows `colour`.
QList<int> rowsOf(TForm1& f, int x, const QColor& colour) {
    QList<int> rows;
    for (int y = 122; y < 306; ++y)
        if (overlayPixel(&f, x, y) == colour) rows << y;
    return rows;
}

// How many pixels of the screen between the rows are drawn on.
int drawnBetween(TForm1& f, int top, int bottom) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = 900; x < 1125; ++x)
            if (overlayPixel(&f, x, y).alpha() > 0) ++n;
    return n;
}

// Whether the window surface shows `colour` near the point at `t` of the wire from one
// terminal's anchor to another's.
bool wireShown(TForm1& f, kit::Control* from, kit::Control* to, double t, const QColor& colour) {
    const PixelPoint a = f.anchorOf(from), b = f.anchorOf(to);
    const int x = int(std::lround(a.x + t * (b.x - a.x))),
              y = int(std::lround(a.y + t * (b.y - a.y)));
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (overlayPixel(&f, x + dx, y + dy) == colour) return true;
    return false;
}

} // namespace

class ExperimentTests : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture<Program>> program;
    TForm1* f = nullptr;

    // Oscilloscope on, colour slider pressed once (gain, frequency and the source tool work).
    void readyScope(int gainBy = 0) {
        QVERIFY(click(find<kit::Picture>(f, "ImagVykl")));
        QVERIFY(click(find<kit::Picture>(f, "Image8")));
        if (gainBy) drag(find<kit::Picture>(f, "Image9"), QPoint(gainBy, 0));
        settle();
    }

    // Lamp, switch, rheostat and source placed and wired; the knob at the top (24,18 V).
    void wireLampCircuit() {
        readyScope();
        for (Picture* tool : {find<kit::Picture>(f, "Image1"), find<kit::Picture>(f, "Image17"),
                              find<kit::Picture>(f, "Image26"), find<kit::Picture>(f, "Image41")})
            QVERIFY(click(tool));
        QVERIFY(click(find<kit::PushButton>(f, "Button2")));
        drag(find<kit::Picture>(f, "Image16"), QPoint(0, -200));
    }

    std::vector<QColor> glowColours() {
        std::vector<QColor> c;
        for (Shape* s : {find<kit::Shape>(f, "Shape5"), find<kit::Shape>(f, "Shape6"),
                         find<kit::Shape>(f, "Shape7"), find<kit::Shape>(f, "Shape11"),
                         find<kit::Shape>(f, "Shape12"), find<kit::Shape>(f, "Shape13")}) {
            if (s->isHidden()) return {};
            c.push_back(s->brushColor());
        }
        return c;
    }

    bool glows() { return !glowColours().empty(); }

private slots:
    void init() {
        program = std::make_unique<ProgramFixture<Program>>();
        f = (*program)->form1();
    }
    void cleanup() { program.reset(); }

    // ---- lamp circuit ----

    void knobSetsBothMetersAndKeepsBothKnobsOnTheTrack() {
        wireLampCircuit();
        QCOMPARE(find<kit::Picture>(f, "Image16")->Top(), 387);
        QCOMPARE(find<kit::Picture>(f, "Image40")->Top(), 387);
        QCOMPARE(find<kit::Label>(f, "Label30")->caption(), QString("24,18"));
        QCOMPARE(find<kit::Label>(f, "Label31")->caption(), QString("2,418"));
        QCOMPARE(f->state().SourceVoltage, 24.18);
        drag(find<kit::Picture>(f, "Image16"), QPoint(0, 500));
        QCOMPARE(find<kit::Picture>(f, "Image40")->Top(), 465);
        QCOMPARE(find<kit::Label>(f, "Label30")->caption(), QString("0"));
    }

    void lampRoadGlowsInTheSliderColourWithThreeTraces() {
        wireLampCircuit();
        drag(find<kit::Picture>(f, "Image3"), QPoint(100, 0)); // passive slider to offset 132
        QCOMPARE(find<kit::Picture>(f, "Image3")->Left() - find<kit::Picture>(f, "Image28")->Left(),
                 132);
        QVERIFY(click(find<kit::Picture>(f, "Image33")));
        QCOMPARE(f->state().SourceOnCount, 2);
        QVERIFY(!find<kit::Picture>(f, "Image36")->isHidden() &&
                !find<kit::Picture>(f, "Image32")->isHidden());
        QVERIFY(!glows());
        QVERIFY(click(find<kit::Picture>(f, "Image24")));
        QCOMPARE(f->state().SwitchClosedCount, 2);
        QCOMPARE(glowColours(), std::vector<QColor>(6, QColor(120, 200, 255)));
        QVERIFY(!find<kit::Picture>(f, "Image38")->isHidden() &&
                find<kit::Picture>(f, "Image39")->isHidden() &&
                !find<kit::Label>(f, "Label31")->isHidden());
        QVERIFY(!find<kit::Picture>(f, "Image27")->isHidden() &&
                find<kit::Picture>(f, "Image3")->isHidden());
        QCOMPARE(find<kit::Picture>(f, "Image27")->Left(), find<kit::Picture>(f, "Image3")->Left());
        // The wires through the switch's changed pictures are drawn again, Y2 and Y3 added.
        QVERIFY(wireShown(*f, find<kit::Picture>(f, "Image14"), find<kit::Picture>(f, "Image20"),
                          0.9, BenchState::WireColor));
        QVERIFY(wireShown(*f, find<kit::Picture>(f, "Image28"), find<kit::Picture>(f, "Image43"),
                          0.5, Qt::red));
        QVERIFY(wireShown(*f, find<kit::Picture>(f, "Image14"), find<kit::Picture>(f, "Image57"),
                          0.5, Qt::yellow));

        // Hovering over the live slider computes the rheostat's share and redraws.
        QVERIFY(moveTo(find<kit::Picture>(f, "Image27"), QPoint(14, 20), Qt::NoButton));
        settle();
        QCOMPARE(f->state().RheostatVoltage, 100 * 24.18 / 260);
        // A quarter period in: rheostat 32,6 px, source 84,6 px, lamp 52,1 px above the line.
        const int x = 956;
        const auto near = [](const QList<int>& rows, int y) {
            return std::any_of(rows.begin(), rows.end(),
                               [y](int r) { return std::abs(r - y) <= 2; });
        };
        QVERIFY(near(rowsOf(*f, x, Qt::red), 214 - 33));
        QVERIFY(near(rowsOf(*f, x, f->state().TraceColor), 214 - 85));
        QVERIFY(near(rowsOf(*f, x, Qt::yellow), 214 - 52));

        // Dragging it to the right end: the glow's last bands and 13,95 V on the rheostat.
        drag(find<kit::Picture>(f, "Image27"), QPoint(200, 0));
        QCOMPARE(find<kit::Picture>(f, "Image27")->Left() -
                     find<kit::Picture>(f, "Image28")->Left(),
                 182);
        QCOMPARE(f->state().RheostatVoltage, 13.95);
        QCOMPARE(glowColours().front(), QColor(200, 236, 255));
    }

    void closingBeforeTheSourceWasEverOn() {
        wireLampCircuit();
        QVERIFY(click(find<kit::Picture>(f, "Image24")));
        QVERIFY(!glows());
        QVERIFY(!find<kit::Picture>(f, "Image18")->isHidden() &&
                !find<kit::Picture>(f, "Image23")->isHidden() &&
                find<kit::Picture>(f, "Image21")->isHidden());
        // The rheostat has no share yet: red lies on the centre line, yellow takes it all.
        QVERIFY(rowsOf(*f, 956, Qt::red).contains(214));
        QCOMPARE(rowsOf(*f, 956, Qt::yellow).front(), 214 - 85 - 1);
        // Switching the source on now lights the lamp at once.
        QVERIFY(click(find<kit::Picture>(f, "Image33")));
        QVERIFY(glows());
    }

    void sourceOffAndOnAgainWithTheSwitchClosed() {
        wireLampCircuit();
        QVERIFY(click(find<kit::Picture>(f, "Image33")));
        QVERIFY(click(find<kit::Picture>(f, "Image24")));
        QVERIFY(glows());
        QVERIFY(click(find<kit::Picture>(f, "Image32")));
        QVERIFY(!glows());
        QCOMPARE(f->state().SourcePower, 0);
        QCOMPARE(f->state().SwitchClosedCount, 2);
        QVERIFY(find<kit::Picture>(f, "Image40")->isHidden() &&
                !find<kit::Picture>(f, "Image16")->isHidden() &&
                !find<kit::Picture>(f, "Image33")->isHidden());
        QCOMPARE(drawnBetween(*f, 122, 304), 0); // the screen is cleared (a wire crosses row 305)
        QVERIFY(click(find<kit::Picture>(f, "Image33")));
        QVERIFY(glows());
        QVERIFY(!rowsOf(*f, 956, Qt::yellow).isEmpty());
        // Opening the switch leaves the source trace alone.
        QVERIFY(click(find<kit::Picture>(f, "Image23")));
        QVERIFY(!glows());
        QCOMPARE(f->state().SwitchClosedCount, 1);
        QVERIFY(rowsOf(*f, 956, Qt::yellow).isEmpty());
        QVERIFY(!rowsOf(*f, 956, f->state().TraceColor).isEmpty());
    }

    void deletingTheRheostatStopsTheGlowForTheRun() {
        wireLampCircuit();
        QVERIFY(click(find<kit::Picture>(f, "Image33")));
        QVERIFY(click(find<kit::Picture>(f, "Image24")));
        QVERIFY(glows());
        QVERIFY(rightClick(find<kit::Picture>(f, "Image25")));
        QVERIFY(click(find<kit::Label>(f, "Label22")));
        QCOMPARE(f->state().SourceOnCount, 1);
        QVERIFY(click(find<kit::Picture>(f, "Image32")));
        QVERIFY(click(find<kit::Picture>(f, "Image33")));
        QCOMPARE(f->state().SourceOnCount, 1);
        QVERIFY(!glows());
    }

    // ---- generator ----

    void masksShowTheEmptyScreenPixelForPixel() {
        readyScope();
        f->refreshScreen();
        settle();
        const QImage bare = f->grab().toImage();
        find<kit::Picture>(f, "Image55")->Show();
        find<kit::Picture>(f, "Image81")->Show();
        settle();
        const QImage masked = f->grab().toImage();
        for (int y = 122; y < 306; ++y)
            for (int x = 900; x < 1125; ++x)
                if (bare.pixel(x, y) != masked.pixel(x, y))
                    QFAIL(qPrintable(QString("differs at (%1, %2)").arg(x).arg(y)));
    }

    void diodeShowsUpperHalvesThenLowerOnesWhenClicked() {
        readyScope(40);
        for (Picture* tool : {find<kit::Picture>(f, "Image50"), find<kit::Picture>(f, "Image69"),
                              find<kit::Picture>(f, "Image73"), find<kit::Picture>(f, "Image68")})
            QVERIFY(click(tool));
        QVERIFY(click(find<kit::PushButton>(f, "Button4")));
        QCOMPARE(find<kit::Picture>(f, "Image55")->Top(), 1);
        drag(find<kit::Picture>(f, "Image59"), QPoint(20, 0));
        QCOMPARE(find<kit::Label>(f, "Label38")->caption(), QString("21"));
        QVERIFY(click(find<kit::Picture>(f, "Image94")));
        QCOMPARE(find<kit::Picture>(f, "Image95")->Left(),
                 find<kit::Picture>(f, "Image59")->Left()); // the circuit's knob where it was set
        QVERIFY(!find<kit::Picture>(f, "Image90")->isHidden() &&
                find<kit::Picture>(f, "Image89")->isHidden());
        QVERIFY(!find<kit::Picture>(f, "Image95")->isHidden() &&
                !find<kit::Picture>(f, "Image93")->isHidden());
        QVERIFY(drawnBetween(*f, 130, 210) > 100);
        QCOMPARE(drawnBetween(*f, 218, 305), 0);

        QVERIFY(click(find<kit::Picture>(f, "Image74")));
        QVERIFY(!find<kit::Picture>(f, "Image96")->isHidden() &&
                find<kit::Picture>(f, "Image74")->isHidden());
        QCOMPARE(find<kit::Picture>(f, "Image55")->Top(), 122);
        QCOMPARE(find<kit::Picture>(f, "Image81")->Height(), 1);
        QCOMPARE(drawnBetween(*f, 122, 210), 0);
        QVERIFY(drawnBetween(*f, 218, 298) > 100);

        // The knob's press clears the screen and lifts the masks; its release draws again.
        QVERIFY(press(find<kit::Picture>(f, "Image95"), QPoint(8, 8)));
        settle();
        QVERIFY(find<kit::Picture>(f, "Image55")->isHidden() &&
                find<kit::Picture>(f, "Image81")->isHidden());
        QCOMPARE(drawnBetween(*f, 122, 305), 0);
        release(find<kit::Picture>(f, "Image95"), QPoint(8, 8));
        settle();
        QVERIFY(!find<kit::Picture>(f, "Image55")->isHidden() &&
                !find<kit::Picture>(f, "Image81")->isHidden());
        QCOMPARE(drawnBetween(*f, 122, 210), 0);
        QVERIFY(drawnBetween(*f, 218, 298) > 100);
    }

    // A parked mask (one pixel high) shows nothing: the screen frame's top row, where the
    // lower mask is parked, stays grey when the upper mask comes back over the screen, and the
    // window's background stays white where the upper one is parked.
    void parkedMasksLeaveTheFrameAndTheWindowAsTheyAre_data() {
        QTest::addColumn<QStringList>("road");
        QTest::newRow("diode clicked")
            << QStringList{"Image68", "Button4", "Image94", "Image74", "Image96"};
        QTest::newRow("bridge clicked") << QStringList{"Image86", "Button3", "Image92", "Image87"};
    }
    void parkedMasksLeaveTheFrameAndTheWindowAsTheyAre() {
        QFETCH(QStringList, road);
        readyScope(40);
        for (Picture* tool : {find<kit::Picture>(f, "Image50"), find<kit::Picture>(f, "Image69"),
                              find<kit::Picture>(f, "Image73")})
            QVERIFY(click(tool));
        for (const QString& step : road) {
            QVERIFY2(click(f, step), qPrintable(step));
            const QImage shown = f->grab().toImage();
            const auto rowIs = [&](int y, const QColor& colour) {
                for (int x = 900; x < 1126; ++x)
                    if (shown.pixelColor(x, y) != colour)
                        return QString("%1 at (%2, %3)").arg(step).arg(x).arg(y);
                return QString();
            };
            QCOMPARE(rowIs(122, QColor(128, 128, 128)), QString());
            QCOMPARE(rowIs(1, QColor(255, 255, 255)), QString());
        }
        QCOMPARE(find<kit::Picture>(f, "Image81")->Height(), road.last() == "Image96" ? 92 : 1);
        QVERIFY(!find<kit::Picture>(f, "Image55")->isHidden() &&
                !find<kit::Picture>(f, "Image81")->isHidden());
    }

    void bridgeCoversTheWholeScreenUntilReversed() {
        readyScope(40);
        for (Picture* tool : {find<kit::Picture>(f, "Image50"), find<kit::Picture>(f, "Image69"),
                              find<kit::Picture>(f, "Image73"), find<kit::Picture>(f, "Image86")})
            QVERIFY(click(tool));
        QVERIFY(click(find<kit::PushButton>(f, "Button3")));
        QVERIFY(click(find<kit::Picture>(f, "Image92")));
        QVERIFY(!find<kit::Picture>(f, "Image88")->isHidden() &&
                !find<kit::Picture>(f, "Image91")->isHidden());
        QCOMPARE(drawnBetween(*f, 122, 305), 0);
        drag(find<kit::Picture>(f, "Image88"), QPoint(1, 0));
        QCOMPARE(f->state().GeneratorFrequency, 2);
        QCOMPARE(f->InternalFrequency(), 2);
        QCOMPARE(drawnBetween(*f, 122, 305), 0);

        QVERIFY(click(find<kit::Picture>(f, "Image87")));
        QVERIFY(!find<kit::Picture>(f, "Image97")->isHidden());
        QVERIFY(wireShown(*f, find<kit::Picture>(f, "Image72"), find<kit::Picture>(f, "Image84"),
                          0.84,
                          Qt::black)); // across the bridge
        QCOMPARE(drawnBetween(*f, 122, 210), 0);
        QVERIFY(drawnBetween(*f, 218, 298) > 200);
        // Full wave: humps below the line at a quarter and three quarters of each period.
        for (int x : {928, 956, 984, 1012, 1040})
            QVERIFY2(!rowsOf(*f, x, f->state().TraceColor).isEmpty(),
                     qPrintable(QString::number(x)));
        QVERIFY(click(find<kit::Picture>(f, "Image97")));
        QVERIFY(drawnBetween(*f, 130, 210) > 200);
        QCOMPARE(drawnBetween(*f, 218, 305), 0);
    }

    void generatorAloneOnY1() {
        readyScope(40);
        QVERIFY(click(find<kit::Picture>(f, "Image50")));
        QVERIFY(click(find<kit::Picture>(f, "Image11")));
        for (Picture* t : {find<kit::Picture>(f, "Image48"), find<kit::Picture>(f, "Image44"),
                           find<kit::Picture>(f, "Image49"), find<kit::Picture>(f, "Image46")})
            QVERIFY(click(t));
        QVERIFY(!find<kit::Picture>(f, "Image4")->isHidden() &&
                find<kit::Picture>(f, "Image59")->isHidden());
        drag(find<kit::Picture>(f, "Image4"), QPoint(2, 0));
        QCOMPARE(find<kit::Label>(f, "Label38")->caption(), QString("3"));
        QCOMPARE(find<kit::Label>(f, "Label37")->caption(), QString("3"));
        QVERIFY(rowsOf(*f, 900, f->state().TraceColor).contains(214));
        QCOMPARE(rowsOf(*f, 919, f->state().TraceColor).front(), 133); // a quarter period: the peak

        QVERIFY(click(find<kit::Picture>(f, "Image6")));
        QVERIFY(!find<kit::Picture>(f, "Image59")->isHidden() &&
                find<kit::Picture>(f, "Image4")->isHidden() &&
                find<kit::Label>(f, "Label38")->isHidden());
        QCOMPARE(find<kit::Picture>(f, "Image59")->Left(), 162);
        QVERIFY(!find<kit::Picture>(f, "Image44")->isEnabled() &&
                !find<kit::Picture>(f, "Image48")->isEnabled());
        QCOMPARE(drawnBetween(*f, 122, 304), 0);
        // Switched on again with the inputs wired: the trace starts 6 pixels in.
        QVERIFY(click(find<kit::Picture>(f, "Image11")));
        QVERIFY(rowsOf(*f, 902, f->state().TraceColor).isEmpty());
        QVERIFY(rowsOf(*f, 906, f->state().TraceColor).contains(214));
    }

    void xFigureForEqualFrequenciesIsACircle() {
        readyScope(40);
        QCOMPARE(f->state().Gain, 40);
        QVERIFY(click(find<kit::Picture>(f, "Image50")));
        QVERIFY(click(find<kit::Picture>(f, "Image11")));
        // No input wired yet: no trace, the idle knob stays.
        QVERIFY(!find<kit::Picture>(f, "Image59")->isHidden() &&
                find<kit::Picture>(f, "Image4")->isHidden());
        for (Picture* t : {find<kit::Picture>(f, "Image48"), find<kit::Picture>(f, "Image51"),
                           find<kit::Picture>(f, "Image49"), find<kit::Picture>(f, "Image52")})
            QVERIFY(click(t));
        QVERIFY(!find<kit::Picture>(f, "Image45")->isHidden() &&
                find<kit::Picture>(f, "Image59")->isHidden());
        drag(find<kit::Picture>(f, "Image45"),
             QPoint(0, 0)); // a move clears the screen, the release draws
        QCOMPARE(f->state().InputClicksB, 1);
        for (int deg = 0; deg < 360; deg += 30) {
            const double a = deg * M_PI / 180;
            const int x = 1012 + int(std::lround(80 * std::cos(a)));
            const int y = 214 - int(std::lround(80 * std::sin(a)));
            QVERIFY2(overlayPixel(f, x, y) == f->state().TraceColor,
                     qPrintable(QString::number(deg)));
        }
        for (QPoint inside : {QPoint(1012, 150), QPoint(960, 214), QPoint(1012, 270)})
            QCOMPARE(overlayPixel(f, inside.x(), inside.y()).alpha(), 0);
    }
};

KIT_TEST_MAIN(ExperimentTests)
#include "ExperimentTests.moc"
