// The window's picture and table leaving the program: Ctrl+S saves the picture as a PNG,
// Ctrl+C copies it, Ctrl+P prints it, Ctrl+Shift+S saves a window's table; failures are told
// and leave the window as it was.
#include "ui_kit/FitHost.h"
#include "ui_kit/FocusRing.h"
#include "ui_kit/SavedFile.h"
#include "ui_kit/testing/KitTest.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <unistd.h>

using namespace kit;
using namespace kit::testing;

namespace {

// A window with a picture, a text field and a red line drawn on its surface.
struct Fixture {
    // Declared first because members are initialised in this order and the controls below take its
    // address.
    Form form{"SaveForm", QSize(400, 300)};
    Picture* back = new Picture(&form, "Back", 0, 0, 400, 300);
    Edit* edit = new Edit(&form, "Edit1", 20, 250, 120, 24);
    Picture* step = new Picture(&form, "Step", 200, 20, 120, 40);
    QStringList asked; // the suggested paths the save dialog got
    QString answer;    // what the dialog answers

    Fixture() {
        // The leading spaces are deliberate: the suggested file name and the print title are both
        // expected without them.
        form.setCaption("   Окно урока");
        back->setImage([] {
            QImage i(400, 300, QImage::Format_ARGB32_Premultiplied);
            i.fill(QColor(250, 240, 200));
            return i;
        }());
        step->setStepButton("Шаг 1");
        step->onClick = [] {};
        form.show();
        settle();
        // The line is drawn after settle(), on the surface above the background. Its midpoint is
        // ((10 + 300) / 2, (10 + 200) / 2) = (155, 105), the pixel the tests probe for red.
        Canvas& c = form.canvas();
        c.setPenColor(Qt::red);
        c.setPenWidth(3);
        c.moveTo(10, 10);
        c.lineTo(300, 200);
        // Stands in for the save dialog: it records the suggestion and returns the prepared
        // answer. An empty answer acts as a cancelled dialog.
        setSavePathChooser([this](const QString& suggested) {
            asked << suggested;
            return answer;
        });
    }
    // The choosers outlive the fixture unless reset, and their lambdas refer to this object or to
    // a test's locals, so a later call would reach destroyed objects.
    ~Fixture() {
        setSavePathChooser({});
        setPrintChooser({});
    }
    // Converted to the same format as loaded(), so that a saved file and the window can be
    // compared as whole images.
    QImage shown() { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QString announced() {
        return QAccessible::queryAccessibleInterface(&form)->text(QAccessible::Description);
    }
};

// Ctrl with a letter as a keyboard sends it, in the layout the letter belongs to.
void ctrlLetter(Form& form, int letter, const QString& text) {
    // A key press goes to the focused widget, or to the form itself when nothing has focus.
    QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
    // Key code and text are passed separately so that a Cyrillic letter arrives with its own code
    // and its own text.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter), text, Qt::ControlModifier);
    settle();
}

QImage loaded(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The tests press the shortcuts on a shown form and check the results outside it: files,
// clipboard, printer output, messages and the accessible description. The choosers replace the
// dialogs, so nothing waits for a user. The layout test needs no window and checks printLayout()
// by numbers alone.
class PictureExportTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    void savedPictureIsTheWindowAsShown_data() {
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("text");
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << "s";
        // On a Russian layout the S key yields Ы, so the shortcut has to work for that code as
        // well.
        QTest::newRow("Ctrl+Ы, Russian layout") << 0x042B << "ы";
    }
    void savedPictureIsTheWindowAsShown() {
        QFETCH(int, letter);
        QFETCH(QString, text);
        QTemporaryDir dir;
        Fixture f;
        f.answer = dir.filePath("урок"); // typed without the suffix
        ctrlLetter(f.form, letter, text);
        QCOMPARE(f.asked.size(), 1);
        // The suggested name is the trimmed caption plus date and time, with dashes instead of
        // colons in the time.
        QVERIFY2(QRegularExpression(R"(/Окно урока \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.png$)")
                     .match(f.asked[0])
                     .hasMatch(),
                 qPrintable(f.asked[0]));
        // The answer had no suffix, so finding the file under this name shows that .png was added.
        const QImage saved = loaded(dir.filePath("урок.png"));
        QCOMPARE(saved.size(), QSize(400, 300));
        QCOMPARE(saved, f.shown());
        QCOMPARE(saved.pixelColor(155, 105), QColor(Qt::red)); // the drawing is in it
        QCOMPARE(f.announced(), QString("Изображение сохранено"));
        QVERIFY(messages().isEmpty());

        // The next save starts in the folder chosen last; a cancelled dialog saves nothing.
        f.answer.clear();
        ctrlLetter(f.form, letter, text);
        QCOMPARE(QFileInfo(f.asked[1]).absolutePath(), dir.path());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"урок.png"});
        QVERIFY(messages().isEmpty());
    }

    void scaledWindowIsSavedAtItsOwnSize() {
        qputenv("LESSON_SCALE", "0.5");
        // Declared before the fixture, so it runs after the form is destroyed, and also when a
        // failed check returns early. Otherwise the scale would leak into later tests.
        const auto unscaled = qScopeGuard([] { qunsetenv("LESSON_SCALE"); });
        QTemporaryDir dir;
        Fixture f;
        QVERIFY(f.form.fitHost());
        f.answer = dir.filePath("scaled.png");
        QTest::keyClick(static_cast<QWidget*>(f.form.fitHost()), Qt::Key_S,
                        Qt::ControlModifier); // the host has the keys
        settle();
        // At a scale of 0.5 a grab of the host would be about half this size; the file must keep
        // the form's own 400 by 300.
        QCOMPARE(loaded(f.answer).size(), QSize(400, 300));
        QCOMPARE(loaded(f.answer), f.shown());
    }

    void failedSaveIsToldAndLosesNothing_data() {
        QTest::addColumn<QString>("target"); // inside the temporary folder
        QTest::addColumn<QString>("reason");
        // The %1 in each reason stands for the temporary folder, whose path is known only when the
        // test runs.
        QTest::newRow("a file in place of the folder") << "file/x.png"
                                                       << "«%1/file» — не папка";
        QTest::newRow("no such folder") << "none/deeper/x.png"
                                        << "папки «%1/none/deeper» нет";
        QTest::newRow("read-only folder") << "locked/x.png"
                                          << "нет права записи в папку «%1/locked»";
    }
    void failedSaveIsToldAndLosesNothing() {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        if (target.startsWith("locked") && geteuid() == 0)
            QSKIP("the superuser writes into read-only folders; the other rows cover it");
        QTemporaryDir dir;
        QFile file(dir.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QDir(dir.path()).mkdir("locked"));
        // Read and execute without write: the folder can be entered, but no file can be created in
        // it.
        QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);

        Fixture f;
        const QImage before = f.shown();
        f.answer = dir.filePath(target);
        key(&f.form, Qt::Key_S, Qt::ControlModifier);
        // The reason gets its folder first. The two-argument arg() then fills %1 and %2 in one
        // pass, so a percent sign in a path is not taken for a placeholder.
        const QString said = QString("Не удалось сохранить изображение в файл «%1»: %2.")
                                 .arg(f.answer, reason.arg(dir.path()));
        QCOMPARE(messages(), QStringList{said});
        QCOMPARE(f.announced(), said);
        // Lets queued work run first, since a clear of the drawing would only show after the event
        // loop has turned.
        settle();
        QCOMPARE(f.shown(), before);
        QCOMPARE(overlayPixel(&f.form, 155, 105), QColor(Qt::red));
        QFile::setPermissions(dir.filePath("locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void copyPutsThePictureOnTheClipboardButLeavesSelectedTextToItsField() {
        Fixture f;
        // Emptied so that an image left by an earlier copy cannot satisfy the check.
        QGuiApplication::clipboard()->clear();
        key(&f.form, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 f.shown());
        QCOMPARE(f.announced(), QString("Изображение скопировано"));

        QVERIFY(typeInto(f.edit, "x^2"));
        // The selection decides what the same shortcut copies: the field's text now, the picture
        // before.
        f.edit->selectAll();
        key(&f.form, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("x^2"));
    }

    void focusRingStaysOutOfThePicture() {
        Fixture f;
        QVERIFY(tabTo(f.step));
        QVERIFY(FocusRing::instance() && FocusRing::instance()->isVisible());
        const QImage picture = windowPicture(&f.form);
        // The step control begins at x = 200, so x = 198 lies two pixels outside its left edge,
        // where the background colour must show instead of the ring.
        QCOMPARE(picture.pixelColor(198, 40), QColor(250, 240, 200)); // where the ring lies
        QVERIFY(FocusRing::instance()->isVisible());
    }

    void printedPageIsLandscapeForAWideWindowWithTheTitle() {
        QTemporaryDir dir;
        Fixture f;
        // Starts as the opposite of the expected value, so the check passes only if the chooser
        // ran and the page had already been turned.
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        QString title;
        // Stands in for the print dialog: it notes what the printer was given, then redirects the
        // output to a PDF file. Returning true lets printing go on.
        setPrintChooser([&](QPrinter& printer) {
            orientation = printer.pageLayout().orientation();
            title = printer.docName();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath("page.pdf"));
            return true;
        });
        key(&f.form, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(orientation, QPageLayout::Landscape);
        QCOMPARE(title, QString("Окно урока"));
        QFile pdf(dir.filePath("page.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QCOMPARE(f.announced(), QString("Изображение отправлено на печать"));
        QVERIFY(messages().isEmpty());

        // A printer that cannot start is told; the window stays as it was.
        const QImage before = f.shown();
        setPrintChooser([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            // page.pdf is a file by now, so no path below it can be created and the painter fails
            // to begin.
            printer.setOutputFileName(dir.filePath("page.pdf/x.pdf"));
            return true;
        });
        // Must be set before the key press. It also makes the test fail if the warning never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        key(&f.form, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(messages(), QStringList{"Не удалось напечатать изображение: принтер недоступен."});
        QCOMPARE(f.shown(), before);
    }

    void printLayoutFitsThePictureUnderTheTitle_data() {
        QTest::addColumn<QRectF>("page");
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QRectF>("placed");
        // Title bands of 100: a wide picture fills the width, a tall one the height, a small
        // one grows.
        QTest::newRow("wide") << QRectF(0, 0, 3000, 2000) << QSizeF(1200, 800)
                              << QRectF(75, 100, 2850, 1900);
        // The scale is the smaller of 3000 / 1500 = 2 and 1900 / 500 = 3.8, giving 3000 by 1000.
        // The spare height stays below, as the picture is not centred vertically.
        QTest::newRow("very wide")
            << QRectF(0, 0, 3000, 2000) << QSizeF(1500, 500) << QRectF(0, 100, 3000, 1000);
        // The page starts at (50, 50), so the picture starts at y = 150 with 2900 left. 2900 / 800
        // = 3.625 makes it 1450 wide, and half of the remaining 550 puts it at x = 325.
        QTest::newRow("tall") << QRectF(50, 50, 2000, 3000) << QSizeF(400, 800)
                              << QRectF(50 + (2000 - 1450) / 2.0, 150, 1450, 2900);
        // Both ratios are 100 (1000 / 10 and 500 / 5), so the picture fills the area under the
        // title exactly.
        QTest::newRow("small") << QRectF(0, 0, 1000, 600) << QSizeF(10, 5)
                               << QRectF(0, 100, 1000, 500);
    }
    void printLayoutFitsThePictureUnderTheTitle() {
        QFETCH(QRectF, page);
        QFETCH(QSizeF, picture);
        QFETCH(QRectF, placed);
        const PrintLayout layout = printLayout(page, picture, 100);
        QCOMPARE(layout.title, QRectF(page.left(), page.top(), page.width(), 100));
        QCOMPARE(layout.picture, placed);
    }

    void tableIsSavedOnlyByAWindowThatKeepsOne() {
        QTemporaryDir dir;
        Fixture f;
        f.answer = dir.filePath("table");
        // A window without a table: the key does nothing.
        key(&f.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(f.asked.isEmpty());

        QByteArray content;
        // The callback captures content by reference, so later assignments change what is exported
        // without registering the table again.
        setTableExport(&f.form, {"Сохранить таблицу", "Результаты", [&] { return content; },
                                 "Таблица пока пуста."});
        key(&f.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // Empty content brings up the message given at registration, and the save dialog is not
        // opened.
        QCOMPARE(messages(), QStringList{"Таблица пока пуста."});
        QVERIFY(f.asked.isEmpty());

        // The literal is split because a hex escape takes in all hex digits that follow: the a of
        // the header would otherwise become part of \xBF.
        content = "\xEF\xBB\xBF"
                  "a;b\r\n1;2,5\r\n";
        key(&f.form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.asked.size(), 1);
        QVERIFY(f.asked[0].endsWith(".csv"));
        QFile file(dir.filePath("table.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes must arrive unchanged, including the byte order mark and the CRLF line ends.
        QCOMPARE(file.readAll(), content);
        QCOMPARE(f.announced(), QString("Таблица сохранена"));
    }
};

KIT_TEST_MAIN(PictureExportTests)
#include "PictureExportTests.moc"
