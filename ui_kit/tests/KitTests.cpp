#include "runtime/Exception.h"
#include "ui_kit/Accessibility.h"
#include "ui_kit/testing/KitTest.h"

#include <QSignalSpy>

using namespace kit;
using namespace kit::testing;

namespace {
const QColor Red(255, 0, 0);

// A small window: a background picture, a hidden shape over part of it, an edit, a list.
struct Fixture {
    Form form{"TestForm", QSize(300, 200)};
    Picture* back = new Picture(&form, "Back", 0, 0, 300, 200);
    Shape* box = new Shape(&form, "Box", 100, 50, 40, 40);
    Edit* edit = new Edit(&form, "Edit1", 10, 170, 80, 22, "0");
    ListBox* list = new ListBox(&form, "List1", 200, 100, 90, 90);
    Fixture() {
        back->setImage([] {
            QImage i(300, 200, QImage::Format_ARGB32_Premultiplied);
            i.fill(Qt::white);
            return i;
        }());
        box->Hide();
        form.show();
        settle();
    }
    void strokeAcross() {
        // A horizontal red line at y = 70 that crosses the shape's rectangle.
        Canvas& c = form.canvas();
        c.setPenColor(Red);
        c.setPenWidth(3);
        c.moveTo(20, 70);
        c.lineTo(280, 70);
    }
};
} // namespace

class KitTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    // A caption is spoken as one line, and a word broken at a line's end by "- " whole.
    void captionsAreSpokenAsOneLine_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("broken word") << "Коорди- наты точек"
                                     << "Координаты точек";
        QTest::newRow("two breaks") << "пере- се- чения"
                                    << "пересечения";
        QTest::newRow("lines") << "Корни\n   уравнения:"
                               << "Корни уравнения:";
        QTest::newRow("a minus") << "x - 1"
                                 << "x - 1";
        QTest::newRow("before a capital") << "Вход- Y1"
                                          << "Вход- Y1";
        QTest::newRow("after a bracket") << "f(x)- y"
                                         << "f(x)- y";
        QTest::newRow("at the start") << "- а"
                                      << "- а";
    }
    void captionsAreSpokenAsOneLine() {
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        QCOMPARE(kit::spokenLine(caption), spoken);
    }

    void disabledButtonLooksDisabledWhateverItsFontColour() {
        Form form("Buttons", QSize(200, 100));
        auto* b = new PushButton(&form, "Button1", 10, 10, 80, 30, "8");
        b->setFontColor(Red);
        QCOMPARE(b->palette().color(QPalette::Active, QPalette::ButtonText), Red);
        b->SetEnabled(false);
        QVERIFY(b->palette().color(QPalette::Disabled, QPalette::ButtonText) != Red);
    }

    void overlayStaysThroughPauseAndGoesWhereAControlIsShown() {
        Fixture f;
        f.strokeAcross();
        pause(10);
        QCOMPARE(overlayPixel(&f.form, 50, 70), Red);
        QCOMPARE(overlayPixel(&f.form, 120, 70), Red);
        f.box->Show();
        // Inside the same handler the stroke is still there: the clear is queued.
        QCOMPARE(overlayPixel(&f.form, 120, 70), Red);
        settle();
        QCOMPARE(overlayPixel(&f.form, 120, 70).alpha(), 0);
        QCOMPARE(overlayPixel(&f.form, 50, 70), Red);
        QCOMPARE(windowPixel(&f.form, 50, 70), Red);
    }

    void forceRepaintAndMovesClearTheOverlay() {
        Fixture f;
        f.strokeAcross();
        settle();
        QCOMPARE(windowPixel(&f.form, 250, 70), Red);
        f.form.forceRepaint();
        settle();
        QCOMPARE(overlayPixel(&f.form, 250, 70).alpha(), 0);
        QCOMPARE(overlayPixel(&f.form, 50, 70).alpha(), 0);
        QCOMPARE(windowPixel(&f.form, 250, 70), QColor(Qt::white));
        // Moving a shown control clears both its old and its new place.
        f.box->Show();
        settle();
        f.strokeAcross();
        settle();
        f.box->SetLeft(180);
        settle();
        QCOMPARE(overlayPixel(&f.form, 120, 70).alpha(), 0);
        QCOMPARE(overlayPixel(&f.form, 200, 70).alpha(), 0);
        QCOMPARE(overlayPixel(&f.form, 50, 70), Red);
    }

    void pictureBitmapPersistsAndClearsTheOverlayAfterTheHandler() {
        Fixture f;
        f.strokeAcross();
        Canvas& c = f.back->canvas();
        c.setPenColor(QColor(0, 0, 255));
        c.setPenWidth(1);
        c.moveTo(10, 20);
        c.lineTo(200, 20);
        QCOMPARE(overlayPixel(&f.form, 50, 70), Red);
        settle();
        QCOMPARE(overlayPixel(&f.form, 50, 70).alpha(), 0);
        QCOMPARE(windowPixel(&f.form, 100, 20), QColor(0, 0, 255));
        f.form.hide();
        f.form.show();
        settle();
        QCOMPARE(windowPixel(&f.form, 100, 20), QColor(0, 0, 255));
    }

    void transparencyFlagClearsOnlyOnChange() {
        Fixture f;
        f.strokeAcross();
        f.back->setTransparent(false); // already opaque: nothing happens
        settle();
        QCOMPARE(overlayPixel(&f.form, 50, 70), Red);
        f.back->setTransparent(true);
        settle();
        QCOMPARE(overlayPixel(&f.form, 50, 70).alpha(), 0);
    }

    void wideZeroLengthLineIsADot_data() {
        QTest::addColumn<int>("width");
        for (int w : {2, 4, 7, 8})
            QTest::addRow("width %d", w) << w;
    }
    void wideZeroLengthLineIsADot() {
        QFETCH(int, width);
        Fixture f;
        Canvas& c = f.form.canvas();
        c.setPenColor(Red);
        c.setPenWidth(width);
        c.moveTo(150, 150);
        c.lineTo(150, 150);
        // The painted pixels: their bounding box, and the dot read across and down.
        QRect box;
        QString across, down;
        for (int y = 140; y <= 160; ++y)
            for (int x = 140; x <= 160; ++x) {
                const bool red = overlayPixel(&f.form, x, y) == Red;
                if (red) box |= QRect(x, y, 1, 1);
                across += red ? '#' : '.';
                down += overlayPixel(&f.form, 140 + (y - 140), 140 + (x - 140)) == Red ? '#' : '.';
            }
        QCOMPARE(box.size(), QSize(width, width));
        QVERIFY(box.contains(150, 150));
        QCOMPARE(down, across); // the same seen from the side: as tall as it is wide
        // Round: the corners stay empty.
        if (width >= 4) QVERIFY(overlayPixel(&f.form, box.left(), box.top()).alpha() == 0);
    }

    void editReportsOnlyRealChanges() {
        Fixture f;
        int changes = 0;
        f.edit->onChange = [&] { ++changes; };
        f.edit->setText("0");
        QCOMPARE(changes, 0);
        f.edit->setText("45");
        QCOMPARE(changes, 1);
        f.edit->setText("45");
        QCOMPARE(changes, 1);
        QVERIFY(typeInto(f.edit, "7"));
        QCOMPARE(f.edit->text(), QString("7"));
        QCOMPARE(changes, 2); // typing over the selection replaces it in one change
    }

    void writeLineReplacesSelectionOrAppends() {
        Fixture f;
        f.list->writeLine("a");
        f.list->writeLine("b");
        QCOMPARE(linesOf(f.list), QStringList({"a", "b"}));
        f.list->setItemIndex(0);
        f.list->writeLine("c");
        QCOMPARE(linesOf(f.list), QStringList({"c", "b"}));
        f.list->setItemIndex(-1);
        f.list->writeLine("d");
        QCOMPARE(linesOf(f.list), QStringList({"c", "b", "d"}));
    }

    // A screen reader hears of every change of a list's model (each insertion notice becomes
    // an accessibility event): a fill of 10,000 lines must be one insertion, and emptying the
    // list one reset, not one notice per line. The list reads every line at once; the view
    // shows them once the event loop runs.
    void listFillIsOneInsertionForTheView() {
        Fixture f;
        QSignalSpy inserted(f.list->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(f.list->model(), &QAbstractItemModel::modelReset);
        for (int round = 1; round <= 2; ++round) {
            f.list->clear();
            for (int i = 0; i < 10000; ++i)
                f.list->writeLine(QString::number(i));
            QCOMPARE(f.list->count(), 10000);
            QCOMPARE(f.list->line(9999), QString("9999"));
            settle();
            QCOMPARE(f.list->model()->rowCount(), 10000);
            QCOMPARE(inserted.size(), round);
            QCOMPARE(reset.size(), round);
        }
        // A line written to a selected line replaces it, as before.
        f.list->setItemIndex(3);
        f.list->writeLine("c");
        QCOMPARE(linesOf(f.list).value(3), QString("c"));
    }

    void errorInHandlerIsShownAndTheProgramGoesOn() {
        Fixture f;
        int clicks = 0;
        f.box->Show();
        settle();
        f.box->onClick = [&] {
            ++clicks;
            if (clicks == 1) throw runtime::Exception("'x' is not a valid integer value");
        };
        QVERIFY(click(f.box));
        QCOMPARE(messages(), QStringList{"'x' is not a valid integer value"});
        QVERIFY(click(f.box));
        QCOMPARE(clicks, 2);
        QCOMPARE(messages().size(), 1);
    }

    void clicksGoToTheControlUnderThePointerAndSkipDisabledOnes() {
        Fixture f;
        int backClicks = 0, boxClicks = 0;
        f.back->onClick = [&] { ++backClicks; };
        f.box->onClick = [&] { ++boxClicks; };
        f.box->Show();
        settle();
        QVERIFY(click(f.box));
        QCOMPARE(boxClicks, 1);
        QCOMPARE(backClicks, 0);
        f.box->SetEnabled(false);
        QVERIFY(!click(f.box));
        QCOMPARE(boxClicks, 1);
    }

    void negativeSizesOccupyTheRectangleEndingAtTheStoredCorner() {
        Fixture f;
        auto* p = new Picture(&f.form, "Turned", 150, 120, -30, -40);
        QCOMPARE(p->geometry(), QRect(120, 80, 30, 40));
        QCOMPARE(p->Left(), 150);
        QCOMPARE(p->Width(), -30);
        // A picture with a mark in its top-left corner shows it at the bottom-right.
        QImage img(30, 40, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                img.setPixelColor(x, y, Red);
        p->setImage(img);
        p->show();
        settle();
        QCOMPARE(windowPixel(&f.form, 148, 118), Red);
        QCOMPARE(windowPixel(&f.form, 121, 81), QColor(Qt::white));
    }

    void loadingAMissingFileRaisesTheFileError() {
        Fixture f;
        try {
            f.back->loadFile("no-such-file.bmp");
            QFAIL("no error");
        } catch (const runtime::Exception& e) {
            QVERIFY(QString(e.what()).contains("no-such-file.bmp"));
        }
        QVERIFY(f.back->hasPicture());
    }
};

KIT_TEST_MAIN(KitTests)
#include "KitTests.moc"
