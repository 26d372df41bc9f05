// The control table: each row makes the control of its kind under its objectName, at its
// bounds, stored in the member it names, with the row's settings; handlers wired from a table
// answer the events; the show/hide helpers switch a group.
#include "ui_kit/testing/KitTest.h"

using namespace kit;
using namespace kit::testing;

namespace {

// A label class of the window's own, as a window may need one.
class CountingLabel : public Label {
public:
    using Label::Label;
};

struct Window : Form {
    Picture* back = nullptr;
    Picture* step = nullptr;
    Label* title = nullptr;
    Label* count = nullptr;
    Edit* entry = nullptr;
    PushButton* exit = nullptr;
    Shape* mark = nullptr;
    ComboBox* choice = nullptr;
    int steps = 0, exits = 0, changes = 0;

    Window() : Form("TableForm", QSize(400, 300)) {
        buildControls(this,
                      {
                          picture(back, "Back", {0, 0, 400, 300}).Flags(Stretch),
                          stepButton(step, "Step", {20, 20, 120, 40}, "Шаг 1"),
                          label(title, "Title", {20, 70, 150, 20}, "Заголовок")
                              .Font(kit::font("Arial", 13, Bold))
                              .Color(Qt::blue)
                              .FontColor(Qt::white)
                              .Align(Qt::AlignCenter)
                              .Flags(WordWrap),
                          label<CountingLabel>(count, "Count", {20, 100, 50, 20}).Flags(Hidden),
                          edit(entry, "Entry", {20, 130, 60, 24}, "0"),
                          button(exit, "Exit", {300, 250, 90, 40}, "ВЫХОД").Flags(TabFocus),
                          shape(mark, "Mark", {200, 20, 6, 6}, ShapeKind::Circle)
                              .Color(Qt::red)
                              .FontColor(Qt::red)
                              .PenWidth(1)
                              .Hint("Центр"),
                          comboBox(choice, "Choice", {200, 60, 150, 24}, {"Стекло", "Алмаз"}, false)
                              .Caption("Выбрать"),
                      });
        wireHandlers(this, {
                               {&step->onClick, &Window::StepClick},
                               {&exit->onClick, &Window::ExitClick},
                               {&entry->onChange, &Window::EntryChange},
                           });
    }
    void StepClick() {
        ++steps;
        hideAll({step, title});
        showAll({count});
    }
    void ExitClick() { ++exits; }
    void EntryChange() { ++changes; }
};

} // namespace

class ControlTableTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    void rowsMakeTheirControlsInTheirMembers() {
        Window w;
        w.show();
        settle();
        struct Case {
            Control* member;
            const char* name;
            Bounds bounds;
        } cases[] = {
            {w.back, "Back", {0, 0, 400, 300}},    {w.step, "Step", {20, 20, 120, 40}},
            {w.title, "Title", {20, 70, 150, 20}}, {w.count, "Count", {20, 100, 50, 20}},
            {w.entry, "Entry", {20, 130, 60, 24}}, {w.exit, "Exit", {300, 250, 90, 40}},
            {w.mark, "Mark", {200, 20, 6, 6}},     {w.choice, "Choice", {200, 60, 150, 24}},
        };
        for (const Case& c : cases) {
            QVERIFY2(c.member, c.name);
            QCOMPARE(find(&w, c.name), c.member->widget());
            QCOMPARE(c.member->BoundsRect(), c.bounds);
        }
        // Later rows lie over earlier ones: the background is at the bottom.
        QCOMPARE(w.children().indexOf(w.back), 0);
        QVERIFY(dynamic_cast<CountingLabel*>(w.count));
    }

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
        QCOMPARE(w.choice->count(), 2);
        QCOMPARE(w.choice->text(), QString("Выбрать"));
        QCOMPARE(w.step->cursor().shape(), Qt::PointingHandCursor);
    }

    void wiredHandlersAnswerThePupilsActions() {
        Window w;
        w.show();
        settle();
        QVERIFY(click(w.step->widget()));
        QCOMPARE(w.steps, 1);
        QVERIFY(!w.step->Visible() && !w.title->Visible() && w.count->Visible());
        QVERIFY(click(w.exit->widget()));
        QCOMPARE(w.exits, 1);
        w.entry->setText("12");
        QCOMPARE(w.changes, 1);
        QVERIFY(messages().isEmpty());
    }
};

KIT_TEST_MAIN(ControlTableTests)
#include "ControlTableTests.moc"
