// Keyboard and assistive-technology access to the kit's controls: Tab order, Space and
// Enter, arrow-key dragging, Ctrl+Q, Escape, the focus ring and the accessible names.
#include "ui_kit/FocusRing.h"
#include "ui_kit/testing/KitTest.h"

#include "ui_kit/ArrowGroup.h"
#include "ui_kit/ListeningPause.h"
#include "ui_kit/Pause.h"

#include <QAccessible>
#include <QScopeGuard>
#include <QTimer>

using namespace kit;
using namespace kit::testing;

namespace {

// A window in the order a lesson builds it: the exit button first, a step button that
// hides itself and shows the next one, a disabled shape, a clickable label, a draggable
// picture; a sub-window that goes back on close.
struct Fixture {
    Form form{"KeyForm", QSize(400, 300)};
    Picture* back = new Picture(&form, "Back", 0, 0, 400, 300);
    PushButton* exit = new PushButton(&form, "Exit", 300, 250, 90, 40, "ВЫХОД");
    Picture* step1 = new Picture(&form, "Step1", 20, 20, 120, 40);
    Picture* step2 = new Picture(&form, "Step2", 20, 70, 120, 40);
    Shape* off = new Shape(&form, "Off", 160, 20, 30, 30);
    Label* label = new Label(&form, "Label1", 20, 130, 120, 20, "Готово");
    Picture* lamp = new Picture(&form, "Lamp", 200, 120, 40, 60);
    Form sub{"SubForm", QSize(200, 100)};
    int exits = 0, steps = 0, labelClicks = 0, downs = 0, moves = 0, ups = 0, subClosed = 0;
    QPoint grab, lastUp;

    Fixture() {
        back->setImage([] {
            QImage i(400, 300, QImage::Format_ARGB32_Premultiplied);
            i.fill(Qt::white);
            return i;
        }());
        step1->setStepButton("Шаг 1");
        step2->setStepButton("Шаг 2");
        step2->Hide();
        off->setEnabled(false);
        off->setAccessibleName("Ключ");
        lamp->setAccessibleName("Лампочка");
        exit->onClick = [this] { ++exits; };
        step1->onClick = [this] {
            ++steps;
            step1->Hide();
            step2->Show();
        };
        step2->onClick = [this] { ++steps; };
        off->onClick = [] { QFAIL("a disabled control was clicked"); };
        label->onClick = [this] { ++labelClicks; };
        lamp->onMouseDown = [this](MouseButton, int x, int y) {
            ++downs;
            grab = {x, y};
        };
        lamp->onMouseMove = [this](Qt::MouseButtons b, int x, int y) {
            if (!(b & Qt::LeftButton)) return;
            ++moves;
            lamp->SetBounds(lamp->Left() + x - grab.x(), lamp->Top() + y - grab.y(), 40, 60);
        };
        lamp->onMouseUp = [this](MouseButton, int x, int y) {
            ++ups;
            lastUp = {lamp->Left() + x, lamp->Top() + y};
        };
        sub.onClose = [this] { ++subClosed; };
        setExitControl(exit);
        form.show();
        settle();
    }
    ~Fixture() { setExitControl(nullptr); }
    QWidget* focused() const { return form.focusWidget(); }
};

// The ring's colours: yellow with black dashes (and their blends), like no control's frame.
bool isRing(const QColor& c) {
    return c.blue() < 40 && std::abs(c.red() * 4 / 5 - c.green()) < 30;
}

} // namespace

class KeyboardTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    void tabFollowsCreationOrderSkipsWhatCannotBeUsedAndEndsOnExit() {
        Fixture f;
        // A fresh window holds the focus itself: Enter clicks nothing.
        key(&f.form, Qt::Key_Return);
        QCOMPARE(f.exits + f.steps + f.labelClicks, 0);
        QStringList order;
        for (int i = 0; i < 4; ++i) {
            key(&f.form, Qt::Key_Tab);
            order << f.focused()->objectName();
        }
        QCOMPARE(order, (QStringList{"Step1", "Label1", "Lamp", "Exit"}));
        key(&f.form, Qt::Key_Backtab);
        QCOMPARE(f.focused(), f.lamp);
    }

    void spaceAndEnterClickAndTheFocusGoesOnToTheNextStep() {
        Fixture f;
        QVERIFY(pressByKeyboard(f.step1));
        QCOMPARE(f.steps, 1);
        QVERIFY(f.step1->isHidden() && !f.step2->isHidden());
        QCOMPARE(f.focused(), f.step2); // not the exit button
        key(&f.form, Qt::Key_Enter);
        QCOMPARE(f.steps, 2);
        QVERIFY(tabTo(f.label));
        key(&f.form, Qt::Key_Return);
        QCOMPARE(f.labelClicks, 1);
        QVERIFY(tabTo(f.exit));
        key(&f.form, Qt::Key_Space);
        QCOMPARE(f.exits, 1);
    }

    // A lesson's controls: a keypad of three keys (one Tab stop), an entry, a prompt that opens
    // it, a step that shows the next step and a clear button drawn between them.
    void aStepHandsTheFocusOnAndAKeypadIsOneStop() {
        Form form{"StepForm", QSize(400, 300)};
        QList<QWidget*> keys;
        for (int i = 0; i < 3; ++i) {
            auto* k = new PushButton(&form, QString("Key%1").arg(i), 10 + 30 * i, 10, 25, 25,
                                     QString::number(i));
            keys << k;
        }
        auto* edit = new Edit(&form, "Entry", 10, 50, 80, 22, "sin(x)");
        auto* prompt = new Label(&form, "Prompt", 100, 50, 80, 20, "Ввести");
        auto* plot = new PushButton(&form, "Plot", 10, 90, 80, 25, "Построить");
        auto* clear = new PushButton(&form, "Clear", 10, 92, 80, 25, "Удалить");
        auto* next = new PushButton(&form, "Next", 10, 130, 80, 25, "Показать");
        arrowGroup(keys);
        markUndoing(clear);
        tabChain({prompt, edit}); // the prompt, then the entry it opens
        clear->Hide();
        next->Hide();
        int typed = 0;
        for (QWidget* k : keys)
            static_cast<PushButton*>(k)->onClick = [&typed] { ++typed; };
        prompt->onClick = [edit] { focusEntry(edit); };
        plot->onClick = [plot, clear, next] {
            plot->Hide();
            clear->Show();
            next->Show();
        };
        form.show();
        settle();

        // The keypad is one stop; the arrows move inside it and a key keeps the focus.
        key(&form, Qt::Key_Tab);
        QCOMPARE(focusName(&form), "Key0");
        key(&form, Qt::Key_Right);
        key(&form, Qt::Key_Right);
        QCOMPARE(focusName(&form), "Key2");
        key(&form, Qt::Key_Space);
        QCOMPARE(typed, 1);
        QCOMPARE(focusName(&form), "Key2");
        key(&form, Qt::Key_Tab);
        QCOMPARE(focusName(&form), "Prompt");
        // Back into the keypad at the key used last.
        key(&form, Qt::Key_Backtab);
        QCOMPARE(focusName(&form), "Key2");
        key(&form, Qt::Key_Tab);
        // A prompt puts the focus into its entry: caret at the end, nothing selected.
        key(&form, Qt::Key_Space);
        QCOMPARE(focusName(&form), "Entry");
        QVERIFY(!edit->hasSelectedText());
        QCOMPARE(edit->cursorPosition(), 6);
        // An entry reached by Tab keeps its text: typing adds to it.
        key(&form, Qt::Key_Backtab);
        key(&form, Qt::Key_Tab);
        QCOMPARE(focusName(&form), "Entry");
        QVERIFY(!edit->hasSelectedText());
        typeText(&form, "+1");
        QCOMPARE(edit->text(), QString("sin(x)+1"));
        // After the step the focus goes to the step it showed, past the clear button.
        QVERIFY(tabTo(plot));
        key(&form, Qt::Key_Space);
        QCOMPARE(focusName(&form), "Next");
    }

    void arrowsDragAndTheReleaseComesWithTheKey() {
        Fixture f;
        QVERIFY(tabTo(f.lamp));
        keyDown(&f.form, Qt::Key_Right);
        QCOMPARE(f.downs, 1);
        QCOMPARE(f.lamp->Left(), 201);
        QCOMPARE(f.ups, 0);                                     // still held
        QTest::keyPress(f.lamp, Qt::Key_Right, Qt::NoModifier); // auto-repeat keeps dragging
        QTest::sendKeyEvent(QTest::Press, f.lamp, Qt::Key_Down, QString(), Qt::ShiftModifier);
        QCOMPARE(f.lamp->Left(), 202);
        QCOMPARE(f.lamp->Top(), 130);
        keyUp(&f.form, Qt::Key_Down);
        QCOMPARE(f.ups, 1);
        QCOMPARE(f.downs, 1);
        QCOMPARE(f.lastUp, QPoint(202 + 19, 130 + 29)); // released where the pointer went
        // A new press starts a new drag; the arrows leave buttons that cannot be dragged.
        key(&f.form, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(f.lamp->Left(), 192);
        QCOMPARE(f.downs, 2);
        QCOMPARE(f.ups, 2);
        QVERIFY(tabTo(f.label));
        key(&f.form, Qt::Key_Right);
        QCOMPARE(f.label->Left(), 20);
        QCOMPARE(f.labelClicks, 0);
    }

    void quickArrowTapsMakeOneDragWithOneRelease() {
        Fixture f;
        QVERIFY(tabTo(f.lamp));
        // Taps faster than the arrows' rest: the lamp moves at each, the release waits.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(f.lamp, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(f.lamp->Left(), 250);
        QCOMPARE(f.downs, 1);
        QCOMPARE(f.ups, 0);
        settle(); // the arrows rest
        QCOMPARE(f.ups, 1);
        QCOMPARE(f.lastUp, QPoint(250 + 19, 120 + 29));
        // Another key ends a drag whose arrows were let go before it does anything else.
        QTest::keyClick(f.lamp, Qt::Key_Left);
        QTest::keyClick(f.lamp, Qt::Key_Tab);
        QCOMPARE(f.ups, 2);
    }

    void ctrlQRunsTheExitControlAndEscapeClosesASubWindow() {
        Fixture f;
        key(&f.form, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(f.exits, 1);
        key(&f.form, Qt::Key_Escape); // the main window stays
        QVERIFY(f.form.isVisible());
        f.sub.show();
        settle();
        key(&f.sub, Qt::Key_Escape);
        QCOMPARE(f.subClosed, 1);
        QVERIFY(!f.sub.isVisible());
        f.sub.show();
        settle();
        key(&f.sub, Qt::Key_Q, Qt::ControlModifier); // from any window of the program
        QCOMPARE(f.exits, 2);
        QTest::sendKeyEvent(QTest::Click, &f.form, Qt::Key(0x0419), QString("й"),
                            Qt::ControlModifier); // Ctrl+Й: the Russian layout on
        QCOMPARE(f.exits, 3);
    }

    // A pause that hears the way out hears it in either layout, at once.
    void ctrlQIsHeardDuringAPauseInEitherLayout_data() {
        QTest::addColumn<int>("letter");
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q);
        QTest::newRow("Ctrl+Й") << 0x0419;
    }
    void ctrlQIsHeardDuringAPauseInEitherLayout() {
        QFETCH(int, letter);
        Fixture f;
        setPauseScale(1);
        const auto normal = qScopeGuard([] { setPauseScale(0); });
        QTimer::singleShot(50, &f.form, [&] {
            QTest::sendKeyEvent(QTest::Click, f.form.windowHandle(), Qt::Key(letter), QString(),
                                Qt::ControlModifier);
        });
        pauseHearingClose(f.form, 300);
        QCOMPARE(f.exits, 1); // during the pause, not after it
    }

    void assistiveTechnologyReadsNamedButtonsAndTexts() {
        Fixture f;
        QCOMPARE(unnamedButtons(&f.form), QStringList());
        auto* step = QAccessible::queryAccessibleInterface(f.step1);
        QCOMPARE(step->role(), QAccessible::Button);
        QCOMPARE(step->text(QAccessible::Name), QString("Шаг 1"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.lamp)->text(QAccessible::Name),
                 QString("Лампочка"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.label)->text(QAccessible::Name),
                 QString("Готово"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.back)->role(), QAccessible::Graphic);
        // The press action clicks.
        QAccessibleActionInterface* action = step->actionInterface();
        QVERIFY(action &&
                action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.steps, 1);
        // A control with a click handler and no name is reported.
        f.lamp->setAccessibleName(QString());
        QCOMPARE(unnamedButtons(&f.form), QStringList{"Lamp"});
        // A value label reads its current text (the change event itself goes to the
        // platform's bridge, which the offscreen platform does not have).
        auto* value = new Label(&f.form, "Value", 20, 200, 80, 20, "0");
        QCOMPARE(QAccessible::queryAccessibleInterface(value)->role(), QAccessible::StaticText);
        value->setCaption("42");
        QCOMPARE(QAccessible::queryAccessibleInterface(value)->text(QAccessible::Name),
                 QString("42"));
    }

    // At the window's edge the ring runs inside the window, along the edge.
    void theFocusRingStaysInsideTheWindow() {
        Fixture f;
        f.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        f.step1->SetBounds(0, 20, 120, 40);
        QVERIFY(tabTo(f.step1));
        QWidget* ring = f.form.findChild<QWidget*>(FocusRing::Name);
        QVERIFY(ring && ring->isVisible());
        QCOMPARE(ring->geometry().left(), 0);
        QVERIFY2(isRing(windowPixel(&f.form, 3, 40)),
                 qPrintable(windowPixel(&f.form, 3, 40).name()));
    }

    void theFocusRingShowsAroundAPictureButton() {
        Fixture f;
        f.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        const QPoint edge(f.step1->x() - 3, f.step1->y() + 20); // just outside the plate
        QCOMPARE(windowPixel(&f.form, edge.x(), edge.y()), QColor(Qt::white));
        // A drawing where the ring goes: the ring lies above it.
        f.form.canvas().setPixel(edge.x(), edge.y(), Qt::blue);
        settle();
        QVERIFY(tabTo(f.step1));
        QVERIFY2(isRing(windowPixel(&f.form, edge.x(), edge.y())),
                 qPrintable(windowPixel(&f.form, edge.x(), edge.y()).name()));
        // A white gap keeps it apart from the control's own frame.
        QCOMPARE(windowPixel(&f.form, f.step1->x() - 1, f.step1->y() + 20), QColor(Qt::white));
        // The pointer hides it; drawings under it stay when it moves.
        f.form.canvas().setPenColor(Qt::red);
        f.form.canvas().setPixel(f.label->x() - 2, f.label->y() + 5, Qt::red);
        QVERIFY(tabTo(f.label));
        QCOMPARE(overlayPixel(&f.form, f.label->x() - 2, f.label->y() + 5), QColor(Qt::red));
        QVERIFY(click(f.back));
        QCOMPARE(windowPixel(&f.form, f.label->x() - 3, f.label->y() + 10), QColor(Qt::white));
    }
};

KIT_TEST_MAIN(KeyboardTests)
#include "KeyboardTests.moc"
