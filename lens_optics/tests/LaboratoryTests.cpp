// The focal-length laboratory as the pupil works it: the radius check, the lens kept whole
// while lamp and screen move, the lamp's limit, the sharp image, the d check, the series of
// three and the measurements that would divide by zero.
#include "lens_optics/Program.h"
#include "lens_optics/tests/LensControls.h"
#include "lens_optics/windows/Laboratory.h"
#include "lens_optics/windows/LensKindsMenu.h"
#include "runtime/NumberText.h"
#include "ui_kit/SavedFile.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

#include <QScopeGuard>
#include <QTemporaryDir>

using namespace kit::testing;
using namespace lens_optics::testing;
using lens_optics::Program;
using lens_optics::TForm8;

namespace {
// Drives the laboratory window the way a pupil does, by typing, clicking and dragging, and reads
// the outcome from its labels, pictures and messages. The helpers follow the order the window
// expects: build the lens, place the lamp, bring the screen to the image, then enter d and f. Each
// test creates its own program, while the message list is shared and is emptied before every test.
// Expected positions come from F = 50: an image at distance f is sharp with the screen axis near
// 512 + f.
const QColor LensBlue(160, 216, 255);

// Formats as the program does, with a decimal comma, so label texts can be compared with computed
// values.
QString num(double v) {
    return QString::fromStdString(runtime::FloatToStr(v));
}

void openLaboratory(Program& p) {
    p.form8().show();
    settle();
}

// Radius 60, glass (F = 50), thickness 4 mm, lamp and screen shown.
void buildLens(TForm8& lab, const QString& radius = "60") {
    QVERIFY(typeInto(editIn(lab, "Edit1"), radius));
    QVERIFY(click(pictureIn(lab, "Image7")));
    QVERIFY(click(pictureIn(lab, "Image6")));
    comboIn(lab, "ComboBox1")->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test sends it itself.
    emit comboIn(lab, "ComboBox1")->activated(0);
    // The field takes millimetres; the calculation works with 0.004 metres.
    QVERIFY(typeInto(editIn(lab, "Edit7"), "4"));
    QVERIFY(click(pictureIn(lab, "Image12")));
}

// Moves go through the background at window points (the pressed control receives them).
void dragLampBy(TForm8& lab, int dx) {
    QVERIFY(press(pictureIn(lab, "svecha"), QPoint(10, 60)));
    moveTo(pictureIn(lab, "Image1"), QPoint(pictureIn(lab, "svecha")->Left() + 10 + dx,
                                            pictureIn(lab, "svecha")->Top() + 60));
    release(pictureIn(lab, "svecha"), QPoint(10, 60));
    settle();
}

// Works out the distance from where the lamp stands now, so it can be called from any position.
void dragLampTo(TForm8& lab, int left) {
    dragLampBy(lab, left - pictureIn(lab, "svecha")->Left());
}

// Presses the left half (which aligns the halves and the axis) and moves the axis to x.
void dragScreenAxisTo(TForm8& lab, int x) {
    QVERIFY(press(pictureIn(lab, "Image4"), QPoint(20, 100)));
    settle();
    // The positions are read only after the press, because aligning may already have moved the
    // half and the axis. The target is the grabbed point plus the way the axis still has to go, x
    // minus its present place.
    moveTo(pictureIn(lab, "Image1"),
           QPoint(pictureIn(lab, "Image4")->Left() + 20 + x - shapeIn(lab, "Shape1")->Left(),
                  pictureIn(lab, "Image4")->Top() + 100));
    release(pictureIn(lab, "Image4"), QPoint(20, 100));
    settle();
}

// d goes in before f because typing f is what checks d. A wrong d is therefore reported before
// Image2 is pressed.
void measure(TForm8& lab, const QString& d, const QString& f) {
    QVERIFY(typeInto(editIn(lab, "Edit2"), d));
    QVERIFY(typeInto(editIn(lab, "Edit4"), f));
    QVERIFY(click(pictureIn(lab, "Image2")));
}
} // namespace

class LaboratoryTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and again for every data row, so messages from
    // an earlier case cannot satisfy or spoil a later one.
    void init() { clearMessages(); }

    void radiusOutsideItsRangeIsRefused_data() {
        // Both ends of the range are taken from either side: 40 and 150 are accepted, 39 and 151
        // refused.
        QTest::addColumn<QString>("radius");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("39") << "39" << false;
        QTest::newRow("40") << "40" << true;
        QTest::newRow("150") << "150" << true;
        QTest::newRow("151") << "151" << false;
    }
    void radiusOutsideItsRangeIsRefused() {
        QFETCH(QString, radius);
        QFETCH(bool, accepted);
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        openLaboratory(p);
        TForm8& lab = p.form8();
        QVERIFY(typeInto(editIn(lab, "Edit1"), radius));
        QVERIFY(click(pictureIn(lab, "Image7")));
        // Image6 is the next step towards the lens; it appears only once the radius is accepted.
        QCOMPARE(isShown(pictureIn(lab, "Image6")), accepted);
        if (accepted) {
            QVERIFY(messages().isEmpty());
            return;
        }
        QCOMPARE(lastMessage(),
                 QString("Допущена ошибка ввода радиуса кривизны линзы.Его значение должно быть "
                         "в пределах от 40 до 150 мм. Повторите ввод."));
        // The refused text is removed so that the pupil starts with an empty field.
        QCOMPARE(editIn(lab, "Edit1")->text(), QString());
    }

    void lensStaysWholeWhileLampAndScreenMoveAndLampStopsAtD1() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        openLaboratory(p);
        TForm8& lab = p.form8();
        buildLens(lab);
        // The lamp is cut at Left 487, its foot one millimetre before the lens (d = 1).
        dragLampBy(lab, 600);
        QCOMPARE(pictureIn(lab, "svecha")->Left(), 487);
        QCOMPARE(labelIn(lab, "Label9")->text(), QString("1"));
        // At d = 1, 1 · 50 / (1 − 50) = −1.02 gives −1: a virtual image right beside the lens.
        QCOMPARE(labelIn(lab, "Label11")->text(), QString("-1"));
        // The points lie on the lens's middle line near the top, at the axis and near the bottom.
        // The outline ends about 43 pixels from the axis (the root of 60² − 42²), so 340 lies in
        // the pen's own width and would show a tip that was cut short.
        for (int y : {340, 384, 420})
            QCOMPARE(overlayPixel(&lab, 512, y), LensBlue);
        dragLampTo(lab, 288);
        dragScreenAxisTo(lab, 530); // the screen over the lens
        // The second move takes the screen off the lens again; what it covered has to be there in
        // full.
        dragScreenAxisTo(lab, 700);
        for (int y : {340, 384, 420})
            QCOMPARE(overlayPixel(&lab, 512, y), LensBlue);
        QVERIFY(messages().isEmpty());
    }

    void sharpImageOpensTheEntriesAndDIsChecked() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        openLaboratory(p);
        TForm8& lab = p.form8();
        buildLens(lab);
        dragLampTo(lab, 288);
        QCOMPARE(labelIn(lab, "Label9")->text(), QString("200"));
        // 200 · 50 / 150 = 66.7 gives 67, and the image is 137 · 67 / 200 = 45.9, so 46 high.
        QCOMPARE(labelIn(lab, "Label11")->text(), QString("67"));
        QCOMPARE(labelIn(lab, "Label10")->text(), QString("46"));
        // The entries stay closed until the screen is sharp; a known distance alone does not open
        // them.
        QVERIFY(!isShown(editIn(lab, "Edit2")));

        dragScreenAxisTo(lab, 583); // one pixel too far
        QVERIFY(!isShown(editIn(lab, "Edit2")));
        QVERIFY(!isShown(pictureIn(lab, "svechaD")));
        // The last sharp position: the image stands at 579 and two pixels either way are allowed.
        dragScreenAxisTo(lab, 581);
        // The reading is counted from 514, so 581 − 514 = 67.
        QCOMPARE(labelIn(lab, "Label14")->text(), QString("67"));
        for (QWidget* w : std::initializer_list<QWidget*>{
                 labelIn(lab, "Label13"), editIn(lab, "Edit2"), labelIn(lab, "Label15"),
                 editIn(lab, "Edit4"), pictureIn(lab, "svechaD"), pictureIn(lab, "Image8"),
                 pictureIn(lab, "Image10")})
            QVERIFY2(isShown(w), qPrintable(w->objectName()));
        // The calculated f disappears as the entries open, leaving the pupil to take it from the
        // screen.
        QVERIFY(!isShown(labelIn(lab, "Label11")));
        // The image is centred on the screen's axis, not on the exact 579: 581 − 8 = 573.
        QCOMPARE(QRect(pictureIn(lab, "svechaD")->Left(), pictureIn(lab, "svechaD")->Top(),
                       pictureIn(lab, "svechaD")->Width(), pictureIn(lab, "svechaD")->Height()),
                 QRect(573, 384, 16, 46));

        QVERIFY(typeInto(editIn(lab, "Edit2"), "201"));
        // Typing f is enough to have d compared with the lamp's true distance of 200. Image2 is
        // not pressed here.
        QVERIFY(typeInto(editIn(lab, "Edit4"), "67"));
        QCOMPARE(messages(), QStringList{"Допущена ошибка ввода d."});
        QCOMPARE(editIn(lab, "Edit2")->text(), QString());
        // The refused d does not take the button away, so the pupil can correct the entry and go
        // on.
        QVERIFY(isShown(pictureIn(lab, "Image2")));
    }

    void seriesOfThreeGivesTheAveragesAndTheNextStartsAfresh() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        openLaboratory(p);
        TForm8& lab = p.form8();
        buildLens(lab);
        dragLampTo(lab, 288);
        dragScreenAxisTo(lab, 579);
        measure(lab, "200", "67");
        QCOMPARE(labelIn(lab, "Label22")->text(), QString("1"));
        // One measurement shows F in whole millimetres; after the third the same label shows the
        // average in metres.
        QCOMPARE(labelIn(lab, "Label1")->text(), QString("50"));
        QCOMPARE(labelIn(lab, "Label23")->text(), QString("20"));
        QCOMPARE(labelIn(lab, "Label24")->text(), QString("f1=0,067"));
        QVERIFY(isShown(pictureIn(lab, "Image11")));
        measure(lab, "200", "66");
        QCOMPARE(labelIn(lab, "Label1")->text(), QString("50"));
        measure(lab, "200", "68");
        QCOMPARE(labelIn(lab, "Label26")->text(), QString("f3=0,068"));
        // (67 + 66 + 68) / 3 = 67 millimetres.
        QCOMPARE(labelIn(lab, "Label17")->text(), QString("0,067"));
        // The three rounded focal lengths 50, 50 and 51 divided by 3 and by 1000.
        const double Fav = 151.0 / 3000;
        QCOMPARE(labelIn(lab, "Label20")->text(), num(Fav));
        QCOMPARE(labelIn(lab, "Label20")->text(), QString("0,0503333333333333"));
        QCOMPARE(labelIn(lab, "Label19")->text(), num(1 / Fav));
        QCOMPARE(labelIn(lab, "Label1")->text(), num(Fav));
        QCOMPARE(labelIn(lab, "Label2")->text(), QString("Фокусное расстояние линзы в метрах="));
        QCOMPARE(labelIn(lab, "Label32")->text(), num(1 / Fav));
        QCOMPARE(labelIn(lab, "Label37")->text(), QString("—"));
        // The object distance is 0.2 metres and the thickness 0.004. The sum is 0.00008 + 0.004 =
        // 0.00408, and the sign belongs to the label's text.
        QCOMPARE(labelIn(lab, "Label31")->text(),
                 "+" + num(0.2 * (0.004 / 2 * 0.2) + 0.067 * (0.004 / 0.067)));
        for (kit::Label* l :
             {labelIn(lab, "Label32"), labelIn(lab, "Label33"), labelIn(lab, "Label37"),
              labelIn(lab, "Label35"), labelIn(lab, "Label34"), labelIn(lab, "Label38"),
              labelIn(lab, "Label36"), labelIn(lab, "Label29"), labelIn(lab, "Label31"),
              labelIn(lab, "Label39")})
            QVERIFY2(isShown(l), qPrintable(l->objectName()));
        // The power of the single measurement gives way to the band built from the average.
        QVERIFY(!isShown(labelIn(lab, "Label23")));
        // The band's parts do not overlap.
        QVERIFY(labelIn(lab, "Label33")->Left() >=
                labelIn(lab, "Label32")->Left() + labelIn(lab, "Label32")->Width());
        QVERIFY(labelIn(lab, "Label29")->Left() >=
                labelIn(lab, "Label36")->Left() + labelIn(lab, "Label36")->Width());
        // The pointer goes back to the lamp.
        QVERIFY(pictureIn(lab, "svecha")->isEnabled());
        QVERIFY(!pictureIn(lab, "Image4")->isEnabled());

        // The next series starts from zero sums.
        QCOMPARE(lab.RoundNumber(), 0);
        dragLampTo(lab, 188); // d = 300: f = 60
        // 300 · 50 / 250 = 60, so the sharp axis is at 512 + 60 = 572.
        dragScreenAxisTo(lab, 572);
        measure(lab, "300", "60");
        QCOMPARE(labelIn(lab, "Label22")->text(), QString("1"));
        // The two sums use different units: focal lengths in millimetres, image distances in
        // metres.
        QCOMPARE(lab.series().focalLengthSum(), 50.0);
        QCOMPARE(lab.series().imageDistanceSum(), 0.06);
        QVERIFY(!isShown(labelIn(lab, "Label32")));
        // With the first new measurement the caption returns to millimetres along with the value.
        QCOMPARE(labelIn(lab, "Label2")->text(), QString("Фокусное расстояние линзы в мм.="));
    }

    // A short average power ("20") and a long one: the parts of the band stand one blank
    // apart, each ≤ included.
    void errorBandPartsStandOneBlankApart_data() {
        QTest::addColumn<QStringList>("images");
        // Three times 67 gives F = 50 each time and a power of exactly 20.
        QTest::newRow("short power") << QStringList{"67", "67", "67"};
        // The focal lengths 50, 50 and 51 give 3000 / 151, which fills all the digits the program
        // writes. Labels placed at fixed positions would overlap here.
        QTest::newRow("long power") << QStringList{"67", "66", "68"};
    }
    void errorBandPartsStandOneBlankApart() {
        QFETCH(QStringList, images);
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        openLaboratory(p);
        TForm8& lab = p.form8();
        buildLens(lab);
        dragLampTo(lab, 288);
        dragScreenAxisTo(lab, 579);
        for (const QString& f : images)
            measure(lab, "200", f);
        QVERIFY(isShown(labelIn(lab, "Label34")));
        // The blank is measured in the label's own font, so the test does not depend on the fonts
        // installed.
        const int blank = labelIn(lab, "Label34")->fontMetrics().horizontalAdvance(' ');
        const auto right = [](const kit::Label* l) { return l->Left() + l->Width(); };
        // A dash and a "<" are laid over each other to form ≤, so the sign ends where the wider of
        // the two ends.
        const auto signRight = [&](const kit::Label* less, const kit::Label* dash) {
            return std::max(right(less), right(dash));
        };
        QCOMPARE(labelIn(lab, "Label32")->Left(), lens_optics::ErrorBandLeft);
        QCOMPARE(labelIn(lab, "Label33")->Left() - right(labelIn(lab, "Label32")), blank);
        QCOMPARE(labelIn(lab, "Label37")->Left() - right(labelIn(lab, "Label33")), blank);
        // The "<" starts 6 pixels into the dash; the gap before the sign is therefore measured
        // from the dash.
        QCOMPARE(labelIn(lab, "Label35")->Left(), labelIn(lab, "Label37")->Left() + 6);
        QCOMPARE(labelIn(lab, "Label34")->Left() -
                     signRight(labelIn(lab, "Label35"), labelIn(lab, "Label37")),
                 blank);
        QCOMPARE(labelIn(lab, "Label38")->Left() - right(labelIn(lab, "Label34")), blank);
        QCOMPARE(labelIn(lab, "Label36")->Left(), labelIn(lab, "Label38")->Left() + 6);
        // The second sign is built like the first, so what follows it again starts one blank after
        // the wider part.
        QCOMPARE(labelIn(lab, "Label29")->Left() -
                     signRight(labelIn(lab, "Label36"), labelIn(lab, "Label38")),
                 blank);
        QCOMPARE(labelIn(lab, "Label31")->Left() - right(labelIn(lab, "Label29")), blank);
    }

    void ctrlShiftSSavesTheMeasurementsForASpreadsheet() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        openLaboratory(p);
        TForm8& lab = p.form8();
        QTemporaryDir dir;
        QStringList asked;
        // Takes the place of the file dialog, which would otherwise wait for a user. It also
        // records the suggested name, showing whether the program asked at all.
        kit::setSavePathChooser([&](const QString& suggested) {
            asked << suggested;
            return dir.filePath("results.csv");
        });
        // The chooser refers to local variables, so it must be gone before they are. Declared
        // after them, the guard runs first on leaving, even when a check fails midway.
        const auto restore = qScopeGuard([] { kit::setSavePathChooser({}); });
        const auto save = [&] { key(&lab, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); };
        save();
        QCOMPARE(messages(), QStringList{"Таблица результатов пока пуста: сначала вычислите "
                                         "фокусное расстояние."});
        // With nothing measured the program must give its message before asking for a path.
        QVERIFY(asked.isEmpty());

        buildLens(lab);
        dragLampTo(lab, 288);
        dragScreenAxisTo(lab, 579);
        measure(lab, "200", "67");
        measure(lab, "201", "66"); // refused: not a measurement
        // The refused d has left its message; clearing it lets the last check speak for the saving
        // alone.
        clearMessages();
        save(); // the focus is in the f entry
        // Asked once in all: the earlier attempt with an empty table did not count.
        QCOMPARE(asked.size(), 1);
        QVERIFY(QFileInfo(asked[0]).fileName().startsWith("Результаты лабораторной работы "));
        QFile file(dir.filePath("results.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Comparing the whole text shows that the refused measurement left no row. The final ";"
        // closes the power and leaves the error cell empty.
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QString("\uFEFFСерия;Измерение;d, м;f, м;F, м;D, дптр;ΔF\r\n"
                         "1;1;0,2;0,067;0,05;20;\r\n"));
        QVERIFY(messages().isEmpty());
    }

    void measurementsThatCannotBeComputedLeaveTheSeriesAsItWas() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        openLaboratory(p);
        TForm8& lab = p.form8();
        buildLens(lab);
        dragLampTo(lab, 288);
        dragScreenAxisTo(lab, 579);
        measure(lab, "200", "67");
        clearMessages();

        // A negative f: refused, the f entry emptied.
        QVERIFY(typeInto(editIn(lab, "Edit4"), "-200"));
        QVERIFY(click(pictureIn(lab, "Image2")));
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().front().startsWith("Расстояние f не может быть отрицательным"));
        QCOMPARE(editIn(lab, "Edit4")->text(), QString());
        // Both the counter and its label stay at the one good measurement.
        QCOMPARE(lab.RoundNumber(), 1);
        QCOMPARE(labelIn(lab, "Label22")->text(), QString("1"));

        // d typed after f, or corrected: the measurement itself checks it.
        QVERIFY(typeInto(editIn(lab, "Edit4"), "66"));
        QVERIFY(typeInto(editIn(lab, "Edit2"), "201"));
        // Clears whatever the typing may have reported, so the message that follows can only come
        // from pressing Image2.
        clearMessages();
        QVERIFY(click(pictureIn(lab, "Image2")));
        QCOMPARE(messages(), QStringList{"Допущена ошибка ввода d."});
        QCOMPARE(editIn(lab, "Edit2")->text(), QString());
        QCOMPARE(lab.RoundNumber(), 1);
        // The right d is put back, so the next refusals are caused by the thickness alone.
        QVERIFY(typeInto(editIn(lab, "Edit2"), "200"));

        // A negative thickness: refused; its field comes back emptied.
        editIn(lab, "Edit7")->setText("-4");
        clearMessages();
        QVERIFY(click(pictureIn(lab, "Image2")));
        QCOMPARE(messages(), QStringList{"Толщина линзы не может быть отрицательной. Повторите "
                                         "ввод толщины линзы."});
        QCOMPARE(editIn(lab, "Edit7")->text(), QString());
        QCOMPARE(lab.RoundNumber(), 1);

        // An empty thickness: the conversion message; the field comes back for the pupil, clear
        // of the d and f entries.
        clearMessages();
        // The refusal just before emptied the field, so pressing again without typing is the case
        // of an empty thickness.
        QVERIFY(click(pictureIn(lab, "Image2")));
        QCOMPARE(messages(), QStringList{"'' is not a valid floating point value"});
        QCOMPARE(lab.RoundNumber(), 1);
        // The sum still holds the single 50 after four refused attempts.
        QCOMPARE(lab.series().focalLengthSum(), 50.0);
        QVERIFY(isShown(editIn(lab, "Edit7")) && isShown(labelIn(lab, "Label30")));
        // The returning field and its label share the window with the entries, so each is checked
        // against all four of their parts.
        for (QWidget* entry : {static_cast<QWidget*>(labelIn(lab, "Label30")),
                               static_cast<QWidget*>(editIn(lab, "Edit7"))})
            for (QWidget* other :
                 std::initializer_list<QWidget*>{labelIn(lab, "Label13"), editIn(lab, "Edit2"),
                                                 labelIn(lab, "Label15"), editIn(lab, "Edit4")})
                QVERIFY2(!entry->geometry().intersects(other->geometry()),
                         qPrintable(entry->objectName() + " over " + other->objectName()));

        // Corrected, the measurement goes in.
        QVERIFY(typeInto(editIn(lab, "Edit7"), "4"));
        QVERIFY(click(pictureIn(lab, "Image2")));
        QCOMPARE(lab.RoundNumber(), 2);
    }

    void lampAndScreenStayOnTheBench() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        openLaboratory(p);
        TForm8& lab = p.form8();
        buildLens(lab);
        // From 104 a pull of 400 to the left aims at −296 and is held at 0, where d = 512 − 24 =
        // 488.
        dragLampBy(lab, -400);
        QCOMPARE(pictureIn(lab, "svecha")->Left(), 0);
        QCOMPARE(labelIn(lab, "Label9")->text(), QString("488"));
        // A lamp that had slid out of the window could not be pressed any more. The lamp is tried
        // before the screen because moving the screen can lock it.
        dragLampBy(lab, 100); // it can be grabbed again
        QCOMPARE(pictureIn(lab, "svecha")->Left(), 100);
        dragScreenAxisTo(lab, 1500);
        // The screen is 289 pixels wide in a window of 1017, so its left edge stops at 728.
        QCOMPARE(pictureIn(lab, "Image4")->Left(), 728); // the right half ends at the window's edge
        QVERIFY(lab.rect().contains(pictureIn(lab, "Image9")->geometry()));
        QCOMPARE(shapeIn(lab, "Shape1")->Left(), 856);
        // The screen must also come back from its limit, to exactly the position asked for.
        dragScreenAxisTo(lab, 600);
        QCOMPARE(shapeIn(lab, "Shape1")->Left(), 600);
        QVERIFY(messages().isEmpty());
    }

    void lampIsFreeWhileNoSharpImageCanExist() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        openLaboratory(p);
        TForm8& lab = p.form8();
        buildLens(lab);
        // Moving the screen locks the lamp only when the screen could find a sharp image. In the
        // focus there is none, so a locked lamp would leave the pupil stuck.
        dragLampTo(lab, 438); // d = F
        dragScreenAxisTo(lab, 600);
        QVERIFY(pictureIn(lab, "svecha")->isEnabled());
        dragLampTo(lab, 458); // d = 30, inside the focus
        QCOMPARE(labelIn(lab, "Label9")->text(), QString("30"));
        // At d = 30 the image is virtual, so the screen again has nothing to find and the lamp
        // stays free.
        dragScreenAxisTo(lab, 650);
        QVERIFY(pictureIn(lab, "svecha")->isEnabled());
        dragLampTo(lab, 288); // d = 200: the screen can find the image at 579
        // 700 is not sharp, but 579 could be reached. That possibility alone locks the lamp.
        dragScreenAxisTo(lab, 700);
        QVERIFY(!pictureIn(lab, "svecha")->isEnabled()); // now it waits for the series
        QVERIFY(messages().isEmpty());
    }

    void reenteringShowsTheBenchAsItIsAndStartsAFreshSeries() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        p.form2().show();
        settle();
        // Enters through the menu as the pupil does, so that leaving and coming back run the same
        // way both times.
        QVERIFY(click(pictureIn(p.form2(), "Image4")));
        settle();
        TForm8& lab = p.form8();
        buildLens(lab);
        dragLampTo(lab, 288);
        dragScreenAxisTo(lab, 579);
        measure(lab, "200", "67");
        // Leaves the laboratory in the middle of a series, with the lamp locked, which is the
        // state that must not survive the return.
        QVERIFY(!pictureIn(lab, "svecha")->isEnabled());
        QVERIFY(click(buttonIn(lab, "Button1")));
        settle();
        QVERIFY(click(pictureIn(p.form2(), "Image4")));
        settle();

        QVERIFY(pictureIn(lab, "svecha")->isEnabled());
        // The lamp is back at its starting place, d = 512 − (104 + 24) = 384.
        QCOMPARE(pictureIn(lab, "svecha")->Left(), 104);
        QCOMPARE(lab.RoundNumber(), 0);
        QCOMPARE(labelIn(lab, "Label22")->text(), QString("0"));
        // The table belongs to the lamp at d = 384: f = round(57.49), H = round(20.3).
        QCOMPARE(labelIn(lab, "Label9")->text(), QString("384"));
        QCOMPARE(labelIn(lab, "Label11")->text(), QString("57"));
        QCOMPARE(labelIn(lab, "Label10")->text(), QString("20"));
        QVERIFY(!isShown(pictureIn(lab, "svechaD")) && !isShown(pictureIn(lab, "Image2")) &&
                !isShown(labelIn(lab, "Label23")));
        // The lens is not built again after returning, so it has to be drawn from what the window
        // still knows.
        for (int y : {340, 384, 420})
            QCOMPARE(overlayPixel(&lab, 512, y), LensBlue);

        dragLampTo(lab, 288);
        dragScreenAxisTo(lab, 579);
        measure(lab, "200", "67");
        QCOMPARE(labelIn(lab, "Label22")->text(), QString("1"));
        // Just the new 50: the measurement made before leaving is not counted in.
        QCOMPARE(lab.series().focalLengthSum(), 50.0);
        QVERIFY(messages().isEmpty());
    }

    void reenteringAfterASeriesShowsNoValueOfTheOldOnes() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        p.form2().show();
        settle();
        QVERIFY(click(pictureIn(p.form2(), "Image4")));
        TForm8& lab = p.form8();
        buildLens(lab);
        // A whole series, then one measurement of the next.
        dragLampTo(lab, 288);
        dragScreenAxisTo(lab, 579);
        // The three values complete a series, so averages and the band are on show before the next
        // one begins.
        for (const char* f : {"67", "66", "68"})
            measure(lab, "200", f);
        // The lamp goes first because the screen is locked after a full series.
        dragLampTo(lab, 188);
        dragScreenAxisTo(lab, 572);
        measure(lab, "300", "60");
        QVERIFY(click(buttonIn(lab, "Button1")));
        QVERIFY(click(pictureIn(p.form2(), "Image4")));

        QCOMPARE(labelIn(lab, "Label22")->text(), QString("0"));
        // These are the captions, averages and pictures that the finished series and the one begun
        // after it could have left visible.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 pictureIn(lab, "Image11"), labelIn(lab, "Label17"), labelIn(lab, "Label18"),
                 labelIn(lab, "Label19"), labelIn(lab, "Label20"), labelIn(lab, "Label24"),
                 labelIn(lab, "Label25"), labelIn(lab, "Label26"), labelIn(lab, "Label32"),
                 labelIn(lab, "Label39"), pictureIn(lab, "Image8"), pictureIn(lab, "Image10")})
            QVERIFY2(!isShown(w), qPrintable(w->objectName()));
        // The first measurement of the new series stands alone in the table.
        dragLampTo(lab, 288);
        dragScreenAxisTo(lab, 579);
        measure(lab, "200", "67");
        QCOMPARE(labelIn(lab, "Label24")->text(), QString("f1=0,067"));
        // Here the text matters and not the visibility: the table is in use again after one
        // measurement, and old values kept in its labels could return with it.
        for (kit::Label* l :
             {labelIn(lab, "Label25"), labelIn(lab, "Label26"), labelIn(lab, "Label17"),
              labelIn(lab, "Label20"), labelIn(lab, "Label19")})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        QVERIFY(messages().isEmpty());
    }

    void lampInTheFocusOrInsideItNeverFails() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        openLaboratory(p);
        TForm8& lab = p.form8();
        buildLens(lab);
        dragLampTo(lab, 438); // d = F = 50
        QCOMPARE(labelIn(lab, "Label11")->text(), QString("∞"));
        QCOMPARE(labelIn(lab, "Label10")->text(), QString("∞"));
        // An image at infinity has no place, so no pale picture may be shown.
        QVERIFY(!isShown(pictureIn(lab, "svechaM")));
        dragLampTo(lab, 468); // d = 20: the pale upright image behind the lamp
        QCOMPARE(labelIn(lab, "Label11")->text(), QString("-33"));
        QVERIFY(isShown(pictureIn(lab, "svechaM")));
        // The top edge is 384 − 226 = 158, so the image stands on the axis.
        QCOMPARE(QRect(pictureIn(lab, "svechaM")->Left(), pictureIn(lab, "svechaM")->Top(),
                       pictureIn(lab, "svechaM")->Width(), pictureIn(lab, "svechaM")->Height()),
                 QRect(439, 158, 81, 226));
        dragScreenAxisTo(lab, 600);
        // At d = 20 no screen position opens the entries, since a virtual image cannot be caught
        // on a screen.
        QVERIFY(!isShown(editIn(lab, "Edit2")));
        QVERIFY(messages().isEmpty());
    }

    void virtualImageIsShownClippedOrNamedBeyondTheBench() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        openLaboratory(p);
        TForm8& lab = p.form8();
        buildLens(lab);
        // d = 40: f = −200, H = −685; the lower part of the pale bulb, up to the bench's top.
        dragLampTo(lab, 448);
        QCOMPARE(labelIn(lab, "Label11")->text(), QString("-200"));
        QVERIFY(isShown(pictureIn(lab, "svechaM")));
        // The whole image would start 301 pixels above the window. The picture takes only the part
        // from the top edge down to the axis, 384 rows.
        QCOMPARE(QRect(pictureIn(lab, "svechaM")->Left(), pictureIn(lab, "svechaM")->Top(),
                       pictureIn(lab, "svechaM")->Width(), pictureIn(lab, "svechaM")->Height()),
                 QRect(190, 0, 245, 384));
        // The note is kept for an image of which nothing can be seen.
        QVERIFY(!isShown(labelIn(lab, "Label40")));
        // d = 49: f = −2450, the image lies wholly left of the bench: a note says so.
        dragLampTo(lab, 439);
        // One pixel before the focus the image is 2450 wide around 512 − 2450 = −1938, so even its
        // right edge is far outside.
        QVERIFY(!isShown(pictureIn(lab, "svechaM")));
        QVERIFY(isShown(labelIn(lab, "Label40")));
        QCOMPARE(labelIn(lab, "Label40")->text(), QString(lens_optics::BeyondBenchText));
        // The next press of the lamp takes the note away.
        dragLampTo(lab, 468);
        QVERIFY(!isShown(labelIn(lab, "Label40")) && isShown(pictureIn(lab, "svechaM")));
        QVERIFY(messages().isEmpty());
    }
};

KIT_TEST_MAIN(LaboratoryTests)
#include "LaboratoryTests.moc"
