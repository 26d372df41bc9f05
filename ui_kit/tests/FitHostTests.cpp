/*
 * Checks that a form too large for the screen can be shown reduced in a host window while its
 * controls keep their unscaled coordinates. The scale arithmetic, the override text and the
 * picture rendering are tested alone; the other tests show a real form and drive it through the
 * host's view. LESSON_SCALE forces a scale through the environment, so a ForcedScale has to be
 * declared before the form it is meant for. Without it the form here has no host until full screen
 * asks for one. Quit request, messages and pause scale are shared by the whole program and must be
 * reset between tests.
 */
#include "ui_kit/FitHost.h"
#include "ui_kit/FitScale.h"
#include "ui_kit/Kit.h"
#include "ui_kit/testing/KitTest.h"

#include <QFile>
#include <QGraphicsProxyWidget>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cmath>

using namespace kit;
using namespace kit::testing;

namespace {
// A window of the largest lesson size with the controls a pupil uses: a draggable shape,
// an edit, a combo box near the bottom, a long list, a double-click label and an exit button.
struct Bench {
    // Must stay the first member: members are initialised in order of declaration, and the
    // controls below take the form's address as their parent.
    Form form{"BenchForm", QSize(1222, 826)};
    Shape* lamp = new Shape(&form, "Lamp", 100, 100, 40, 40);
    Edit* edit = new Edit(&form, "Edit1", 400, 100, 120, 24);
    // The box ends at 780 + 24 = 804 of 826, leaving 22 pixels below it, too few for a list of
    // three items to drop down whole.
    ComboBox* combo = new ComboBox(&form, "Combo1", 400, 780, 160, 24, {"sin(x)", "cos(x)", "x^2"});
    ListBox* list = new ListBox(&form, "List1", 700, 100, 160, 200);
    Label* label = new Label(&form, "Label1", 900, 400, 120, 30, "Дважды");
    PushButton* exit = new PushButton(&form, "Exit", 1100, 780, 100, 30, "Выход");
    QPoint grip;
    int doubleClicks = 0, clicks = 0;

    Bench() {
        form.setCaption("Стенд");
        // Far more lines than 200 pixels can show, so the list has something to scroll.
        for (int i = 0; i < 300; ++i)
            list->addLine(QString::number(i));
        // Remembers where inside the lamp it was taken. Later moves are relative to the lamp's
        // current place, so subtracting the grip keeps the same spot under the pointer.
        lamp->onMouseDown = [this](MouseButton, int x, int y) { grip = QPoint(x, y); };
        lamp->onMouseMove = [this](Qt::MouseButtons b, int x, int y) {
            // Moves without the left button are only hovering and must not drag.
            if (b & Qt::LeftButton)
                lamp->SetBounds(lamp->Left() + x - grip.x(), lamp->Top() + y - grip.y(), 40, 40);
        };
        label->onDblClick = [this] { ++doubleClicks; };
        label->onClick = [this] { ++clicks; };
        exit->onClick = [this] { form.close(); };
        // Shown last, with the handlers in place. An onShow that a test installs on the finished
        // Bench therefore does not hear this first show.
        form.show();
        settle();
    }
    // Asked anew at each call, because a form without a host can gain one later, as full screen
    // does.
    FitHost* host() const { return form.fitHost(); }
};

// The destructor also runs when a failed check leaves the test early, so a forced scale cannot
// leak into the next test.
struct ForcedScale {
    explicit ForcedScale(const char* s) { qputenv("LESSON_SCALE", s); }
    ~ForcedScale() { qunsetenv("LESSON_SCALE"); }
};

// Counts the paint events of a widget.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        // False lets the event go on to the widget, which is painted as usual.
        return false;
    }
};
} // namespace

class FitHostTests : public QObject {
    Q_OBJECT
private slots:
    // The quit request outlives the form that raised it; left standing, it would let the exit test
    // pass without a click.
    void init() {
        clearMessages();
        Application::resetQuitRequest();
    }

    // Each expected scale is the smaller of the two ratios of free area less frame to client size,
    // cut down to hundredths, at most 1 and at least 0.1.
    void scaleFitsTheFreeArea_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("scale");
        const QSize framed(8, 34), frameless(0, 0);
        // Height decides: (728 - 34) / 860 = 0.807, cut to 0.80, while the width would allow more
        // than 1.
        QTest::newRow("largest window, laptop")
            << QSize(1230, 860) << framed << QSize(1366, 728) << 0.80;
        QTest::newRow("oscilloscope, laptop")
            << QSize(1222, 826) << framed << QSize(1366, 728) << 0.84;
        // 694 / 704 = 0.986 gives 0.98, not 0.99: rounding up would push the window past the free
        // area.
        QTest::newRow("lens bench, laptop")
            << QSize(1016, 704) << framed << QSize(1366, 728) << 0.98;
        QTest::newRow("largest window, projector")
            << QSize(1230, 860) << framed << QSize(1024, 728) << 0.80;
        // (1024 - 8) / 1230 = 0.826 is the smaller ratio here, since 694 / 500 is above 1.
        QTest::newRow("width decides") << QSize(1230, 500) << framed << QSize(1024, 728) << 0.82;
        QTest::newRow("frameless, projector")
            << QSize(1076, 856) << frameless << QSize(1024, 768) << 0.89;
        // There is room to spare in both directions, yet the window is not enlarged.
        QTest::newRow("full hd fits") << QSize(1230, 860) << framed << QSize(1920, 1040) << 1.0;
        QTest::newRow("1280 x 680") << QSize(1230, 860) << framed << QSize(1280, 680) << 0.75;
        // A 2x screen of 2732 x 1456 device pixels offers 1366 x 728 independent ones.
        QTest::newRow("high density laptop")
            << QSize(1230, 860) << framed << QSize(1366, 728) << 0.80;
        // 1016 + 8 = 1024 and 704 + 34 = 738: no pixel is left over, and the scale must still be a
        // full 1.
        QTest::newRow("exactly fits") << QSize(1016, 704) << framed << QSize(1024, 738) << 1.0;
        // The ratios are about 0.07 and 0.03. The floor wins, so this window does not fit, which
        // is why the check of the fit leaves out scale 0.1.
        QTest::newRow("tiny screen keeps a floor")
            << QSize(1230, 860) << framed << QSize(100, 60) << 0.1;
    }
    void scaleFitsTheFreeArea() {
        QFETCH(QSize, client);
        QFETCH(QSize, frame);
        QFETCH(QSize, available);
        QFETCH(double, scale);
        QCOMPARE(fitScale(client, frame, available), scale);
        // The scaled window with its frame lies within the free area.
        if (scale > 0.1) {
            // Part of a pixel takes up a whole one, hence the rounding up before the frame is
            // added.
            QVERIFY(std::ceil(client.width() * scale) + frame.width() <= available.width());
            QVERIFY(std::ceil(client.height() * scale) + frame.height() <= available.height());
        }
    }

    void overrideTexts() {
        QCOMPARE(parseScale("0.8"), std::optional<double>(0.8));
        // Blanks around the number and a decimal comma are both accepted.
        QCOMPARE(parseScale(" 1,5 "), std::optional<double>(1.5));
        // A number outside the accepted range is refused like a text that is no number, giving no
        // value instead of the nearest limit.
        QCOMPARE(parseScale("0.1"), std::nullopt);
        QCOMPARE(parseScale("5"), std::nullopt);
        QCOMPARE(parseScale("big"), std::nullopt);
        // Filling a screen may enlarge, unlike fitting: 1080 / 826 = 1.307 is smaller than 1920 /
        // 1222 = 1.571 and is cut to 1.3.
        QCOMPARE(fillScale(QSize(1222, 826), QSize(1920, 1080)), 1.3);
    }

    // Below scale 1 a picture is rendered for fewer pixels, yet whole: the quarter that starts
    // at the middle of the drawing starts at the middle of the image.
    void picturesRenderWholeBelowScaleOne() {
        QTemporaryDir dir;
        const QString path = dir.filePath("quarters.svg");
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                  "<rect width='100' height='100' fill='#0000ff'/>"
                  "<rect x='50' y='50' width='50' height='50' fill='#ff0000'/></svg>");
        // Closing writes out what is buffered, so the renderer reads the complete file.
        svg.close();
        for (const qreal ratio : {0.8, 1.0, 2.0}) {
            const QImage image = renderSvg(path, QSize(100, 100), ratio);
            QCOMPARE(image.size(), QSize(qRound(100 * ratio), qRound(100 * ratio)));
            // Takes a point of the 100 x 100 drawing and finds its pixel: at ratio 0.8, 56 becomes
            // 44 in an image 80 wide, whose middle is 40.
            const auto at = [&](double x, double y) {
                return image.pixelColor(int(x * ratio), int(y * ratio));
            };
            // The points keep six units away from the middle, clear of pixels where the two
            // colours may blend.
            QCOMPARE(at(56, 56), QColor(255, 0, 0));
            QCOMPARE(at(44, 44), QColor(0, 0, 255));
            // Near the far corner, so a picture drawn too small for its image would show here.
            QCOMPARE(at(98, 98), QColor(255, 0, 0));
        }
    }

    void fittingFormHasNoHost() {
        Bench b;
        QVERIFY(!b.host());
        QCOMPARE(shownScale(b.lamp), 1.0);
    }

    void hostKeepsTheLogicalForm() {
        ForcedScale s("0.8");
        Bench b;
        int shows = 0;
        // Counts from here on, so the one show expected below is the one after hide().
        b.form.onShow = [&] { ++shows; };
        QVERIFY(b.host());
        QVERIFY(b.host()->isVisible());
        // 1222 x 0.8 = 977.6 and 826 x 0.8 = 660.8, taken to whole pixels.
        QCOMPARE(b.host()->size(), QSize(978, 661));
        QCOMPARE(b.host()->windowTitle(), QString("Стенд"));
        b.form.setCaption("Другой");
        QCOMPARE(b.host()->windowTitle(), QString("Другой"));
        QCOMPARE(b.form.size(), QSize(1222, 826));
        // A grab of the form is still at full size: the reduction belongs to the view, not to the
        // form's own painting.
        QCOMPARE(b.form.grab().size(), QSize(1222, 826));
        QCOMPARE(b.lamp->Left(), 100);
        b.form.hide();
        QVERIFY(!b.host()->isVisible());
        // Changed while hidden; the next show must carry the new border over to the host's window.
        b.form.setBorder(Border::None);
        b.form.show();
        QVERIFY(b.host()->windowFlags() & Qt::FramelessWindowHint);
        // The window's show handler runs at every show, hosted as unhosted.
        QCOMPARE(shows, 1);
    }

    void showHandlerRunsAtEveryShow() {
        ForcedScale s("0.8");
        Form form("Shown", QSize(400, 300));
        Edit* edit = new Edit(&form, "Edit1", 10, 10, 80, 22);
        int shows = 0;
        form.onShow = [&] {
            ++shows;
            edit->setFocus();
        };
        form.show();
        settle();
        QVERIFY(form.fitHost());
        QCOMPARE(shows, 1);
        // The focus was asked for inside the show handler and must survive the rest of the hosted
        // show.
        QCOMPARE(form.focusWidget(), edit);
        form.hide();
        form.show();
        settle();
        QCOMPARE(shows, 2);
    }

    void pointerReachesTheLogicalControls() {
        ForcedScale s("0.8");
        Bench b;
        // A drag of 200 logical pixels ends where the pupil let go.
        QVERIFY(press(b.lamp, QPoint(20, 20)));
        // The moves are given in the form's points because the lamp shifts under the pointer. With
        // grip 20, x = 220 is 120 inside the lamp at 100, giving 100 + 120 - 20 = 200; then x =
        // 320 is again 120 inside it, giving 300.
        QVERIFY(moveTo(&b.form, QPoint(220, 170)));
        QVERIFY(moveTo(&b.form, QPoint(320, 220)));
        QVERIFY(release(&b.form, QPoint(320, 220)));
        settle();
        QCOMPARE(QPoint(b.lamp->Left(), b.lamp->Top()), QPoint(300, 200));

        QVERIFY(click(b.edit));
        QVERIFY(b.edit->hasFocus());
        QTest::keyClicks(b.edit, "2,5");
        QCOMPARE(b.edit->text(), QString("2,5"));

        // Press, release, double click, release: one double click, clicks on both releases.
        QWindow* w = b.host()->windowHandle();
        // (960, 415) is the middle of the label in form points. The events go to the host's
        // window, so the point must be converted first.
        const QPoint at = b.host()->windowPointOf(QPointF(960, 415)).toPoint();
        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
        settle();
        QCOMPARE(b.doubleClicks, 1);
        QCOMPARE(b.clicks, 2);
    }

    void comboAndListWorkThroughTheView() {
        ForcedScale s("0.8");
        Bench b;
        QVERIFY(click(b.combo));
        QWidget* popup = b.combo->view()->window();
        QVERIFY(popup->isVisible());
        // The popup is shown inside the view and stays whole within the form.
        QGraphicsProxyWidget* popupProxy = popup->graphicsProxyWidget();
        // A proxy means the popup lives in the view's scene and is scaled with the form, instead
        // of being a desktop window of its own.
        QVERIFY(popupProxy);
        const QRectF shown = popupProxy->sceneBoundingRect();
        QVERIFY2(QRectF(b.form.rect()).contains(shown), qPrintable(QString("%1 %2 %3 %4")
                                                                       .arg(shown.x())
                                                                       .arg(shown.y())
                                                                       .arg(shown.width())
                                                                       .arg(shown.height())));
        // A click on the second item, at its scaled place in the view.
        QAbstractItemView* items = b.combo->view();
        // The item's place passes through four systems: list viewport, popup, scene, host window.
        // Row 1 is the second item, "cos(x)".
        const QPoint inPopup = items->viewport()->mapTo(
            popup, items->visualRect(items->model()->index(1, 0)).center());
        const QPoint at =
            b.host()->windowPointOf(popupProxy->mapToScene(QPointF(inPopup))).toPoint();
        QTest::mouseClick(b.host()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        settle();
        QCOMPARE(b.combo->currentText(), QString("cos(x)"));

        // A wheel turn over the list, at its scaled place, scrolls it.
        QScrollBar* bar = b.list->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        const QPointF overList = b.host()->windowPointOf(QPointF(780, 200));
        // An angle of -120 is one notch towards the user, which scrolls down and raises the bar's
        // value from 0.
        QWheelEvent wheel(overList, b.host()->mapToGlobal(overList), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent to the viewport, since that is the widget of a scrolling view that receives wheel
        // events.
        QCoreApplication::sendEvent(b.host()->viewport(), &wheel);
        settle();
        QVERIFY(bar->value() > 0);
    }

    void pauseInsideAHandlerPaintsTheView() {
        ForcedScale s("0.8");
        Bench b;
        PaintCounter counter;
        // Installed after the Bench has settled, so the paints of the first show are not counted.
        b.host()->viewport()->installEventFilter(&counter);
        setPauseScale(1);
        Canvas& c = b.form.canvas();
        c.setPenColor(Qt::red);
        c.moveTo(10, 300);
        c.lineTo(600, 300);
        pause(1);
        // Kept aside because the second pause adds to the same counter.
        const int afterFirst = counter.paints;
        c.lineTo(600, 500);
        pause(1);
        // Put back before the checks: a failing QCOMPARE leaves the function at once and would let
        // later tests run with real pauses.
        setPauseScale(0);
        // Each pause painted the view at once, with no event loop in between.
        QCOMPARE(afterFirst, 1);
        QCOMPARE(counter.paints, 2);
    }

    void exitEndsTheProgramAndTheHostGoes() {
        ForcedScale s("0.8");
        Bench b;
        QVERIFY(click(b.exit));
        QVERIFY(Application::quitRequested());
        QVERIFY(!b.host()->isVisible());
        QVERIFY(b.form.isHidden());
    }

    void closingTheHostClosesTheForm() {
        ForcedScale s("0.8");
        Bench b;
        int closes = 0;
        b.form.onClose = [&] { ++closes; };
        // Host and form close each other, so the handler's count matters: one close must not come
        // round a second time.
        QVERIFY(b.host()->close());
        QCOMPARE(closes, 1);
        QVERIFY(b.form.isHidden());
    }

    void fullScreenAndBack() {
        Bench b;
        const QRect before = b.form.geometry();
        QTest::keyClick(&b.form, Qt::Key_F11);
        QVERIFY(b.host());
        QVERIFY(b.form.isFullScreenShown());
        // The exact scale depends on the screen the test runs on, so only a lower bound is
        // checked.
        QVERIFY(b.host()->scale() >= 0.5);
        QVERIFY(click(b.edit));
        QVERIFY(b.edit->hasFocus());
        // Sent to the focused edit, so the key has to get past the control to the form's handling.
        QTest::keyClick(b.edit, Qt::Key_Escape);
        QVERIFY(!b.form.isFullScreenShown());
        // Leaving full screen keeps the host and returns it to scale 1 and the form's former size.
        QCOMPARE(b.host()->scale(), 1.0);
        QCOMPARE(b.host()->size(), before.size());
        QTest::keyClick(b.edit, Qt::Key_F11);
        QVERIFY(b.form.isFullScreenShown());
        QTest::keyClick(b.edit, Qt::Key_F11);
        QVERIFY(!b.form.isFullScreenShown());
        // The host's view gets the keys first on a screen: F11 and Escape work there too.
        QTest::keyClick(b.host(), Qt::Key_F11);
        QVERIFY(b.form.isFullScreenShown());
        QTest::keyClick(b.host(), Qt::Key_Escape);
        QVERIFY(!b.form.isFullScreenShown());
        // Escape has only left full screen; it must not also have closed the window.
        QVERIFY(b.form.isVisible());
        QCOMPARE(b.form.size(), QSize(1222, 826));
    }
};

KIT_TEST_MAIN(FitHostTests)
#include "FitHostTests.moc"
