// The focal-length laboratory as the pupil works it: the radius check, the lens kept whole
// while lamp and screen move, the lamp's limit, the sharp image, the d check, the series of
// three and the measurements that would divide by zero.
#include "lens_optics/Program.h"
#include "lens_optics/windows/Laboratory.h"
#include "lens_optics/windows/LensKindsMenu.h"
#include "runtime/NumberText.h"
#include "ui_kit/SavedFile.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

#include <QScopeGuard>
#include <QTemporaryDir>

using namespace kit::testing;
using lens_optics::Program;
using lens_optics::TForm8;

namespace {
const QColor LensBlue(160, 216, 255);

QString num(double v) {
    return QString::fromStdString(runtime::FloatToStr(v));
}

void openLaboratory(Program& p) {
    p.form8().show();
    settle();
}

// Radius 60, glass (F = 50), thickness 4 mm, lamp and screen shown.
void buildLens(TForm8& lab, const QString& radius = "60") {
    QVERIFY(typeInto(lab.Edit1, radius));
    QVERIFY(click(lab.Image7));
    QVERIFY(click(lab.Image6));
    lab.ComboBox1->setCurrentIndex(0);
    emit lab.ComboBox1->activated(0);
    QVERIFY(typeInto(lab.Edit7, "4"));
    QVERIFY(click(lab.Image12));
}

// Moves go through the background at window points (the pressed control receives them).
void dragLampBy(TForm8& lab, int dx) {
    QVERIFY(press(lab.svecha, QPoint(10, 60)));
    moveTo(lab.Image1, QPoint(lab.svecha->Left() + 10 + dx, lab.svecha->Top() + 60));
    release(lab.svecha, QPoint(10, 60));
    settle();
}

void dragLampTo(TForm8& lab, int left) {
    dragLampBy(lab, left - lab.svecha->Left());
}

// Presses the left half (which aligns the halves and the axis) and moves the axis to x.
void dragScreenAxisTo(TForm8& lab, int x) {
    QVERIFY(press(lab.Image4, QPoint(20, 100)));
    settle();
    moveTo(lab.Image1,
           QPoint(lab.Image4->Left() + 20 + x - lab.Shape1->Left(), lab.Image4->Top() + 100));
    release(lab.Image4, QPoint(20, 100));
    settle();
}

void measure(TForm8& lab, const QString& d, const QString& f) {
    QVERIFY(typeInto(lab.Edit2, d));
    QVERIFY(typeInto(lab.Edit4, f));
    QVERIFY(click(lab.Image2));
}
} // namespace

class LaboratoryTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    void radiusOutsideItsRangeIsRefused_data() {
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
        QVERIFY(typeInto(lab.Edit1, radius));
        QVERIFY(click(lab.Image7));
        QCOMPARE(isShown(lab.Image6), accepted);
        if (accepted) {
            QVERIFY(messages().isEmpty());
            return;
        }
        QCOMPARE(lastMessage(),
                 QString("Допущена ошибка ввода радиуса кривизны линзы.Его значение должно быть "
                         "в пределах от 40 до 150 мм. Повторите ввод."));
        QCOMPARE(lab.Edit1->text(), QString());
    }

    void lensStaysWholeWhileLampAndScreenMoveAndLampStopsAtD1() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        openLaboratory(p);
        TForm8& lab = p.form8();
        buildLens(lab);
        // The lamp is cut at Left 487, its foot one millimetre before the lens (d = 1).
        dragLampBy(lab, 600);
        QCOMPARE(lab.svecha->Left(), 487);
        QCOMPARE(lab.Label9->text(), QString("1"));
        QCOMPARE(lab.Label11->text(), QString("-1"));
        for (int y : {340, 384, 420})
            QCOMPARE(overlayPixel(&lab, 512, y), LensBlue);
        dragLampTo(lab, 288);
        dragScreenAxisTo(lab, 530); // the screen over the lens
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
        QCOMPARE(lab.Label9->text(), QString("200"));
        QCOMPARE(lab.Label11->text(), QString("67"));
        QCOMPARE(lab.Label10->text(), QString("46"));
        QVERIFY(!isShown(lab.Edit2));

        dragScreenAxisTo(lab, 583); // one pixel too far
        QVERIFY(!isShown(lab.Edit2));
        QVERIFY(!isShown(lab.svechaD));
        dragScreenAxisTo(lab, 581);
        QCOMPARE(lab.Label14->text(), QString("67"));
        for (QWidget* w :
             std::initializer_list<QWidget*>{lab.Label13, lab.Edit2, lab.Label15, lab.Edit4,
                                             lab.svechaD, lab.Image8, lab.Image10})
            QVERIFY2(isShown(w), qPrintable(w->objectName()));
        QVERIFY(!isShown(lab.Label11));
        QCOMPARE(QRect(lab.svechaD->Left(), lab.svechaD->Top(), lab.svechaD->Width(),
                       lab.svechaD->Height()),
                 QRect(573, 384, 16, 46));

        QVERIFY(typeInto(lab.Edit2, "201"));
        QVERIFY(typeInto(lab.Edit4, "67"));
        QCOMPARE(messages(), QStringList{"Допущена ошибка ввода d."});
        QCOMPARE(lab.Edit2->text(), QString());
        QVERIFY(isShown(lab.Image2));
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
        QCOMPARE(lab.Label22->text(), QString("1"));
        QCOMPARE(lab.Label1->text(), QString("50"));
        QCOMPARE(lab.Label23->text(), QString("20"));
        QCOMPARE(lab.Label24->text(), QString("f1=0,067"));
        QVERIFY(isShown(lab.Image11));
        measure(lab, "200", "66");
        QCOMPARE(lab.Label1->text(), QString("50"));
        measure(lab, "200", "68");
        QCOMPARE(lab.Label26->text(), QString("f3=0,068"));
        QCOMPARE(lab.Label17->text(), QString("0,067"));
        const double Fav = 151.0 / 3000;
        QCOMPARE(lab.Label20->text(), num(Fav));
        QCOMPARE(lab.Label20->text(), QString("0,0503333333333333"));
        QCOMPARE(lab.Label19->text(), num(1 / Fav));
        QCOMPARE(lab.Label1->text(), num(Fav));
        QCOMPARE(lab.Label2->text(), QString("Фокусное расстояние линзы в метрах="));
        QCOMPARE(lab.Label32->text(), num(1 / Fav));
        QCOMPARE(lab.Label37->text(), QString("—"));
        QCOMPARE(lab.Label31->text(), "+" + num(0.2 * (0.004 / 2 * 0.2) + 0.067 * (0.004 / 0.067)));
        for (kit::Label* l : {lab.Label32, lab.Label33, lab.Label37, lab.Label35, lab.Label34,
                              lab.Label38, lab.Label36, lab.Label29, lab.Label31, lab.Label39})
            QVERIFY2(isShown(l), qPrintable(l->objectName()));
        QVERIFY(!isShown(lab.Label23));
        // The band's parts do not overlap.
        QVERIFY(lab.Label33->Left() >= lab.Label32->Left() + lab.Label32->Width());
        QVERIFY(lab.Label29->Left() >= lab.Label36->Left() + lab.Label36->Width());
        // The pointer goes back to the lamp.
        QVERIFY(lab.svecha->isEnabled());
        QVERIFY(!lab.Image4->isEnabled());

        // The next series starts from zero sums.
        QCOMPARE(lab.RoundNumber(), 0);
        dragLampTo(lab, 188); // d = 300: f = 60
        dragScreenAxisTo(lab, 572);
        measure(lab, "300", "60");
        QCOMPARE(lab.Label22->text(), QString("1"));
        QCOMPARE(lab.series().focalLengthSum(), 50.0);
        QCOMPARE(lab.series().imageDistanceSum(), 0.06);
        QVERIFY(!isShown(lab.Label32));
        QCOMPARE(lab.Label2->text(), QString("Фокусное расстояние линзы в мм.="));
    }

    // A short average power ("20") and a long one: the parts of the band stand one blank
    // apart, each ≤ included.
    void errorBandPartsStandOneBlankApart_data() {
        QTest::addColumn<QStringList>("images");
        QTest::newRow("short power") << QStringList{"67", "67", "67"};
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
        QVERIFY(isShown(lab.Label34));
        const int blank = lab.Label34->fontMetrics().horizontalAdvance(' ');
        const auto right = [](const kit::Label* l) { return l->Left() + l->Width(); };
        const auto signRight = [&](const kit::Label* less, const kit::Label* dash) {
            return std::max(right(less), right(dash));
        };
        QCOMPARE(lab.Label32->Left(), lens_optics::ErrorBandLeft);
        QCOMPARE(lab.Label33->Left() - right(lab.Label32), blank);
        QCOMPARE(lab.Label37->Left() - right(lab.Label33), blank);
        QCOMPARE(lab.Label35->Left(), lab.Label37->Left() + 6);
        QCOMPARE(lab.Label34->Left() - signRight(lab.Label35, lab.Label37), blank);
        QCOMPARE(lab.Label38->Left() - right(lab.Label34), blank);
        QCOMPARE(lab.Label36->Left(), lab.Label38->Left() + 6);
        QCOMPARE(lab.Label29->Left() - signRight(lab.Label36, lab.Label38), blank);
        QCOMPARE(lab.Label31->Left() - right(lab.Label29), blank);
    }

    void ctrlShiftSSavesTheMeasurementsForASpreadsheet() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        openLaboratory(p);
        TForm8& lab = p.form8();
        QTemporaryDir dir;
        QStringList asked;
        kit::setSavePathChooser([&](const QString& suggested) {
            asked << suggested;
            return dir.filePath("results.csv");
        });
        const auto restore = qScopeGuard([] { kit::setSavePathChooser({}); });
        const auto save = [&] { key(&lab, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); };
        save();
        QCOMPARE(messages(), QStringList{"Таблица результатов пока пуста: сначала вычислите "
                                         "фокусное расстояние."});
        QVERIFY(asked.isEmpty());

        buildLens(lab);
        dragLampTo(lab, 288);
        dragScreenAxisTo(lab, 579);
        measure(lab, "200", "67");
        measure(lab, "201", "66"); // refused: not a measurement
        clearMessages();
        save(); // the focus is in the f entry
        QCOMPARE(asked.size(), 1);
        QVERIFY(QFileInfo(asked[0]).fileName().startsWith("Результаты лабораторной работы "));
        QFile file(dir.filePath("results.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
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
        QVERIFY(typeInto(lab.Edit4, "-200"));
        QVERIFY(click(lab.Image2));
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().front().startsWith("Расстояние f не может быть отрицательным"));
        QCOMPARE(lab.Edit4->text(), QString());
        QCOMPARE(lab.RoundNumber(), 1);
        QCOMPARE(lab.Label22->text(), QString("1"));

        // d typed after f, or corrected: the measurement itself checks it.
        QVERIFY(typeInto(lab.Edit4, "66"));
        QVERIFY(typeInto(lab.Edit2, "201"));
        clearMessages();
        QVERIFY(click(lab.Image2));
        QCOMPARE(messages(), QStringList{"Допущена ошибка ввода d."});
        QCOMPARE(lab.Edit2->text(), QString());
        QCOMPARE(lab.RoundNumber(), 1);
        QVERIFY(typeInto(lab.Edit2, "200"));

        // A negative thickness: refused; its field comes back emptied.
        lab.Edit7->setText("-4");
        clearMessages();
        QVERIFY(click(lab.Image2));
        QCOMPARE(messages(), QStringList{"Толщина линзы не может быть отрицательной. Повторите "
                                         "ввод толщины линзы."});
        QCOMPARE(lab.Edit7->text(), QString());
        QCOMPARE(lab.RoundNumber(), 1);

        // An empty thickness: the conversion message; the field comes back for the pupil, clear
        // of the d and f entries.
        clearMessages();
        QVERIFY(click(lab.Image2));
        QCOMPARE(messages(), QStringList{"'' is not a valid floating point value"});
        QCOMPARE(lab.RoundNumber(), 1);
        QCOMPARE(lab.series().focalLengthSum(), 50.0);
        QVERIFY(isShown(lab.Edit7) && isShown(lab.Label30));
        for (QWidget* entry :
             {static_cast<QWidget*>(lab.Label30), static_cast<QWidget*>(lab.Edit7)})
            for (QWidget* other :
                 std::initializer_list<QWidget*>{lab.Label13, lab.Edit2, lab.Label15, lab.Edit4})
                QVERIFY2(!entry->geometry().intersects(other->geometry()),
                         qPrintable(entry->objectName() + " over " + other->objectName()));

        // Corrected, the measurement goes in.
        QVERIFY(typeInto(lab.Edit7, "4"));
        QVERIFY(click(lab.Image2));
        QCOMPARE(lab.RoundNumber(), 2);
    }

    void lampAndScreenStayOnTheBench() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        openLaboratory(p);
        TForm8& lab = p.form8();
        buildLens(lab);
        dragLampBy(lab, -400);
        QCOMPARE(lab.svecha->Left(), 0);
        QCOMPARE(lab.Label9->text(), QString("488"));
        dragLampBy(lab, 100); // it can be grabbed again
        QCOMPARE(lab.svecha->Left(), 100);
        dragScreenAxisTo(lab, 1500);
        QCOMPARE(lab.Image4->Left(), 728); // the right half ends at the window's edge
        QVERIFY(lab.rect().contains(lab.Image9->geometry()));
        QCOMPARE(lab.Shape1->Left(), 856);
        dragScreenAxisTo(lab, 600);
        QCOMPARE(lab.Shape1->Left(), 600);
        QVERIFY(messages().isEmpty());
    }

    void lampIsFreeWhileNoSharpImageCanExist() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        openLaboratory(p);
        TForm8& lab = p.form8();
        buildLens(lab);
        dragLampTo(lab, 438); // d = F
        dragScreenAxisTo(lab, 600);
        QVERIFY(lab.svecha->isEnabled());
        dragLampTo(lab, 458); // d = 30, inside the focus
        QCOMPARE(lab.Label9->text(), QString("30"));
        dragScreenAxisTo(lab, 650);
        QVERIFY(lab.svecha->isEnabled());
        dragLampTo(lab, 288); // d = 200: the screen can find the image at 579
        dragScreenAxisTo(lab, 700);
        QVERIFY(!lab.svecha->isEnabled()); // now it waits for the series
        QVERIFY(messages().isEmpty());
    }

    void reenteringShowsTheBenchAsItIsAndStartsAFreshSeries() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        p.form2().show();
        settle();
        QVERIFY(click(p.form2().Image4));
        settle();
        TForm8& lab = p.form8();
        buildLens(lab);
        dragLampTo(lab, 288);
        dragScreenAxisTo(lab, 579);
        measure(lab, "200", "67");
        QVERIFY(!lab.svecha->isEnabled());
        QVERIFY(click(lab.Button1));
        settle();
        QVERIFY(click(p.form2().Image4));
        settle();

        QVERIFY(lab.svecha->isEnabled());
        QCOMPARE(lab.svecha->Left(), 104);
        QCOMPARE(lab.RoundNumber(), 0);
        QCOMPARE(lab.Label22->text(), QString("0"));
        // The table belongs to the lamp at d = 384: f = round(57.49), H = round(20.3).
        QCOMPARE(lab.Label9->text(), QString("384"));
        QCOMPARE(lab.Label11->text(), QString("57"));
        QCOMPARE(lab.Label10->text(), QString("20"));
        QVERIFY(!isShown(lab.svechaD) && !isShown(lab.Image2) && !isShown(lab.Label23));
        for (int y : {340, 384, 420})
            QCOMPARE(overlayPixel(&lab, 512, y), LensBlue);

        dragLampTo(lab, 288);
        dragScreenAxisTo(lab, 579);
        measure(lab, "200", "67");
        QCOMPARE(lab.Label22->text(), QString("1"));
        QCOMPARE(lab.series().focalLengthSum(), 50.0);
        QVERIFY(messages().isEmpty());
    }

    void reenteringAfterASeriesShowsNoValueOfTheOldOnes() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        p.form2().show();
        settle();
        QVERIFY(click(p.form2().Image4));
        TForm8& lab = p.form8();
        buildLens(lab);
        // A whole series, then one measurement of the next.
        dragLampTo(lab, 288);
        dragScreenAxisTo(lab, 579);
        for (const char* f : {"67", "66", "68"})
            measure(lab, "200", f);
        dragLampTo(lab, 188);
        dragScreenAxisTo(lab, 572);
        measure(lab, "300", "60");
        QVERIFY(click(lab.Button1));
        QVERIFY(click(p.form2().Image4));

        QCOMPARE(lab.Label22->text(), QString("0"));
        for (QWidget* w : std::initializer_list<QWidget*>{
                 lab.Image11, lab.Label17, lab.Label18, lab.Label19, lab.Label20, lab.Label24,
                 lab.Label25, lab.Label26, lab.Label32, lab.Label39, lab.Image8, lab.Image10})
            QVERIFY2(!isShown(w), qPrintable(w->objectName()));
        // The first measurement of the new series stands alone in the table.
        dragLampTo(lab, 288);
        dragScreenAxisTo(lab, 579);
        measure(lab, "200", "67");
        QCOMPARE(lab.Label24->text(), QString("f1=0,067"));
        for (kit::Label* l : {lab.Label25, lab.Label26, lab.Label17, lab.Label20, lab.Label19})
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
        QCOMPARE(lab.Label11->text(), QString("∞"));
        QCOMPARE(lab.Label10->text(), QString("∞"));
        QVERIFY(!isShown(lab.svechaM));
        dragLampTo(lab, 468); // d = 20: the pale upright image behind the lamp
        QCOMPARE(lab.Label11->text(), QString("-33"));
        QVERIFY(isShown(lab.svechaM));
        QCOMPARE(QRect(lab.svechaM->Left(), lab.svechaM->Top(), lab.svechaM->Width(),
                       lab.svechaM->Height()),
                 QRect(439, 158, 81, 226));
        dragScreenAxisTo(lab, 600);
        QVERIFY(!isShown(lab.Edit2));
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
        QCOMPARE(lab.Label11->text(), QString("-200"));
        QVERIFY(isShown(lab.svechaM));
        QCOMPARE(QRect(lab.svechaM->Left(), lab.svechaM->Top(), lab.svechaM->Width(),
                       lab.svechaM->Height()),
                 QRect(190, 0, 245, 384));
        QVERIFY(!isShown(lab.Label40));
        // d = 49: f = −2450, the image lies wholly left of the bench: a note says so.
        dragLampTo(lab, 439);
        QVERIFY(!isShown(lab.svechaM));
        QVERIFY(isShown(lab.Label40));
        QCOMPARE(lab.Label40->text(), QString(lens_optics::BeyondBenchText));
        // The next press of the lamp takes the note away.
        dragLampTo(lab, 468);
        QVERIFY(!isShown(lab.Label40) && isShown(lab.svechaM));
        QVERIFY(messages().isEmpty());
    }
};

KIT_TEST_MAIN(LaboratoryTests)
#include "LaboratoryTests.moc"
