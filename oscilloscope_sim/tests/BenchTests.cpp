// The bench as the pupil uses it: placing, dragging, deleting, the eraser and the wires.
#include "oscilloscope_sim/Program.h"
#include "oscilloscope_sim/windows/BenchWindow.h"
#include "ui_kit/FitHost.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace oscilloscope_sim;
using namespace kit::testing;

namespace {

// Whether anything is drawn on the window surface within `r` of (x, y).
bool drawnNear(TForm1& f, int x, int y, int r = 2) {
    // Scans a square of side 2r + 1: the default r = 2 looks at 25 pixels and tolerates rounding
    // in a wire's course, while r = 0 asks about exactly one pixel. Any alpha above zero counts,
    // whatever the colour.
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (overlayPixel(&f, x + dx, y + dy).alpha() > 0) return true;
    return false;
}

// Real pauses for one test: the wiring buttons' 700 ms pauses as the pupil waits them.
struct RealPauses {
    // Held as a local object, so the scale goes back even when a failing QVERIFY returns from the
    // test early.
    RealPauses() { kit::setPauseScale(1); }
    // Puts back a fixed 0, not the value found at construction, so this must not be nested inside
    // another pause scale.
    ~RealPauses() { kit::setPauseScale(0); }
};

// How the pupil leaves the program, through the window system as a pupil's action comes.
enum class Leave { ClickExit, CtrlQ, CloseBox };

// The row's choice of route is made here, so one test body can check that each of the three gives
// the same result.
void leave(TForm1& f, Leave how) {
    switch (how) {
    case Leave::ClickExit:
        click(find<kit::PushButton>(&f, "Button1"));
        break;
    case Leave::CtrlQ:
        // The key goes to the native window rather than to a widget, so shortcut handling takes
        // part as it would for a real key press.
        QTest::keyClick(f.windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        break;
    case Leave::CloseBox: {
        // sendEvent delivers before it returns, so an event on the stack lives long enough.
        QCloseEvent e;
        QCoreApplication::sendEvent(f.windowHandle(), &e);
        break;
    }
    }
}

// `from` and `by` are in the control's own coordinates as they stand before the move. The release
// names `from` again because a control that has followed the pointer has the same grab point under
// it. The QVERIFY leaves just this helper: after a refused press the test is marked failed, but
// the calling test goes on.
void drag(QWidget* c, QPoint from, QPoint by) {
    QVERIFY(press(c, from));
    moveTo(c, from + by, Qt::LeftButton);
    release(c, from);
    settle();
}

// A drag let go where the pointer stopped, though the control stopped short of it (a release
// elsewhere would bring one more movement).
void dragAndLetGo(QWidget* c, QPoint from, QPoint by) {
    // The starting place is needed at the release, when the control has already moved and its
    // local coordinates have moved with it.
    const QPoint start = c->pos();
    QVERIFY(press(c, from));
    moveTo(c, from + by, Qt::LeftButton);
    // The pointer stands at start + from + by in the parent, and subtracting the control's new
    // place turns that into local coordinates. A lamp at (720, 30) gripped at (55, 120) and pulled
    // by (0, -250) stops at (720, 0), so the release is at (55, -100), outside the lamp, where the
    // pointer really is.
    release(c, from + by + start - c->pos());
    settle();
}

} // namespace

// Qt Test runs init and cleanup around each test and each data row, so every case starts with a
// new program. Counters such as DeviceCount therefore start afresh, and the tests do not depend on
// their order. A slot ending in _data fills the table for the slot of the same name.
class BenchTests : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFixture<Program>> program;
    // Borrowed from the program, which owns the window; usable from init until cleanup.
    TForm1* f = nullptr;

private slots:
    // The window pointer must be fetched anew each time, since the previous window went away with
    // its program.
    void init() {
        program = std::make_unique<ProgramFixture<Program>>();
        f = (*program)->form1();
    }
    // Destroys the window too, so `f` must not be used again before the next init.
    void cleanup() { program.reset(); }

    void windowAtStart() {
        QCOMPARE(f->objectName(), QString("Form1"));
        // The caption carries 75 leading spaces, which are part of what is checked.
        QVERIFY(f->caption().startsWith(QString(75, ' ') + "Компьютерная"));
        QCOMPARE(f->size(), QSize(1226, 812));
        // isHidden asks about the control's own flag, so the answer does not depend on whether its
        // parents are on screen.
        for (const char* hidden : {"Image2", "Image21", "Image25", "Image31", "Image47", "Image67",
                                   "Image70", "Image58", "Button2", "Button5", "Image5", "Label1"})
            QVERIFY2(find(f, hidden)->isHidden(), hidden);
        for (const char* disabled :
             {"Image41", "Image69", "Image68", "Image86", "Image51", "Image44", "Image8"})
            QVERIFY2(!find(f, disabled)->isEnabled(), disabled);
        // The generator body ignores the pointer until the oscilloscope is switched on.
        click(find<kit::Picture>(f, "Image50"));
        // The generator has just been placed, yet the right click must report failure and leave
        // its delete command, Label40, hidden. The tests that need this right click to work switch
        // the oscilloscope on first with ImagVykl.
        QVERIFY(!rightClick(find<kit::Picture>(f, "Image47")));
        QVERIFY(find<kit::Label>(f, "Label40")->isHidden());
        QCOMPARE(find(f, "Image73")->toolTip(),
                 QString("Низковольтная лампочка для опыта с генератором"));
    }

    // Clicks are counted, not different devices: the same lamp tool is used throughout. Three
    // clicks must leave the wiring button hidden, the fourth shows it, and the fifth proves that
    // it stays for counts above four rather than for four exactly.
    void fourDeviceClicksShowTheWiringButton() {
        for (int i = 0; i < 3; ++i)
            QVERIFY(click(find<kit::Picture>(f, "Image1")));
        QVERIFY(find<kit::PushButton>(f, "Button2")->isHidden());
        QVERIFY(click(find<kit::Picture>(f, "Image1")));
        QVERIFY(!find<kit::PushButton>(f, "Button2")->isHidden());
        QVERIFY(click(find<kit::Picture>(f, "Image1")));
        QCOMPARE(f->state().DeviceCount, 5);
        QVERIFY(!find<kit::PushButton>(f, "Button2")->isHidden());
    }

    // The two rows end on either side of the threshold of four: 4 - 1 = 3 hides the wiring button,
    // 6 - 1 = 5 keeps it.
    void deletingTheLampAtFourAndAtSix_data() {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("buttonStays");
        QTest::newRow("at 4") << 4 << false;
        QTest::newRow("at 6") << 6 << true;
    }
    // Several clicks on the lamp tool still give one lamp to delete, so the delete takes off the
    // pictures but lowers the count by just one.
    void deletingTheLampAtFourAndAtSix() {
        QFETCH(int, clicks);
        for (int i = 0; i < clicks; ++i)
            click(find<kit::Picture>(f, "Image1"));
        QVERIFY(rightClick(find<kit::Picture>(f, "Image2")));
        QVERIFY(!find<kit::Label>(f, "Label1")->isHidden());
        QVERIFY(click(find<kit::Label>(f, "Label1")));
        QVERIFY(find<kit::Picture>(f, "Image2")->isHidden() &&
                find<kit::Picture>(f, "Image13")->isHidden() &&
                find<kit::Label>(f, "Label1")->isHidden());
        // Six clicks followed by the delete leave 5, not 0.
        QCOMPARE(f->state().DeviceCount, clicks - 1);
        QFETCH(bool, buttonStays);
        QCOMPARE(!find<kit::PushButton>(f, "Button2")->isHidden(), buttonStays);
    }

    // Each row gives the tools to click in order, the picture to right-click, the delete command
    // that this should show, the controls the command must hide, and those it must bring into
    // view.
    void deleteCommands_data() {
        QTest::addColumn<QStringList>("tools");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<QStringList>("shownAfter");
        const QStringList none;
        QTest::newRow("lamp") << QStringList{"Image1"} << "Image2"
                              << "Label1" << QStringList{"Image2", "Image13", "Image14", "Shape11"}
                              << none;
        QTest::newRow("rheostat") << QStringList{"Image26"} << "Image25"
                                  << "Label22"
                                  << QStringList{"Image25", "Image3", "Image28", "Image29"} << none;
        QTest::newRow("open switch")
            << QStringList{"Image17"} << "Image21"
            << "Label23" << QStringList{"Image21", "Image15", "Image19", "Image20"} << none;
        QTest::newRow("source") << QStringList{"Image41"} << "Image31"
                                << "Label10" << QStringList{"Image31", "Image34", "Image35",
                                                            "Image16", "Shape1",  "Image54"}
                                << none;
        QTest::newRow("generator")
            << QStringList{"Image50"} << "Image47"
            << "Label40"
            << QStringList{"Image47", "Image48", "Image59", "Shape2", "Label39", "Image11"} << none;
        // Image69 is disabled at the start, so the generator tool has to be clicked before it. The
        // two rows below that go on to Image68 or Image86 rely on the same order.
        QTest::newRow("diode panel") << QStringList{"Image50", "Image69"} << "Image67"
                                     << "Label48" << QStringList{"Image67"} << none;
        QTest::newRow("low-voltage lamp")
            << QStringList{"Image73"} << "Image70"
            << "Label50" << QStringList{"Image70", "Image71", "Image72", "Image89"} << none;
        QTest::newRow("diode") << QStringList{"Image50", "Image69", "Image68"} << "Image74"
                               << "Label51"
                               << QStringList{"Image74", "Image77", "Image75", "Button4"} << none;
        // The one row with controls that must appear: deleting the bridge brings Image45, Image4
        // and Image59 into view.
        QTest::newRow("bridge") << QStringList{"Image50", "Image69", "Image86"} << "Image87"
                                << "Label53"
                                << QStringList{"Image87", "Image82", "Image85", "Button3"}
                                << QStringList{"Image45", "Image4", "Image59"};
    }
    // The steps have to keep their order: switch on, enable, place, right-click, draw a trial
    // line, delete. The line is drawn after the right click, so its fate tells of the delete
    // command alone.
    void deleteCommands() {
        QFETCH(QStringList, tools);
        QFETCH(QString, body);
        QFETCH(QString, command);
        QFETCH(QStringList, gone);
        QFETCH(QStringList, shownAfter);
        QVERIFY(click(find<kit::Picture>(
            f, "ImagVykl"))); // the generator body takes the pointer once the scope is on
        QVERIFY(click(
            find<kit::Picture>(f, "Image8"))); // the source tool is enabled by the colour slider
        settle();
        for (const QString& t : tools)
            QVERIFY2(click(f, t), qPrintable(t));
        // Checked before the right click, so that the same command being visible afterwards is the
        // right click's doing.
        QVERIFY(find(f, command)->isHidden());
        if (body == "Image67")
            find<kit::Picture>(f, "Image96")->Show(); // a reversed diode goes with its panel
        QVERIFY(rightClick(find(f, body)));
        QVERIFY(!find(f, command)->isHidden());
        // A trial line low on the bench, from x = 150 to 250 at y = 750; the pixel read at the
        // end, (200, 750), is its middle.
        f->canvas().setPenColor(Qt::red);
        f->canvas().line(150, 750, 250, 750);
        QVERIFY(click(f, command));
        for (const QString& c : gone + QStringList{command})
            QVERIFY2(find(f, c)->isHidden(), qPrintable(c));
        for (const QString& c : shownAfter)
            QVERIFY2(!find(f, c)->isHidden(), qPrintable(c));
        // Deleting the panel must also disable the diode tool Image68 again, since a diode needs
        // the panel to sit on.
        if (body == "Image67")
            QVERIFY(!find<kit::Picture>(f, "Image68")->isEnabled() &&
                    find<kit::Picture>(f, "Image96")->isHidden());
        if (body == "Image25") QCOMPARE(f->state().SourceOnCount, 1);
        // Those that repaint the window erase every wire.
        const bool repaints = body != "Image2" && body != "Image25" && body != "Image67";
        // Works in both directions: the line has to be gone for the six bodies that repaint, and
        // has to survive for the lamp, the rheostat and the diode panel. A repaint added to one of
        // those three would fail here too.
        QCOMPARE(overlayPixel(f, 200, 750).alpha() == 0, repaints);
    }

    // A device's delete command takes off the bench everything its tool put there.
    void deletingTakesTheWholeDevice_data() {
        // No list of parts here: the test finds out for itself what the tool put on the bench.
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("command");
        QTest::newRow("lamp") << "Image1"
                              << "Image2"
                              << "Label1";
        QTest::newRow("rheostat") << "Image26"
                                  << "Image25"
                                  << "Label22";
        QTest::newRow("knife switch") << "Image17"
                                      << "Image21"
                                      << "Label23";
        QTest::newRow("source") << "Image41"
                                << "Image31"
                                << "Label10";
        QTest::newRow("generator") << "Image50"
                                   << "Image47"
                                   << "Label40";
        QTest::newRow("low-voltage lamp") << "Image73"
                                          << "Image70"
                                          << "Label50";
    }
    // Compares the visible widgets before and after the tool click, so a part added to a device
    // later is covered without touching the table. deleteCommands checks named controls instead.
    void deletingTakesTheWholeDevice() {
        QFETCH(QString, tool);
        QFETCH(QString, body);
        QFETCH(QString, command);
        QVERIFY(click(find<kit::Picture>(f, "ImagVykl"))); // the generator body takes the pointer
        QVERIFY(click(find<kit::Picture>(f, "Image8")));   // the source tool is enabled
        settle();
        // Uses isVisible, which also takes the parents into account: this is what the pupil can
        // see at the moment of the call.
        const auto shown = [&] {
            QSet<QWidget*> all;
            for (QWidget* w : f->findChildren<QWidget*>())
                if (w->isVisible()) all.insert(w);
            return all;
        };
        // Taken after the oscilloscope and the source tool have been set up, so that whatever
        // those clicks showed is not counted as part of the device.
        const QSet<QWidget*> before = shown();
        QVERIFY(click(f, tool));
        const QSet<QWidget*> placed = shown() - before;
        // Without this an empty set would let the loop at the end pass without checking anything.
        QVERIFY(placed.contains(find(f, body)));
        QVERIFY(rightClick(find(f, body)));
        QVERIFY(click(f, command));
        for (QWidget* w : placed)
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    }

    // The text is measured in the label's own font, so the labels can stay hidden. A text exactly
    // as wide as its label still fits.
    void deleteCommandsShowTheirWholeText() {
        for (const char* name : {"Label1", "Label22", "Label23", "Label10", "Label40", "Label48",
                                 "Label50", "Label51", "Label53"}) {
            const auto* l = find<Label>(f, name);
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->caption()) <= l->Width(), name);
        }
    }

    // The switch tool places a switch that is not on the bench as at the first click: open,
    // unwired, at its start place; a switch on the bench stays as it is. Every click counts.
    void switchToolPlacesADeletedSwitchAgain_data() {
        // The flag chooses how the switch gets off the bench: through its own command, or through
        // the low-voltage lamp's command while it is wired and closed.
        QTest::addColumn<bool>("wiredAndClosed");
        QTest::newRow("dragged, deleted by its command") << false;
        QTest::newRow("wired, closed, deleted with the low-voltage lamp") << true;
    }
    // Both ways of deleting leave the switch in a different state and away from its start place;
    // the second click on the tool must wipe out either history. The last part then checks the
    // opposite case, a tool click with the switch still on the bench.
    void switchToolPlacesADeletedSwitchAgain() {
        QFETCH(bool, wiredAndClosed);
        QVERIFY(click(find<kit::Picture>(f, "Image17")));
        QVERIFY(!find<kit::Picture>(f, "Image21")->isHidden() &&
                !find<kit::Picture>(f, "Image15")->isHidden() &&
                !find<kit::Picture>(f, "Image19")->isHidden());
        // From its start at (484, 400) the switch moves by (-40, -30) to (444, 370), so a later
        // return to the start place can be told from never having moved.
        drag(find<kit::Picture>(f, "Image21"), QPoint(100, 80), QPoint(-40, -30));
        QCOMPARE(QPoint(find<kit::Picture>(f, "Image21")->Left(),
                        find<kit::Picture>(f, "Image21")->Top()),
                 QPoint(444, 370));
        if (wiredAndClosed) {
            // The switch counts as one device and three lamp clicks make four, which brings up the
            // wiring button pressed next.
            for (int i = 0; i < 3; ++i)
                QVERIFY(click(find<kit::Picture>(f, "Image1")));
            QVERIFY(click(find<kit::PushButton>(f, "Button2")));
            // Wiring has shown and enabled Image24; clicking it closes the switch, which is seen
            // as SwitchClosedCount 2 and as the closed picture Image18.
            QVERIFY(click(find<kit::Picture>(f, "Image24")));
            QCOMPARE(f->state().SwitchClosedCount, 2);
            QVERIFY(rightClick(find<kit::Picture>(f, "Image18")));
            QVERIFY(click(find<kit::Label>(f, "Label50")));
        } else {
            QVERIFY(rightClick(find<kit::Picture>(f, "Image21")));
            QVERIFY(click(find<kit::Label>(f, "Label23")));
        }
        QVERIFY(find<kit::Picture>(f, "Image21")->isHidden() &&
                find<kit::Picture>(f, "Image18")->isHidden());
        // Read after the delete, because the two rows arrive here with different counts; what
        // follows is checked relative to it.
        const int devices = f->state().DeviceCount;

        QVERIFY(click(find<kit::Picture>(f, "Image17")));
        // Deleting the switch does not restart this counter: the first click was at the top of the
        // test, this is the second.
        QCOMPARE(f->state().SwitchToolClicks, 2);
        QCOMPARE(f->state().DeviceCount, devices + 1);
        // Holds the hidden parts as well as the shown ones: the closed picture and its handle must
        // also be back at the start, or the switch would jump when it is next closed.
        const struct {
            Picture* part;
            QPoint start;
            bool shown;
        } parts[] = {{find<kit::Picture>(f, "Image21"), {484, 400}, true},
                     {find<kit::Picture>(f, "Image18"), {484, 400}, false},
                     {find<kit::Picture>(f, "Image15"), {600, 406}, true},
                     {find<kit::Picture>(f, "Image12"), {490, 400}, false},
                     {find<kit::Picture>(f, "Image24"), {600, 406}, false},
                     {find<kit::Picture>(f, "Image23"), {490, 400}, false},
                     {find<kit::Picture>(f, "Image19"), {507, 484}, true},
                     {find<kit::Picture>(f, "Image20"), {576, 500}, true}};
        for (const auto& p : parts) {
            QCOMPARE(QPoint(p.part->Left(), p.part->Top()), p.start);
            QCOMPARE(p.part->isHidden(), !p.shown);
        }
        QCOMPARE(
            QPoint(find<kit::Label>(f, "Label23")->Left(), find<kit::Label>(f, "Label23")->Top()),
            QPoint(624, 568));
        QVERIFY(find<kit::Label>(f, "Label23")->isHidden());
        QVERIFY(!find<kit::Picture>(f, "Image24")
                     ->isEnabled()); // not wired until the wiring button is pressed
        // In the wired row this had reached 2, so placing the switch must set it back to the open
        // value.
        QCOMPARE(f->state().SwitchClosedCount, 1);

        // A switch on the bench stays where it is and as it is.
        drag(find<kit::Picture>(f, "Image21"), QPoint(100, 80), QPoint(-40, -30));
        // Closing it gives the next tool click two things it must not undo: the new place and the
        // closed look.
        QVERIFY(click(find<kit::Picture>(f, "Image15"))); // closed look
        QVERIFY(click(find<kit::Picture>(f, "Image17")));
        // Image21 was dragged but Image18 is read: the closed picture was carried along while
        // hidden, so it appears at (444, 370) too.
        QCOMPARE(QPoint(find<kit::Picture>(f, "Image18")->Left(),
                        find<kit::Picture>(f, "Image18")->Top()),
                 QPoint(444, 370));
        QVERIFY(!find<kit::Picture>(f, "Image18")->isHidden() &&
                find<kit::Picture>(f, "Image21")->isHidden());
        // The second click placed nothing new and is counted all the same.
        QCOMPARE(f->state().DeviceCount, devices + 2);
    }

    // Before the circuit is wired the switch's own handles only change its look, both ways.
    void idleSwitchHandlesCloseAndOpenIt() {
        // The handles swap two pairs: Image15 leads from the open pair Image21 and Image15 to the
        // closed pair Image18 and Image12, and Image12 leads back. All four are checked each time,
        // so a part left over from the other look is noticed.
        QVERIFY(click(find<kit::Picture>(f, "Image17")));
        const auto shown = [this](const char* name) { return !find(f, name)->isHidden(); };
        QVERIFY(click(find<kit::Picture>(f, "Image15")));
        QVERIFY(shown("Image18") && shown("Image12") && !shown("Image21") && !shown("Image15"));
        QVERIFY(click(find<kit::Picture>(f, "Image12")));
        QVERIFY(shown("Image21") && shown("Image15") && !shown("Image18") && !shown("Image12"));
    }

    void closedSwitchOffersTheLowVoltageLampsCommand() {
        click(find<kit::Picture>(f, "Image17"));
        click(find<kit::Picture>(f, "Image73"));
        // The look is switched directly, without the handles or the wiring, so that the test
        // depends on the picture clicked and nothing else.
        find<kit::Picture>(f, "Image21")->Hide(); // closed look
        find<kit::Picture>(f, "Image18")->Show();
        QVERIFY(rightClick(find<kit::Picture>(f, "Image18")));
        QVERIFY(!find<kit::Label>(f, "Label50")->isHidden());
        QVERIFY(find<kit::Label>(f, "Label23")->isHidden());
        QVERIFY(click(find<kit::Label>(f, "Label50")));
        // One command clears two devices: the lamp's own parts and also the closed switch with its
        // terminals Image19 and Image20.
        for (const char* gone : {"Image70", "Image71", "Image72", "Image89", "Image18", "Image19",
                                 "Image20", "Label50"})
            QVERIFY2(find(f, gone)->isHidden(), gone);
    }

    void lampDragStopsAtItsBoundWithItsParts() {
        click(find<kit::Picture>(f, "Image1"));
        // Read before and after the drag, since dragging the lamp turns its transparency off.
        QVERIFY(find<kit::Picture>(f, "Image2")->transparent());
        // From (720, 30) the pull would lead to (920, 55). The left edge stops at the bound 730,
        // while the vertical movement of 25 is carried out in full.
        drag(find<kit::Picture>(f, "Image2"), QPoint(40, 60), QPoint(200, 25));
        QCOMPARE(find<kit::Picture>(f, "Image2")->Left(), 730);
        QCOMPARE(find<kit::Picture>(f, "Image2")->Top(), 55);
        // Parts follow the stopped body, not the pointer: 730 + 95 = 825 and 55 + 139 = 194. The
        // shape sits at (44, 11) and the label at (20, 120) from the same corner.
        QCOMPARE(QPoint(find<kit::Picture>(f, "Image14")->Left(),
                        find<kit::Picture>(f, "Image14")->Top()),
                 QPoint(825, 194));
        QCOMPARE(
            QPoint(find<kit::Shape>(f, "Shape12")->Left(), find<kit::Shape>(f, "Shape12")->Top()),
            QPoint(774, 66));
        QCOMPARE(
            QPoint(find<kit::Label>(f, "Label1")->Left(), find<kit::Label>(f, "Label1")->Top()),
            QPoint(750, 175));
        QVERIFY(!find<kit::Picture>(f, "Image2")->transparent());
        QVERIFY(!f->state().DragActive);
    }

    // However far the pupil drags, a device stays wholly on the bench, right of the tool
    // panel: its body and every part it carries (terminals, bulbs, delete command).
    void devicesStayOnTheBench_data() {
        // `endsAt` is the body's place after the drag. Where a carried part sticks out beyond the
        // body, it is the part that meets the edge, so the body stops short of it.
        QTest::addColumn<QStringList>("tools");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QPoint>("from"); // inside the body
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QPoint>("endsAt");
        QTest::newRow("lamp past the top") << QStringList{"Image1"} << "Image2" << QPoint(55, 120)
                                           << QPoint(0, -250) << QPoint(720, 0);
        // The bulb sits 50 above the body, so the body stops at 50, with the bulb at 0.
        QTest::newRow("low-voltage lamp past the top, its bulb above it")
            << QStringList{"Image73"} << "Image70" << QPoint(100, 50) << QPoint(0, -700)
            << QPoint(392, 50);
        QTest::newRow("knife switch past the top")
            << QStringList{"Image17"} << "Image21" << QPoint(100, 80) << QPoint(-50, -600)
            << QPoint(434, 0);
        // The terminal sits 8 to the left of the body, so the body stops at 134 and the terminal
        // at 126, the edge of the tool panel.
        QTest::newRow("rheostat onto the tool panel, its terminal left of it")
            << QStringList{"Image26"} << "Image25" << QPoint(120, 50) << QPoint(-500, 20)
            << QPoint(134, 112);
        // The pull would lead from (484, 400) to (1284, 1000); both axes stop, at 1017 and 659.
        // Image15 is clicked second to close the switch, so the closed picture is the one dragged.
        QTest::newRow("closed knife switch past the right and the bottom")
            << QStringList{"Image17", "Image15"} << "Image18" << QPoint(100, 60) << QPoint(800, 600)
            << QPoint(1226 - 209, 812 - 153);
        // One axis stopping does not hold the other: the panel still moves 20 to the left while
        // its lower edge rests on the bottom of the bench.
        QTest::newRow("diode panel past the bottom")
            << QStringList{"Image50", "Image69"} << "Image67" << QPoint(200, 300)
            << QPoint(-20, 600) << QPoint(452, 812 - 433);
    }
    void devicesStayOnTheBench() {
        QFETCH(QStringList, tools);
        QFETCH(QString, body);
        QFETCH(QPoint, from);
        QFETCH(QPoint, by);
        QFETCH(QPoint, endsAt);
        for (const QString& t : tools)
            QVERIFY2(click(f, t), qPrintable(t));
        auto* device = find<Picture>(f, body);
        // A scaled window reaches the layout's points to a pixel: pointer travel may differ
        // by one there, while what stops at the bench's edge stops exactly.
        const int slack = kit::shownScale(f) == 1.0 ? 0 : 1;
        // Returns an empty string on a match and the actual place otherwise, so a failing QCOMPARE
        // prints where the device ended up.
        const auto near = [&](QPoint want) {
            const QPoint at(device->Left(), device->Top());
            return std::abs(at.x() - want.x()) <= slack && std::abs(at.y() - want.y()) <= slack
                       ? QString()
                       : QString("at (%1, %2)").arg(at.x()).arg(at.y());
        };
        dragAndLetGo(device, from, by);
        QCOMPARE(near(endsAt), QString());
        // Read back instead of taken from the table, because in a scaled window it may differ by a
        // pixel and the checks below must start from the real place.
        const QPoint at(device->Left(), device->Top());
        QRect outline(at, QSize(device->Width(), device->Height()));
        // Each part has to keep its offset exactly, even when the body was stopped; the outline
        // grows to take in the body and all it carries.
        for (const CarriedPart& part : f->dragRuleOf(device)->parts) {
            const kit::Control* p = part.part;
            QCOMPARE(QPoint(p->Left(), p->Top()), at + QPoint(part.dx, part.dy));
            outline |= QRect(p->Left(), p->Top(), p->Width(), p->Height());
        }
        // 126 is the right edge of the tool panel, and 126 + 1100 = 1226 is the full width of the
        // window.
        QVERIFY2(QRect(126, 0, 1100, 812).contains(outline),
                 qPrintable(QString("%1 %2 %3 %4")
                                .arg(outline.left())
                                .arg(outline.top())
                                .arg(outline.right())
                                .arg(outline.bottom())));
        // Dragged back, it follows the pointer again from where it stands.
        dragAndLetGo(device, from, QPoint(0, 0) - by / 8);
        // The way back has to show at once, without first using up the distance pulled beyond the
        // edge. For the lamp, -250 / 8 rounds to -31, so from 0 it must come down to 31.
        QCOMPARE(near(at - by / 8), QString());
    }

    // Each draggable body's bound and one of the parts it carries, at its offset; the source
    // takes a press but has no rule, and the reversed diode and bridge stay behind.
    void dragRulesBoundAndCarry_data() {
        // `part` is one sample of what the body carries, and `offset` its distance from the body's
        // top left corner.
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("bound"); // -1: none
        QTest::addColumn<QString>("part");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("lamp") << "Image2" << 730 << "Image14" << QPoint(95, 139);
        QTest::newRow("open switch") << "Image21" << 600 << "Image20" << QPoint(92, 100);
        // No bound of its own: devicesStayOnTheBench shows the closed switch going as far as the
        // edge of the bench.
        QTest::newRow("closed switch") << "Image18" << -1 << "Image15" << QPoint(113, 7);
        QTest::newRow("rheostat") << "Image25" << 540 << "Image28" << QPoint(-8, 38);
        QTest::newRow("diode panel") << "Image67" << 580 << "Image85" << QPoint(176, 200);
        QTest::newRow("low-voltage lamp") << "Image70" << 660 << "Image89" << QPoint(78, -50);
    }
    // Reads the rules themselves without moving anything; the drag tests check what they lead to.
    void dragRulesBoundAndCarry() {
        QFETCH(QString, body);
        QFETCH(int, bound);
        QFETCH(QString, part);
        QFETCH(QPoint, offset);
        const DragRule* rule = f->dragRuleOf(find<Picture>(f, body));
        QVERIFY(rule);
        QCOMPARE(rule->maxLeft.value_or(-1), bound);
        const QWidget* carried = find(f, part);
        // Compared through widget(), since the rule holds controls while find returns a widget
        // here.
        const auto it =
            std::find_if(rule->parts.begin(), rule->parts.end(),
                         [&](const CarriedPart& p) { return p.part->widget() == carried; });
        // Has to come before the iterator is read in the next check.
        QVERIFY(it != rule->parts.end());
        QCOMPARE(QPoint(it->dx, it->dy), offset);
        // Does not depend on the row and is simply repeated with each.
        const DragRule* panel = f->dragRuleOf(find<Picture>(f, "Image67"));
        for (const char* name : {"Image96", "Image97"})
            QVERIFY(
                std::none_of(panel->parts.begin(), panel->parts.end(), [&](const CarriedPart& p) {
                    return p.part->widget() == find(f, name);
                }));
        // A body without a rule gives a null pointer, so callers must check before they use it.
        QVERIFY(!f->dragRuleOf(find<Picture>(f, "Image31")));
    }

    void diodePanelLeavesTheReversedPicturesBehind() {
        click(find<kit::Picture>(f, "Image50"));
        click(find<kit::Picture>(f, "Image69"));
        // Shown directly, so that no diode has to be placed and reversed first.
        find<kit::Picture>(f, "Image96")->Show();
        drag(find<kit::Picture>(f, "Image67"), QPoint(200, 300), QPoint(-40, 10));
        // The panel goes from 472 to 432, and the diode picture Image74 moves by the same 40.
        // Image96 keeps its 584 although it is visible.
        QCOMPARE(find<kit::Picture>(f, "Image67")->Left(), 432);
        QCOMPARE(find<kit::Picture>(f, "Image74")->Left(), 544);
        QCOMPARE(find<kit::Picture>(f, "Image96")->Left(), 584);
    }

    // One line crosses three zones: where the eraser starts, where it is moved, and where it does
    // not reach. The last one shows that it clears along its path and not the whole surface.
    void eraserRepaintsAlongItsPathAndReturns() {
        f->canvas().setPenWidth(4);
        f->canvas().setPenColor(Qt::red);
        f->canvas().line(250, 76, 400, 76);
        QVERIFY(click(find<kit::Picture>(f, "ImagLastik")));
        QVERIFY(find<kit::Picture>(f, "ImagLastik")->isHidden());
        QCOMPARE(QPoint(find<kit::Picture>(f, "Image58")->Left(),
                        find<kit::Picture>(f, "Image58")->Top()),
                 QPoint(264, 64));
        // The eraser stands at (264, 64), so the grip at (16, 12) lies at (280, 76), right on the
        // line; moving by 60 takes it to (340, 76).
        QVERIFY(press(find<kit::Picture>(f, "Image58"), QPoint(16, 12)));
        moveTo(find<kit::Picture>(f, "Image58"), QPoint(16 + 60, 12), Qt::LeftButton);
        settle();
        QVERIFY(!drawnNear(*f, 280, 76, 0)); // where it started
        QVERIFY(!drawnNear(*f, 340, 76, 0)); // where it went
        QVERIFY(drawnNear(*f, 390, 76, 0));  // beyond its path
        // Letting go ends the erasing: the eraser hides, goes to (20, 56), and the tool picture
        // comes back.
        release(find<kit::Picture>(f, "Image58"), QPoint(16, 12));
        settle();
        QVERIFY(find<kit::Picture>(f, "Image58")->isHidden());
        QVERIFY(!find<kit::Picture>(f, "ImagLastik")->isHidden());
        QCOMPARE(QPoint(find<kit::Picture>(f, "Image58")->Left(),
                        find<kit::Picture>(f, "Image58")->Top()),
                 QPoint(20, 56));
    }

    // The two terminals work on one pen: the first click sets where the line starts, the second
    // draws to its own anchor.
    void terminalClicksShareThePen() {
        click(find<kit::Picture>(f, "Image26"));
        // Puts the pen somewhere else on purpose. If the first terminal did not move it, the line
        // would start here, and the last check would find it.
        f->canvas().moveTo(100, 700);                     // the end of whatever was drawn last
        QVERIFY(click(find<kit::Picture>(f, "Image29"))); // move-to
        // Enabled by hand, so that the second terminal can be clicked without going through the
        // rest of the circuit.
        find<kit::Picture>(f, "Image28")->SetEnabled(true);
        QVERIFY(
            click(find<kit::Picture>(f, "Image28"))); // line-to from the rheostat's right terminal
        // Anchors are the points where wires meet a terminal, so the expected line follows from
        // them and not from the pictures' corners.
        const PixelPoint a = f->anchorOf(find<kit::Picture>(f, "Image29")),
                         b = f->anchorOf(find<kit::Picture>(f, "Image28"));
        QVERIFY(drawnNear(*f, (a.x + b.x) / 2, (a.y + b.y) / 2));
        QCOMPARE(overlayPixel(f, b.x, b.y), QColor(Qt::red));
        QVERIFY(!drawnNear(*f, 100, 700, 3));
    }

    void xConditionNeedsBothXTerminals() {
        QVERIFY(click(find<kit::Picture>(f, "ImagVykl")));
        find<kit::Picture>(f, "Image51")->SetEnabled(true);
        find<kit::Picture>(f, "Image52")->SetEnabled(true);
        QVERIFY(click(find<kit::Picture>(f, "Image51")));
        // A second click on the same terminal must not stand in for the other one; a plain count
        // of two clicks would fail here.
        QVERIFY(click(find<kit::Picture>(f, "Image51")));
        QVERIFY(find<kit::Picture>(f, "Image45")->isHidden());
        QVERIFY(click(find<kit::Picture>(f, "Image52")));
        QVERIFY(!find<kit::Picture>(f, "Image45")->isHidden() &&
                find<kit::Picture>(f, "Image45")->isEnabled());
        // The X terminals must not bring up Image4 as well.
        QVERIFY(find<kit::Picture>(f, "Image4")->isHidden());
    }

    void wiringButtonDrawsAndItsPartnerErases() {
        for (QWidget* tool : {static_cast<QWidget*>(find<kit::Picture>(f, "Image1")),
                              static_cast<QWidget*>(find<kit::Picture>(f, "Image17")),
                              static_cast<QWidget*>(find<kit::Picture>(f, "Image26"))})
            click(tool);
        // Enabled directly, which spares this test switching on the oscilloscope and clicking
        // Image8. The source is then the fourth device, which brings up the wiring button.
        find<kit::Picture>(f, "Image41")->SetEnabled(true);
        click(find<kit::Picture>(f, "Image41"));
        QVERIFY(click(find<kit::PushButton>(f, "Button2")));
        // The ends of the wire from the source to the rheostat; its middle is looked at once after
        // wiring and once after erasing.
        const PixelPoint a = f->anchorOf(find<kit::Picture>(f, "Image34")),
                         b = f->anchorOf(find<kit::Picture>(f, "Image28"));
        const QPoint mid((a.x + b.x) / 2, (a.y + b.y) / 2);
        // The exact colour is asked for, so the red of a line drawn by hand would not pass.
        QCOMPARE(overlayPixel(f, mid.x(), mid.y()), BenchState::WireColor);
        QVERIFY(!find<kit::PushButton>(f, "Button5")->isHidden());
        QVERIFY(!find<kit::Picture>(f, "Image33")->isHidden() &&
                find<kit::Picture>(f, "Image33")->isEnabled());
        QVERIFY(!find<kit::Picture>(f, "Image24")->isHidden() &&
                find<kit::Picture>(f, "Image24")->isEnabled());
        QVERIFY(click(find<kit::PushButton>(f, "Button5")));
        QVERIFY(!drawnNear(*f, mid.x(), mid.y()));
        QVERIFY(find<kit::PushButton>(f, "Button5")->isHidden());
        QVERIFY(!find<kit::Picture>(f, "Image25")->isHidden()); // devices stay
    }

    // Each wiring button waits 700 ms between its wires (scaled down here): the lamp circuit
    // three times, the bridge five times, the diode four times.
    void wiringButtonsPauseBetweenWires_data() {
        // The number of pauses is one less than or equal to nothing the test can see directly; it
        // is checked through the time taken.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("pauses");
        QTest::newRow("lamp circuit") << "Button2" << 3;
        QTest::newRow("bridge circuit") << "Button3" << 5;
        QTest::newRow("diode circuit") << "Button4" << 4;
    }
    void wiringButtonsPauseBetweenWires() {
        QFETCH(QString, button);
        QFETCH(int, pauses);
        // With this scale the rows must take at least 42, 70 and 56 ms.
        const double scale = 0.02; // 14 ms a pause
        kit::setPauseScale(scale);
        QElapsedTimer clock;
        clock.start();
        // The handler is called directly, so the button need not be visible and no devices need
        // placing. It returns when the wiring is finished, which is what lets the clock measure
        // it.
        find<PushButton>(f, button)->onClick();
        const qint64 elapsed = clock.elapsed();
        // Put back before the check, because a failing QVERIFY2 returns and would leave the scale
        // on for later tests.
        kit::setPauseScale(0);
        // A lower limit alone: a slow machine can make it longer but not shorter.
        QVERIFY2(elapsed >= pauses * 700 * scale, qPrintable(QString::number(elapsed)));
    }

    // Lamp, switch, rheostat and source on the bench; the wiring button shown.
    void placeLampCircuit() {
        // Shared by the two pause tests below; being a private slot, it is also run by Qt Test as
        // a case of its own. A failure in here returns to the caller, which then carries on.
        QVERIFY(click(find<kit::Picture>(f, "ImagVykl")));
        QVERIFY(click(find<kit::Picture>(f, "Image8"))); // lets the source be placed
        // Four clicks on four tools bring the count to four, the number at which the wiring button
        // appears.
        for (Picture* tool : {find<kit::Picture>(f, "Image1"), find<kit::Picture>(f, "Image17"),
                              find<kit::Picture>(f, "Image26"), find<kit::Picture>(f, "Image41")})
            QVERIFY(click(tool));
        settle();
        QVERIFY(!find<kit::PushButton>(f, "Button2")->isHidden());
    }

    // Leaving while a wiring button waits between its wires takes effect at once: the wires
    // still to come are not drawn, and a click made during the pause is dropped.
    void leavingDuringAWiringPauseIsPrompt_data() {
        // The choice travels as an int, so the enum does not have to be made known to Qt's
        // meta-type system.
        QTest::addColumn<int>("how");
        QTest::newRow("Выход clicked") << int(Leave::ClickExit);
        QTest::newRow("Ctrl+Q") << int(Leave::CtrlQ);
        QTest::newRow("close box") << int(Leave::CloseBox);
    }
    // The click on the wiring button does not return until the wiring ends, so both actions are
    // set on timers beforehand and run inside its first pause: a stray click at 100 ms, leaving at
    // 300 ms.
    void leavingDuringAWiringPauseIsPrompt() {
        QFETCH(int, how);
        placeLampCircuit();
        const int devices = f->state().DeviceCount;
        // The request is kept for the whole process, so one left by an earlier test would make the
        // later check pass by itself.
        kit::Application::resetQuitRequest();
        const RealPauses realPauses;
        QElapsedTimer clock;
        // Stays -1 if the timer never fires during the wiring, which the check on leftAt then
        // catches.
        qint64 leftAt = -1;
        QTimer::singleShot(100, f, [&] { click(find<kit::Picture>(f, "Image1")); });
        QTimer::singleShot(300, f, [&] {
            leftAt = clock.elapsed();
            leave(*f, Leave(how));
        });
        clock.start();
        QVERIFY(click(find<kit::PushButton>(f, "Button2")));
        // Read before settle, so the time spent on remaining events is not blamed on the wiring.
        const qint64 ended = clock.elapsed();
        settle();
        QVERIFY(f->isHidden());
        QVERIFY(kit::Application::quitRequested());
        kit::Application::resetQuitRequest();
        // Heard during the first pause (0.7 s), and the drawing ended within 0.1 s.
        QVERIFY2(leftAt >= 0 && leftAt < 600, qPrintable(QString::number(leftAt)));
        QVERIFY2(ended - leftAt < 100, qPrintable(QString::number(ended - leftAt)));
        // The first wire may already be there, since it comes before the pause; the second is the
        // first one that leaving must prevent.
        const PixelPoint a = f->anchorOf(find<kit::Picture>(f, "Image29")),
                         b = f->anchorOf(find<kit::Picture>(f, "Image13"));
        QVERIFY(!drawnNear(*f, (a.x + b.x) / 2, (a.y + b.y) / 2)); // the second wire
        // The click at 100 ms would have added a device, so an unchanged count shows that it was
        // dropped.
        QCOMPARE(f->state().DeviceCount, devices);
    }

    // Without leaving, the pauses take no input: a click made during one runs after the
    // wiring, and what the wiring drew is cleared where it changed controls, as it always was.
    void clicksDuringAWiringPauseRunAfterIt() {
        placeLampCircuit();
        const int devices = f->state().DeviceCount;
        const RealPauses realPauses;
        // Impossible values to begin with, so a look that never took place cannot pass for a good
        // one.
        int devicesDuringThePause = -1;
        qint64 lookedAt = -1;
        QElapsedTimer clock;
        QTimer::singleShot(100, f, [&] { click(find<kit::Picture>(f, "Image1")); });
        // Looks well after the click at 100 ms but before the first pause ends at 700 ms; the
        // count must not have changed yet.
        QTimer::singleShot(400, f, [&] {
            lookedAt = clock.elapsed();
            devicesDuringThePause = f->state().DeviceCount;
        });
        clock.start();
        QVERIFY(click(find<kit::PushButton>(f, "Button2")));
        // All three pauses have to run in full, 2100 ms together, in spite of the click.
        QVERIFY2(clock.elapsed() >= 3 * 700, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(lookedAt >= 0 && lookedAt < 700); // still in the first pause
        QCOMPARE(devicesDuringThePause, devices);
        // The click that was held back is delivered here, so the count rises by one only now.
        settle();
        QCOMPARE(f->state().DeviceCount, devices + 1);
        const PixelPoint a = f->anchorOf(find<kit::Picture>(f, "Image19")),
                         b = f->anchorOf(find<kit::Picture>(f, "Image35"));
        QVERIFY(drawnNear(*f, (a.x + b.x) / 2, (a.y + b.y) / 2)); // the last wire
        // The lamp-to-switch wire crosses the switch's click area, shown before the pauses.
        const PixelPoint l = f->anchorOf(find<kit::Picture>(f, "Image14")),
                         s = f->anchorOf(find<kit::Picture>(f, "Image20"));
        // Gives the point a fraction t of the way from the lamp's terminal to the switch's, cut
        // down to whole pixels.
        const auto at = [&](double t) {
            return QPoint(int(l.x + t * (s.x - l.x)), int(l.y + t * (s.y - l.y)));
        };
        // Makes sure that 0.8 really lies in the click area; if the layout moved, the next check
        // would otherwise test the wrong spot.
        QVERIFY(find<kit::Picture>(f, "Image24")->geometry().contains(at(0.8)));
        QVERIFY(!drawnNear(*f, at(0.8).x(), at(0.8).y(), 1));
        // At 0.3 the same wire must still be there, so the clearing is local and not a repaint of
        // the whole bench.
        QVERIFY(drawnNear(*f, at(0.3).x(), at(0.3).y(), 1));
    }

    void exitClosesTheProgram() {
        // Cleared before and after, so that neither an earlier request nor this one reaches
        // another test.
        kit::Application::resetQuitRequest();
        QVERIFY(click(find<kit::PushButton>(f, "Button1")));
        QVERIFY(kit::Application::quitRequested());
        kit::Application::resetQuitRequest();
    }
};

KIT_TEST_MAIN(BenchTests)
#include "BenchTests.moc"
