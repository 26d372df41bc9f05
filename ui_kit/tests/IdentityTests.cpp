// A program's desktop identity: --help and --version, the icon on every window, the program's
// name on a window whose own code gave it no caption.
#include "ui_kit/Kit.h"
#include "ui_kit/testing/KitTest.h"

using namespace kit;

namespace {
// The first text is the command's name in the version line, the second the name on windows, and
// help joins the second and third with a dash.
const ProgramIdentity Sample{"kit_sample", "Пример", "окно для проверки."};
} // namespace

class IdentityTests : public QObject {
    Q_OBJECT
private slots:
    void commandLineAnswers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("run");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outContains");
        QTest::addColumn<QString>("errContains");
        // The one row that lets the program run. The others end it, with code 0 for an answer and
        // 2 for a mistake.
        QTest::newRow("no arguments") << QStringList{} << true << 0 << ""
                                      << "";
        // Matched as a part of the output, so whatever follows the 1 is left open.
        QTest::newRow("--version") << QStringList{"--version"} << false << 0 << "kit_sample 1"
                                   << "";
        QTest::newRow("-v") << QStringList{"-v"} << false << 0 << "kit_sample 1"
                            << "";
        QTest::newRow("--help") << QStringList{"--help"} << false << 0
                                << "Пример — окно для проверки."
                                << "";
        QTest::newRow("-h names both options") << QStringList{"-h"} << false << 0 << "--version"
                                               << "";
        // Two short options in one word: help is the one answered, and its heading must come out
        // translated.
        QTest::newRow("the toolkit's usage text in Russian")
            << QStringList{"-hv"} << false << 0 << "Параметры:"
            << "";
        // --help takes no value, so this is a mistake: the usage goes to the error text and the
        // normal output stays empty.
        QTest::newRow("a value after --help") << QStringList{"--help=1"} << false << 2 << ""
                                              << "Использование:";
        QTest::newRow("unknown option") << QStringList{"--fast"} << false << 2 << ""
                                        << "fast";
        QTest::newRow("stray argument") << QStringList{"lesson.txt"} << false << 2 << ""
                                        << "Лишний аргумент: lesson.txt";
    }
    void commandLineAnswers() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, outContains);
        QFETCH(QString, errContains);
        // The program's name is put in front because the list is laid out like argv, whose first
        // entry is not an option.
        const CommandLineAnswer a =
            answerCommandLine(QStringList{"kit_sample"} + arguments, Sample);
        QTEST(a.run, "run");
        QTEST(a.exitCode, "exitCode");
        // An empty expectation means the text itself must be empty, not that anything will do; so
        // an answer sent to both outputs fails.
        QVERIFY2(outContains.isEmpty() ? a.out.isEmpty() : a.out.contains(outContains),
                 qPrintable(a.out));
        QVERIFY2(errContains.isEmpty() ? a.err.isEmpty() : a.err.contains(errContains),
                 qPrintable(a.err));
    }

    void windowsCarryTheIconAndCaptionlessOnesTheName() {
        // With no arguments there is nothing to answer, so startup goes on. It comes before the
        // forms, which take their name and icon from Sample.
        QVERIFY(!startProgram(Sample, {"kit_sample"}));
        Form plain("Plain", QSize(100, 80));
        Form titled("Titled", QSize(100, 80));
        titled.setCaption("Своё окно");
        plain.show();
        titled.show();
        testing::settle();
        QCOMPARE(plain.windowTitle(), QString("Пример"));
        QCOMPARE(titled.windowTitle(), QString("Своё окно"));
        // A caption padded with blanks reaches the desktop as its words.
        Form padded("Padded", QSize(100, 80));
        // Blanks at both ends are dropped for the window title only; caption() must still return
        // the text exactly as it was set.
        padded.setCaption(QString(75, ' ') + "Стенд  ");
        QCOMPARE(padded.windowTitle(), QString("Стенд"));
        QCOMPARE(padded.caption(), QString(75, ' ') + "Стенд  ");
        for (const Form* f : {&plain, &titled}) {
            QVERIFY2(!f->windowIcon().isNull(), qPrintable(f->objectName()));
            // Any icon would pass the check for null, so the colour at the middle of its 16-pixel
            // image is compared too.
            QCOMPARE(f->windowIcon().pixmap(16).toImage().pixelColor(8, 8), QColor(29, 63, 143));
        }
    }
};

KIT_TEST_MAIN(IdentityTests)
#include "IdentityTests.moc"
