// Both lens benches walked through the lens construction by clicking, as a pupil would:
// messages, the order in which the step controls appear, the range and conversion errors,
// and the two drawing layers.
#include "lens_optics/Program.h"
#include "lens_optics/tests/LensControls.h"
#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/DivergingBench.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

using namespace kit::testing;
using namespace lens_optics::testing;
using namespace lens_optics;

namespace {

// Shared by overlay and background checks: the lens body is painted in this exact colour on the
// overlay first and is found again in Image1's canvas once the construction is finished.
const QColor LensBlue(160, 216, 255);

// Both windows come back as the common base LensBench, so one test body can serve the converging
// and the diverging row. The Program owns them; the reference must not outlive its fixture.
LensBench& bench(Program& p, bool converging) {
    if (converging) return p.form7();
    return p.form3();
}

LensBench& open(Program& p, bool converging) {
    LensBench& f = bench(p, converging);
    f.show();
    settle();
    return f;
}

// setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
// signal is emitted by hand. This also works when the item is already the current one, as with
// item 0 chosen again.
void pick(kit::ComboBox* box, int item) {
    box->setCurrentIndex(item);
    emit box->activated(item);
    settle();
}

// The step controls on screen, in the order of the construction.
QStringList visibleSteps(LensBench& f) {
    // The names come out in the order of this list, whatever order the controls appeared in. A
    // comparison with the whole list therefore also proves that no other step listed here is on
    // screen. Controls that are shown but disabled are left out.
    QStringList names;
    for (QWidget* w : std::initializer_list<QWidget*>{
             pictureIn(f, "Image3"), pictureIn(f, "Image8"), labelIn(f, "Label1"),
             pictureIn(f, "Image20"), pictureIn(f, "Image21"), comboIn(f, "ComboBox1"),
             pictureIn(f, "Image6"), pictureIn(f, "Image5"), pictureIn(f, "Image12"),
             pictureIn(f, "Image7"), pictureIn(f, "Image10"), pictureIn(f, "Image9"),
             buttonIn(f, "Button1")})
        if (isShown(w) && w->isEnabled()) names << w->objectName();
    // Image22 is a step on the converging bench alone. The diverging bench uses the same name for
    // its formula picture, which would otherwise be reported as a step.
    if (f.kind() == LensKind::Converging && isShown(pictureIn(f, "Image22"))) names << "Image22";
    return names;
}

bool overlayIs(kit::Form& f, int x, int y, const QColor& c) {
    // Comparing rgba values keeps QColor's colour spec out of the comparison, which its ==
    // operator would include. Alpha counts too, so opaque white differs from a cleared pixel.
    return overlayPixel(&f, x, y).rgba() == c.rgba();
}

bool clearAt(kit::Form& f, int x, int y) {
    // Alpha 0 means that nothing is drawn here. A circle erased by painting white over it does not
    // pass, which lets the tests tell erasing from emptying the overlay.
    return overlayPixel(&f, x, y).alpha() == 0;
}

// Any pixel of colour c within one pixel of (x, y).
bool overlayNear(kit::Form& f, int x, int y, const QColor& c) {
    // Nine pixels are tried. The tolerance suits lines whose rounded position may fall one pixel
    // to either side; exact points use overlayIs instead.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (overlayIs(f, x + dx, y + dy, c)) return true;
    return false;
}

QColor background(LensBench& f, int x, int y) {
    // Reads the canvas of Image1 directly, so whatever lies on the overlay above it has no
    // influence on the result.
    return pictureIn(f, "Image1")->canvas().pixel(x, y);
}

// From the radius entry to the images menu.
void buildLens(LensBench& f, int radius, int item) {
    // The bench must be open and the radius within 30 to 90, or the next button does not appear. A
    // failing QVERIFY returns from this helper alone: the test is marked as failed, but the caller
    // carries on.
    QVERIFY(typeInto(editIn(f, "Edit1"), QString::number(radius)));
    QVERIFY(click(pictureIn(f, "Image3")));
    QVERIFY(click(pictureIn(f, "Image8")));
    QVERIFY(click(pictureIn(f, "Image20")));
    QVERIFY(click(pictureIn(f, "Image21")));
    // The material has to be chosen before Image6 is clicked, because the choice is what brings
    // Image6 on screen.
    pick(comboIn(f, "ComboBox1"), item);
    QVERIFY(click(pictureIn(f, "Image6")));
    // The converging bench has one step more here. Image5, which sends a ray through the lens
    // symbol, is optional and is skipped, so Image12 can follow at once.
    if (f.kind() == LensKind::Converging) QVERIFY(click(pictureIn(f, "Image22")));
    QVERIFY(click(pictureIn(f, "Image12")));
}

// Step controls that were pressed and are on screen or reachable by Tab again.
QStringList returnedSteps(const QList<QWidget*>& pressed) {
    // isShown alone would not be enough: a widget that Qt still counts as visible and that accepts
    // Tab can take the keyboard even when isShown denies it. An empty result means that no pressed
    // step came back in either way.
    QStringList names;
    for (QWidget* w : pressed)
        if (isShown(w) || (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)))
            names << w->objectName();
    return names;
}

} // namespace

// Each test builds its own Program through a fixture, so no lens or radius passes from one case to
// the next. Most cases run once per bench through the converging column, with the differences
// between the benches written as conditional expectations.
class BenchConstructionTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and every data row. The message list is shared
    // outside the fixture, so without this a message from one row would count against the next.
    void init() { clearMessages(); }

    void wholeConstructionByClicking_data() {
        QTest::addColumn<bool>("converging");
        QTest::newRow("converging") << true;
        QTest::newRow("diverging") << false;
    }
    void wholeConstructionByClicking() {
        QFETCH(bool, converging);
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        LensBench& f = open(p, converging);
        // Distance of each circle's centre from the lens axis. At R = 60 the converging centres
        // are 36 away, less than the radius, so the circles overlap; at 75 the diverging ones stay
        // apart and leave a gap.
        const int e = converging ? 36 : 75; // R = 60
        QCOMPARE(editIn(f, "Edit1")->text(), QString("0"));
        QVERIFY(
            labelIn(f, "Label18")->caption().contains("Для построения линзы необходимо ввести"));
        QCOMPARE(visibleSteps(f), QStringList());

        QVERIFY(typeInto(editIn(f, "Edit1"), "60"));
        QCOMPARE(visibleSteps(f), QStringList{"Image3"});

        QVERIFY(click(pictureIn(f, "Image3")));
        QCOMPARE(visibleSteps(f), (QStringList{"Image8", "Label1"}));
        QCOMPARE(labelIn(f, "Label18")->caption(), QString("Точки О1 и О2- центры окружностей."));
        // The two marks are not placed symmetrically: the left one starts 5 pixels before its
        // centre, the right one exactly on it. With LensX = 511 and e = 36 the left edges are 470
        // and 547.
        QCOMPARE(shapeIn(f, "Shape3")->Left(), LensX - e - 5);
        QCOMPARE(shapeIn(f, "Shape4")->Left(), LensX + e);
        QCOMPARE(labelIn(f, "Label13")->Left(), LensX - e - 15);
        QCOMPARE(labelIn(f, "Label14")->Left(), LensX + e + 5);
        QVERIFY(isShown(shapeIn(f, "Shape3")) && isShown(labelIn(f, "Label14")));
        // The first point of the left circle (k = 1: c = 60, s = 1), grey on the overlay.
        QVERIFY(overlayIs(f, LensX - e + 60, AxisY + 1, QColor(128, 128, 128)));

        QVERIFY(click(pictureIn(f, "Image8")));
        QCOMPARE(visibleSteps(f), QStringList{"Image20"});
        // White, not transparent: at this stage the circles are painted over and the overlay
        // itself still holds content. The same pixel is read again after Image12, when it has to
        // be fully clear.
        QVERIFY(overlayIs(f, LensX - e + 60, AxisY + 1, Qt::white)); // circles erased
        // The lens body: the overlap on the axis (converging), the gap near the flat top
        // (diverging).
        if (converging)
            QVERIFY(overlayIs(f, LensX, AxisY + 1, LensBlue));
        else
            QVERIFY(overlayIs(f, LensX, AxisY - 55, LensBlue));

        QVERIFY(click(pictureIn(f, "Image20")));
        QCOMPARE(labelIn(f, "Label18")->caption(),
                 QString("Через центры окружностей проходит главная оптическая ось линзы."));
        QCOMPARE(visibleSteps(f), QStringList{"Image21"});
        QVERIFY(overlayNear(f, 870, AxisY, Qt::black)); // the axis reaches x = 876

        QVERIFY(click(pictureIn(f, "Image21")));
        QCOMPARE(visibleSteps(f), QStringList{"ComboBox1"});
        QVERIFY(labelIn(f, "Label18")
                    ->caption()
                    .startsWith("Ось симметрии проходит через центр линзы"));
        QVERIFY(labelIn(f, "Label18")
                    ->caption()
                    .endsWith(converging ? "выпуклой линзы." : "вогнутой линзы."));
        QVERIFY(overlayNear(f, LensX, 500, Qt::black)); // the axis reaches y = 508
        QCOMPARE(isShown(pictureIn(f, "Image4")), converging);

        pick(comboIn(f, "ComboBox1"), 0);
        QCOMPARE(visibleSteps(f), QStringList{"Image6"});
        // The focal length is already written when the material is chosen, but its label stays
        // hidden until Image6 is clicked.
        QCOMPARE(labelIn(f, "Label7")->caption(), QString("50"));
        QVERIFY(!isShown(labelIn(f, "Label7")));

        QVERIFY(click(pictureIn(f, "Image6")));
        QVERIFY(isShown(labelIn(f, "Label7")) && isShown(labelIn(f, "Label2")));
        // The label gives 50 mm and the drawing uses 100 pixels, so one millimetre is two pixels
        // along the axis.
        QCOMPARE(f.FocalPx, 100.0);
        QVERIFY(overlayNear(f, LensX + 100 - 3, AxisY, Qt::red));
        QVERIFY(overlayNear(f, LensX + 200 + 5 + 3, AxisY, Qt::red)); // right 2F mark, 5 further
        if (converging) {
            QCOMPARE(visibleSteps(f), QStringList{"Image22"});
            QVERIFY(isShown(pictureIn(f, "Image23")));
            QVERIFY(click(pictureIn(f, "Image22")));
            QCOMPARE(visibleSteps(f), (QStringList{"Image5", "Image12"}));
            // The point is relative to Image5, so the ray enters 10 pixels below the top of the
            // symbol. That height is what y repeats below in window coordinates.
            QVERIFY(click(pictureIn(f, "Image5"), QPoint(4, 10)));
            QCOMPARE(labelIn(f, "Label18")->caption(),
                     QString("Лучи, параллельные главной оптической оси, после преломления "
                             "проходят через фокус линзы."));
            // The refracted ray runs from (507, top + 10) to the focus behind the lens.
            const int y = pictureIn(f, "Image5")->Top() + 10;
            // Checked halfway between the lens and the focus: x = (507 + 611) / 2 = 559, where 611
            // is LensX + 100. The halved y may lose half a pixel, hence the tolerant comparison.
            QVERIFY(overlayNear(f, (507 + 611) / 2, (y + AxisY) / 2, Qt::blue));
            QVERIFY(overlayNear(f, 200, y, Qt::blue)); // and back to the left edge
        } else {
            // There is no Image22 step on this bench, so Image12 follows Image6 directly.
            QCOMPARE(visibleSteps(f), QStringList{"Image12"});
            QVERIFY(isShown(pictureIn(f, "Image22"))); // the diverging formula
        }

        QVERIFY(click(pictureIn(f, "Image12")));
        QCOMPARE(visibleSteps(f), (QStringList{"Image7", "Image10", "Image9", "Button1"}));
        QVERIFY(isShown(shapeIn(f, "Shape1")) && isShown(shapeIn(f, "Shape2")));
        QCOMPARE(labelIn(f, "Label18")->caption(), QString());
        QVERIFY(messages().isEmpty());
        // Everything on the overlay is gone; the lens and its marks are in the background now.
        QVERIFY(clearAt(f, LensX - e + 60, AxisY + 1));
        // A red focus mark was found near this spot after Image6. It must have left the overlay
        // along with the circles, so that later rays start on an empty layer.
        QVERIFY(clearAt(f, LensX + 97, AxisY));
        QCOMPARE(background(f, LensX, AxisY + 1), LensBlue);
        QCOMPARE(isShown(pictureIn(f, "Image4")), converging);
        // The condition binds the converging bench alone, where Image23 came up with Image6 and
        // has to go again. The diverging row passes whatever the state of its own Image23.
        QVERIFY(!isShown(pictureIn(f, "Image23")) || !converging);
        if (converging) {
            QVERIFY(rightClick(shapeIn(f, "Shape1"), QPoint(1, 20)));
            QCOMPARE(shapeIn(f, "Shape1")->brushColor(), QColor(Qt::white));
        }
    }

    // Every road of the benches by clicking, the radius entry holding the focus as after
    // typing: a step button once pressed stays off the screen and out of the Tab order
    // until its own road starts again, and nothing is drawn where it stood.
    // On both benches an image standing over its object lies beneath it: the pointer
    // reaches the object the pupil drags.
    void imagesLieBeneathTheirObjects_data() {
        QTest::addColumn<bool>("converging");
        QTest::newRow("converging") << true;
        QTest::newRow("diverging") << false;
    }
    void imagesLieBeneathTheirObjects() {
        QFETCH(bool, converging);
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        LensBench& f = open(fixture.program(), converging);
        buildLens(f, 60, 0);
        struct Object {
            QString body;
            QStringList images;
        };
        // Each object is paired with the images that can stand over it. The diverging bench has no
        // OtrezokD in its row, so the list for Otrezok depends on the bench.
        const QList<Object> objects{
            {"Tochka", {"TochkaD", "TochkaM"}},
            {"Svecha", {"svechaD", "svechaM"}},
            {"Otrezok", converging ? QStringList{"OtrezokD", "OtrezokM"} : QStringList{"OtrezokM"}},
        };
        for (const Object& o : objects) {
            auto* body = dynamic_cast<kit::Control*>(find(&f, o.body));
            QVERIFY2(body, qPrintable(o.body));
            // childAt passes over hidden children, so object and image must both be shown before
            // the stacking can be judged.
            body->Show();
            for (const QString& name : o.images) {
                auto* image = dynamic_cast<kit::Control*>(find(&f, name));
                QVERIFY2(image, qPrintable(name));
                // Giving the image the object's own rectangle forces a full overlap, so the centre
                // of the object lies inside both.
                image->SetBounds(body->BoundsRect());
                image->Show();
                const QRect r = body->widget()->geometry();
                // childAt returns the topmost child at the point. Images shown earlier in this
                // loop remain visible, so for the second image the object has to win over both at
                // once.
                QCOMPARE(f.childAt(r.center()), body->widget());
            }
            body->Hide();
        }
    }

    void pressedStepsStayGoneOnEveryRoad_data() {
        QTest::addColumn<bool>("converging");
        QTest::newRow("converging") << true;
        QTest::newRow("diverging") << false;
    }
    void pressedStepsStayGoneOnEveryRoad() {
        QFETCH(bool, converging);
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        LensBench& f = open(p, converging);
        buildLens(f, 90, 0);
        QList<QWidget*> lensSteps{pictureIn(f, "Image3"), pictureIn(f, "Image8"),
                                  pictureIn(f, "Image20"), pictureIn(f, "Image21"),
                                  pictureIn(f, "Image6")};
        if (converging) lensSteps << pictureIn(f, "Image22");
        // The lens steps have to be gone before the first road starts; otherwise a failure inside
        // a road could not be laid to that road.
        QCOMPARE(returnedSteps(lensSteps), QStringList());
        // Where the circles' button stood, below the object buttons.
        const QPoint spot(pictureIn(f, "Image3")->Left() + pictureIn(f, "Image3")->Width() / 2,
                          pictureIn(f, "Image3")->Top() + pictureIn(f, "Image3")->Height() - 4);
        // The reference colour is taken once, with the lens finished and the menu showing. A
        // button coming back or a drawing across the spot would change it in a later comparison.
        const QColor atMenu = windowPixel(&f, spot.x(), spot.y());

        const auto pictures = [&](std::initializer_list<const char*> names) {
            QList<QWidget*> list;
            for (const char* name : names)
                list << pictureIn(f, name);
            return list;
        };
        struct Road {
            QWidget* start;
            QList<QWidget*> steps;
        };
        // The same picture name can play different parts on the two benches: Image23 and Image24
        // are steps of the Image9 road on the diverging bench, while the converging bench uses
        // Image25 and Image26 there.
        const QList<Road> roads{
            {pictureIn(f, "Image7"),
             pictures({"Image13", "Image14", "Image15", "Image16", "Image17"})},
            {pictureIn(f, "Image10"), pictures({"Image18", "Image19"})},
            {pictureIn(f, "Image9"),
             converging ? pictures({"Image25", "Image26"}) : pictures({"Image23", "Image24"})},
        };
        for (const Road& road : roads) {
            const QString name = road.start->objectName();
            QVERIFY2(click(road.start), qPrintable(name));
            // The list starts afresh from the lens steps for each road, since a road's own buttons
            // may return when it is started again. The lens steps are watched through all three
            // roads.
            QList<QWidget*> pressed = lensSteps;
            for (QWidget* step : road.steps) {
                QVERIFY2(click(step), qPrintable(step->objectName()));
                pressed << step;
                // Checked after each click and not just at the end, because a button that flickers
                // back in the middle of a road would be missed. The step just pressed is already
                // in the list.
                QCOMPARE(returnedSteps(pressed), QStringList());
                QCOMPARE(windowPixel(&f, spot.x(), spot.y()), atMenu);
            }
            // Image12 closes the road and brings back the menu that the next start button belongs
            // to. It is not added to the pressed steps, because it is used again at the end of
            // every road.
            QVERIFY2(click(pictureIn(f, "Image12")), qPrintable(name));
            QCOMPARE(returnedSteps(pressed), QStringList());
        }
        QVERIFY(messages().isEmpty());
    }

    void convergingSizesTheSymbolAndTypesTheTitle() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        // The cast is needed to reach Timer2Timer. It is valid because open with true returns
        // form7, which is a TForm7.
        TForm7& f = static_cast<TForm7&>(open(p, true));
        QVERIFY(typeInto(editIn(f, "Edit1"), "90"));
        QVERIFY(click(pictureIn(f, "Image3")));
        QVERIFY(click(pictureIn(f, "Image8")));
        // 148 is twice 74, so the symbol is centred on the axis. Image5, the area that takes the
        // rays, has to get the same height or rays could not enter along the whole symbol.
        QCOMPARE(pictureIn(f, "Image4")->Height(), 148);
        QCOMPARE(pictureIn(f, "Image4")->Top(), AxisY - 74);
        QCOMPARE(pictureIn(f, "Image5")->Height(), 148);
        QVERIFY(timerIn(f, "Timer2")->enabled());
        QVERIFY(isShown(labelIn(f, "Label25")));
        // The handler is called directly so that the number of ticks is exact and no real time has
        // to pass. The first tick empties the caption.
        f.Timer2Timer();
        QCOMPARE(labelIn(f, "Label25")->caption(), QString());
        // One tick per character: the title has 14 letters, a space and 5 letters, so 20 ticks
        // complete it. The further tick below must neither add to it nor start it again.
        for (int i = 0; i < 20; ++i)
            f.Timer2Timer();
        QCOMPARE(labelIn(f, "Label25")->caption(), QString("Двояковыпуклая линза"));
        f.Timer2Timer();
        QCOMPARE(labelIn(f, "Label25")->caption(), QString("Двояковыпуклая линза"));
    }

    void radiusOutOfRangeOrNotANumber_data() {
        QTest::addColumn<bool>("converging");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("entryAfter");
        QTest::addColumn<bool>("buttonAfter");
        // The texts of the two benches differ by a space, 90 мм here and 90мм below, and are
        // compared exactly. Merging them into one constant would break one bench's rows.
        const QString conv =
            "Допущена ошибка ввода радиуса кривизны линзы.Его значение должно быть в "
            "пределах от 30 до 90 мм. Повторите ввод.";
        const QString div =
            "Допущена ошибка ввода радиуса кривизны линзы.Его значение должно быть в "
            "пределах от 30 до 90мм. Повторите ввод.";
        // 29 and 91 lie one step outside the range. The entry is emptied and Image3 stays, so a
        // new radius can be typed and tried at once.
        QTest::newRow("converging 29") << true << "29" << conv << "" << true;
        QTest::newRow("converging 91") << true << "91" << conv << "" << true;
        QTest::newRow("diverging 29") << false << "29" << div << "" << true;
        QTest::newRow("diverging 91") << false << "91" << div << "" << true;
        // Letters fail in the conversion, before any range check, and the typed text stays in the
        // entry. The benches differ in what follows: Image3 is gone on the converging bench and
        // remains on the diverging one.
        QTest::newRow("converging letters") << true << "a5"
                                            << "'a5' is not a valid integer value"
                                            << "a5" << false;
        QTest::newRow("diverging letters") << false << "a5"
                                           << "'a5' is not a valid integer value"
                                           << "a5" << true;
        // Together with the 29 and 91 rows this shows that the limits belong to the range: 30 is
        // accepted here, 90 in the next row. An empty message column stands for success.
        QTest::newRow("converging 30 accepted") << true << "30"
                                                << ""
                                                << "30" << false;
        QTest::newRow("diverging 90 accepted") << false << "90"
                                               << ""
                                               << "90" << false;
    }
    void radiusOutOfRangeOrNotANumber() {
        QFETCH(bool, converging);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        LensBench& f = open(p, converging);
        QVERIFY(typeInto(editIn(f, "Edit1"), typed));
        QVERIFY(click(pictureIn(f, "Image3")));
        // Joining the list catches extra messages as well: a second one would add a bar and its
        // text. For an accepted radius the joined string has to be empty.
        QCOMPARE(messages().join("|"), message);
        QTEST(editIn(f, "Edit1")->text(), "entryAfter");
        QTEST(isShown(pictureIn(f, "Image3")), "buttonAfter");
        QCOMPARE(isShown(pictureIn(f, "Image8")), message.isEmpty());
        // A refused radius must leave no trace on the overlay; one point above the axis and one on
        // it to the left are sampled.
        if (!message.isEmpty()) QVERIFY(clearAt(f, LensX, AxisY - 30) && clearAt(f, 470, AxisY));
    }

    void leavingTheEntryConvertsItOnTheConvergingBench_data() {
        QTest::addColumn<bool>("converging");
        QTest::newRow("converging") << true;
        QTest::newRow("diverging") << false;
    }
    void leavingTheEntryConvertsItOnTheConvergingBench() {
        QFETCH(bool, converging);
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        LensBench& f = open(p, converging);
        QVERIFY(typeInto(editIn(f, "Edit1"), "45"));
        // Image3 is hidden by hand so that its return can serve as the sign that the exit of the
        // entry was handled.
        pictureIn(f, "Image3")->Hide();
        // The focus taken away otherwise than by the pupil (window deactivated, entry hidden)
        // is no exit of the entry.
        editIn(f, "Edit1")->clearFocus();
        settle();
        QVERIFY(!isShown(pictureIn(f, "Image3")));
        // The pupil clicks another control: the material box, at its step.
        editIn(f, "Edit1")->setFocus(Qt::TabFocusReason);
        // The material box is not yet on screen at this stage, and a hidden widget cannot take the
        // focus, so it is shown first. The mouse reason then marks the change as the pupil's own.
        comboIn(f, "ComboBox1")->Show();
        comboIn(f, "ComboBox1")->setFocus(Qt::MouseFocusReason);
        settle();
        QCOMPARE(isShown(pictureIn(f, "Image3")), converging);
        // The converging bench has converted 45 and stored the distance between both centres, 2 ·
        // 27 = 54. The diverging bench does nothing on exit, so the value is still 0.
        QCOMPARE(f.CentreDistance, converging ? 54 : 0);
        QVERIFY(messages().isEmpty());
    }

    void typedMaterialLeavesTheFocalLengthEmpty() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        LensBench& f = open(p, true);
        QVERIFY(typeInto(editIn(f, "Edit1"), "60"));
        for (QWidget* w :
             std::initializer_list<QWidget*>{pictureIn(f, "Image3"), pictureIn(f, "Image8"),
                                             pictureIn(f, "Image20"), pictureIn(f, "Image21")})
            QVERIFY(click(w));
        // Typing goes through the line edit of the box, so no list item is chosen. The
        // construction moves on to Image6 all the same, but the focal length label stays empty,
        // and Image6 then reports an empty string as no integer.
        QVERIFY(typeInto(comboIn(f, "ComboBox1")->lineEdit(), "x"));
        QVERIFY(!isShown(comboIn(f, "ComboBox1")));
        QVERIFY(isShown(pictureIn(f, "Image6")));
        QCOMPARE(labelIn(f, "Label7")->caption(), QString());
        QVERIFY(click(pictureIn(f, "Image6")));
        QCOMPARE(lastMessage(), QString("'' is not a valid integer value"));
    }

    void backReturnsToTheRadiusEntry_data() {
        QTest::addColumn<bool>("converging");
        QTest::addColumn<QString>("entry");
        QTest::newRow("converging") << true << "";
        QTest::newRow("diverging") << false << "0";
    }
    void backReturnsToTheRadiusEntry() {
        QFETCH(bool, converging);
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        LensBench& f = open(p, converging);
        QVERIFY(typeInto(editIn(f, "Edit1"), "45"));
        QVERIFY(click(pictureIn(f, "Image3")));
        QVERIFY(click(labelIn(f, "Label1")));
        // The benches reset the entry differently: the converging one empties it, the diverging
        // one writes 0.
        QTEST(editIn(f, "Edit1")->text(), "entry");
        QCOMPARE(visibleSteps(f), QStringList{"Image3"});
        QVERIFY(isShown(shapeIn(f, "Shape3"))); // the centre marks and the message stay
        QCOMPARE(labelIn(f, "Label18")->caption(), QString("Точки О1 и О2- центры окружностей."));
        // The grey circles went with the overlay.
        const int e = converging ? 27 : 56;
        // The first point of the left circle for R = 45: with LensX = 511 it lies at x = 529 on
        // the converging bench (e = 27) and at 500 on the diverging one (e = 56).
        QVERIFY(clearAt(f, LensX - e + 45, AxisY + 1));
    }

    void secondLensIsDrawnOverTheFirst_data() {
        QTest::addColumn<bool>("converging");
        QTest::newRow("converging") << true;
        QTest::newRow("diverging") << false;
    }
    void secondLensIsDrawnOverTheFirst() {
        QFETCH(bool, converging);
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        LensBench& f = open(p, converging);
        buildLens(f, 90, 0);
        // A pixel of the wide first lens that the small second one does not cover.
        const QPoint firstOnly =
            converging ? QPoint(LensX - 34, AxisY + 1) : QPoint(LensX - 60, AxisY - 85);
        // At R = 90 the converging lens reaches 36 pixels to each side of its middle, so -34 is
        // just inside; at R = 30 it reaches 12. On the diverging bench the point 85 above the axis
        // is beyond the height of the small lens.
        QCOMPARE(background(f, firstOnly.x(), firstOnly.y()), LensBlue);
        buildLens(f, 30, 1);
        QCOMPARE(background(f, firstOnly.x(), firstOnly.y()), LensBlue);
        QCOMPARE(background(f, LensX, AxisY + 1), LensBlue);
        // The label follows the newest lens while the canvas keeps both, so a focal length on
        // screen says nothing about the older drawing.
        QCOMPARE(labelIn(f, "Label7")->caption(), QString("12"));
        QVERIFY(messages().isEmpty());
        // Leaving for the menu and coming back keeps the background lens.
        QVERIFY(click(buttonIn(f, "Button1")));
        // The window is hidden and shown again, not built anew, so its canvas has to survive the
        // trip to the menu.
        f.show();
        settle();
        QCOMPARE(background(f, firstOnly.x(), firstOnly.y()), LensBlue);
    }
};

KIT_TEST_MAIN(BenchConstructionTests)
#include "BenchConstructionTests.moc"
