// The panel, list box and static text rows: each makes its control with the row's own
// settings (colour, bevel, frame, sunken border) and the shared ones (font, hidden, focus).
#include "ui_kit/testing/KitTest.h"

using namespace kit;
using namespace kit::testing;

namespace {

// The members start null and each is filled through named() when its row is built, so a test can
// read them as soon as the constructor returns.
struct Window : Form {
    Panel* pad = nullptr;
    ListBox* plain = nullptr;
    ListBox* results = nullptr;
    StaticText* heading = nullptr;
    StaticText* note = nullptr;

    Window() : Form("KindsForm", QSize(300, 200)) {
        buildControls(
            this, {
                      panel(named(pad, "Pad"), {0, 0, 200, 40}, Qt::green).Bevel(Bevel::Lowered),
                      listBox(named(plain, "Plain"), {0, 50, 100, 80}),
                      listBox(named(results, "Results"), {110, 50, 100, 80})
                          .FontColor(Qt::red)
                          .Color(Qt::yellow)
                          .Frameless()
                          .Font(kit::font("Arial", 13, Bold))
                          .Hidden()
                          .NoFocus(),
                      staticText(named(heading, "Heading"), {0, 140, 120, 20}, "Корни")
                          .Sunken()
                          .FontColor(Qt::blue),
                      staticText(named(note, "Note"), {130, 140, 120, 20}, "Точки"),
                  });
    }
};

} // namespace

class ControlTableKindsTests : public QObject {
    Q_OBJECT
private slots:
    void newKindsCarryTheirSettings() {
        Window w;
        // Ties the two ways to a control together: the widget looked up by the row's name must be
        // the one the member points to.
        QCOMPARE(find(&w, "Pad"), w.pad->widget());
        QCOMPARE(w.pad->BoundsRect(), (Bounds{0, 0, 200, 40}));
        QCOMPARE(w.pad->palette().color(QPalette::Window), QColor(Qt::green));
        // A lowered bevel is read back from Qt as a sunken frame shadow.
        QCOMPARE(w.pad->frameShadow(), QFrame::Sunken);

        // A list without colours keeps its own, and its frame.
        const ListBox untouched(nullptr, "Untouched", 0, 0, 10, 10);
        // Compared with a list made directly, not with a fixed colour, because the default base
        // colour depends on the platform's palette.
        QCOMPARE(w.plain->palette().color(QPalette::Base),
                 untouched.palette().color(QPalette::Base));
        QVERIFY(w.plain->frameShape() != QFrame::NoFrame);
        QCOMPARE(w.results->palette().color(QPalette::Text), QColor(Qt::red));
        // A list's background is the Base role of the palette, while the panel's is Window, so the
        // same Color() setting is looked up in different places.
        QCOMPARE(w.results->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(w.results->frameShape(), QFrame::NoFrame);
        // The font's size is in pixels, so 13 is read from pixelSize(), not pointSize().
        QCOMPARE(w.results->font().pixelSize(), 13);
        QVERIFY(!w.results->Visible());
        QCOMPARE(w.results->focusPolicy(), Qt::NoFocus);

        QCOMPARE(w.heading->caption(), QString("Корни"));
        QCOMPARE(w.heading->frameShadow(), QFrame::Sunken);
        QCOMPARE(w.heading->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(w.note->caption(), QString("Точки"));
        // The note's row differs from the heading's in having no Sunken(): without it a text has
        // no frame.
        QCOMPARE(w.note->frameShape(), QFrame::NoFrame);
    }
};

// The .moc include has to follow the class, since moc's code for a Q_OBJECT class in a .cpp file
// needs the full definition.
KIT_TEST_MAIN(ControlTableKindsTests)
#include "ControlTableKindsTests.moc"
