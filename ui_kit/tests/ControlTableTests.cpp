// The control table: each row makes the control of its kind under its member's name, at its
// bounds, stored in that member, with the row's settings, spoken name and events; the
// show/hide helpers switch a group.
#include "ui_kit/testing/KitTest.h"

using namespace kit;
using namespace kit::testing;

namespace {

// A label class of the window's own, as a window may need one.
class CountingLabel : public Label {
public:
    using Label::Label;
};

// The handlers record what reached them in the counters, presses and moved, and the tests read
// those afterwards. They are bound to this object by pointer, so the window must stay alive while
// its controls can raise events.
struct Window : Form {
    Picture* back = nullptr;
    Picture* step = nullptr;
    Label* title = nullptr;
    Label* count = nullptr;
    Edit* entry = nullptr;
    PushButton* exit = nullptr;
    Shape* mark = nullptr;
    ComboBox* choice = nullptr;
    int steps = 0, exits = 0, changes = 0, choices = 0;
    QList<QPoint> presses;
    Control* moved = nullptr;

    Window() : Form("TableForm", QSize(400, 300)) {
        // back spans the whole 400 x 300 window, so its row must stay first: listed later, it
        // would lie over the controls of the rows before it.
        buildControls(this, {
                                picture(KIT_NAMED(back), {0, 0, 400, 300}).Stretch(),
                                stepButton(KIT_NAMED(step), {20, 20, 120, 40}, "Шаг 1")
                                    .OnClick(this, &Window::StepClick)
                                    .OnMouseDown(this, &Window::StepMouseDown)
                                    .OnMouseMove(this, &Window::AnyMouseMove),
                                label(KIT_NAMED(title), {20, 70, 150, 20}, "Заголовок")
                                    .Font(kit::font("Arial", 13, Bold))
                                    .Color(Qt::blue)
                                    .FontColor(Qt::white)
                                    .Align(Qt::AlignCenter)
                                    .WordWrap(),
                                label<CountingLabel>(named(count, "Count"), {20, 100, 50, 20})
                                    .Hidden()
                                    .ClickThrough(),
                                edit(KIT_NAMED(entry), {20, 130, 60, 24}, "0")
                                    .LabelledBy(title)
                                    .OnChange(this, &Window::EntryChange),
                                button(KIT_NAMED(exit), {300, 250, 90, 40}, "ВЫХОД")
                                    .TabFocus()
                                    .ExitControl()
                                    .OnClick([this] { ++exits; }),
                                shape(KIT_NAMED(mark), {200, 20, 6, 6}, ShapeKind::Circle)
                                    .Color(Qt::red)
                                    .FontColor(Qt::red)
                                    .PenWidth(1)
                                    .Hint("Центр")
                                    .Speak("Метка центра")
                                    .Cursor(Qt::SizeHorCursor)
                                    .TrackPointer(),
                                comboBox(KIT_NAMED(choice), {200, 60, 150, 24}, {"Стекло", "Алмаз"})
                                    .Editable()
                                    .Text("Выбрать")
                                    .OnChange(this, &Window::ChoiceChange),
                            });
    }
    // Hides the very button whose click is being handled, and shows count, which its row made
    // hidden. One click therefore exercises both helpers and leaves step and title hidden, count
    // visible.
    void StepClick() {
        ++steps;
        hideAll({step, title});
        showAll({count});
    }
    // Handlers take what they need of the event: the point only, or the control and the point.
    void StepMouseDown(int x, int y) { presses.append({x, y}); }
    // The control arrives as the base type, so one handler can serve rows of different kinds.
    void AnyMouseMove(Control* c, Qt::MouseButtons, int, int) { moved = c; }
    void EntryChange() { ++changes; }
    // The comparison adds 1 for the right box and 0 for any other, so a call that passes the wrong
    // control leaves the count at zero and fails the test.
    void ChoiceChange(ComboBox* box) { choices += box == choice; }
};

} // namespace

class ControlTableTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, so the check for no messages at the end of a
    // test speaks of that test alone.
    void init() { clearMessages(); }

    void rowsMakeTheirControlsInTheirMembers() {
        Window w;
        w.show();
        settle();
        // Names follow the members where the row used KIT_NAMED; count is looked up as "Count"
        // because its row spelled the name out with named().
        struct Case {
            Control* member;
            const char* name;
            Bounds bounds;
        } cases[] = {
            {w.back, "back", {0, 0, 400, 300}},    {w.step, "step", {20, 20, 120, 40}},
            {w.title, "title", {20, 70, 150, 20}}, {w.count, "Count", {20, 100, 50, 20}},
            {w.entry, "entry", {20, 130, 60, 24}}, {w.exit, "exit", {300, 250, 90, 40}},
            {w.mark, "mark", {200, 20, 6, 6}},     {w.choice, "choice", {200, 60, 150, 24}},
        };
        for (const Case& c : cases) {
            // Must come before the dereferences below: a failed QVERIFY2 leaves the function, so a
            // member left null is reported by name instead of crashing the run.
            QVERIFY2(c.member, c.name);
            QCOMPARE(find(&w, c.name), c.member->widget());
            QCOMPARE(c.member->BoundsRect(), c.bounds);
        }
        // Later rows lie over earlier ones: the background is at the bottom.
        QCOMPARE(w.children().indexOf(w.back), 0);
        // The member is declared as Label*, so only a run-time cast shows that the row made the
        // class given as its template argument.
        QVERIFY(dynamic_cast<CountingLabel*>(w.count));
    }

    // The window is not shown here: settings must be in place once the constructor has run.
    void rowSettingsReachTheControl() {
        Window w;
        QCOMPARE(w.title->caption(), QString("Заголовок"));
        QCOMPARE(w.title->font().pixelSize(), 13);
        QVERIFY(w.title->font().bold());
        QCOMPARE(w.title->alignment(), Qt::AlignCenter);
        QVERIFY(w.title->wordWrap());
        QCOMPARE(w.title->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(w.count->Visible() == false);
        QCOMPARE(w.entry->text(), QString("0"));
        QCOMPARE(w.exit->caption(), QString("ВЫХОД"));
        QCOMPARE(w.exit->focusPolicy(), Qt::TabFocus);
        QCOMPARE(w.mark->kind(), ShapeKind::Circle);
        QCOMPARE(w.mark->brushColor(), QColor(Qt::red));
        QCOMPARE(w.mark->penColor(), QColor(Qt::red));
        QCOMPARE(w.mark->penWidth(), 1);
        QCOMPARE(w.mark->toolTip(), QString("Центр"));
        // The text "Выбрать" is not one of the two items, and setting it must not add a third.
        QCOMPARE(w.choice->count(), 2);
        QCOMPARE(w.choice->text(), QString("Выбрать"));
        // The step row sets no cursor, so the pointing hand comes with the step button itself;
        // mark's row does set one, and that one must hold.
        QCOMPARE(w.step->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(w.choice->isEditable());
        QCOMPARE(w.mark->cursor().shape(), Qt::SizeHorCursor);
        QVERIFY(w.mark->hasMouseTracking());
        QVERIFY(w.count->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Spoken names: given by the row, or the caption of the label that names the control.
        QCOMPARE(w.mark->accessibleName(), QString("Метка центра"));
        QCOMPARE(w.entry->accessibleName(), QString("Заголовок"));
        // QCOMPARE wants both sides of one type, hence the cast from Edit* to the buddy's
        // QWidget*.
        QCOMPARE(w.title->buddy(), static_cast<QWidget*>(w.entry));
        // The exit control is asked for without naming a window, so it is shared by the whole
        // program. Every test here builds its own Window, and the latest one's button must have
        // taken the place of the earlier.
        QCOMPARE(kit::exitControl(), static_cast<QWidget*>(w.exit));
    }

    void wiredHandlersAnswerThePupilsActions() {
        Window w;
        w.show();
        settle();
        // The handler gets the point relative to the control, so pressing at (5, 7) inside step
        // records (5, 7), not the window's (25, 27).
        QVERIFY(press(w.step->widget(), {5, 7}));
        // The move has to come before the release: the release completes the click, and StepClick
        // then hides the control.
        QVERIFY(moveTo(w.step->widget(), {9, 9}));
        QVERIFY(release(w.step->widget(), {9, 9}));
        QCOMPARE(w.steps, 1);
        // One entry only: the move and the release at (9, 9) do not go through the mouse-down
        // handler.
        QCOMPARE(w.presses, QList<QPoint>{QPoint(5, 7)});
        QCOMPARE(w.moved, static_cast<Control*>(w.step));
        QVERIFY(!w.step->Visible() && !w.title->Visible() && w.count->Visible());
        QVERIFY(click(w.exit->widget()));
        QCOMPARE(w.exits, 1);
        // A text set from code raises the change event too, and once for the whole text: two
        // characters, one change.
        w.entry->setText("12");
        QCOMPARE(w.changes, 1);
        // The typing goes to the line edit inside the box, which exists because the row made the
        // box editable.
        QVERIFY(typeInto(w.choice->lineEdit(), "7"));
        // The number of change calls is left open; what counts is that the handler ran and was
        // given this box.
        QVERIFY(w.choices > 0);
        QVERIFY(messages().isEmpty());
    }
};

KIT_TEST_MAIN(ControlTableTests)
#include "ControlTableTests.moc"
