// Where the start picture is found: the working directory wins, then the installed data
// folder beside the executable's folder, then the executable's own folder.
#include "lens_optics/logic/StartPicture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lens_optics;

// Checks startPicturePath against real folders in temporary directories, which remove themselves
// at the end of each run.
class StartPictureTests : public QObject {
    Q_OBJECT
private slots:
    void theFirstPlaceHoldingThePictureWins_data() {
        // Which of the three places hold a picture, and which one is read.
        QTest::addColumn<bool>("inWorkingDir");
        QTest::addColumn<bool>("inDataFolder");
        QTest::addColumn<bool>("besideProgram");
        QTest::addColumn<QString>("expected");
        // This row and the installed one fix the order of the search; the single-place rows show
        // that each later place is reached.
        QTest::newRow("everywhere") << true << true << true << "cwd";
        QTest::newRow("working dir only") << true << false << false << "cwd";
        QTest::newRow("installed") << false << true << true << "data";
        QTest::newRow("build folder") << false << false << true << "program";
        QTest::newRow("nowhere: the bare name") << false << false << false << "none";
    }
    void theFirstPlaceHoldingThePictureWins() {
        QFETCH(bool, inWorkingDir);
        QFETCH(bool, inDataFolder);
        QFETCH(bool, besideProgram);
        QFETCH(QString, expected);
        // <root>/work is the working directory, <root>/prefix/bin the program's folder.
        QTemporaryDir root;
        const QString work = root.filePath("work"), bin = root.filePath("prefix/bin");
        const QString data = root.filePath("prefix/share/lesson-suite/lens_optics");
        for (const QString& d : {work, bin, data})
            QVERIFY(QDir().mkpath(d));
        // The file is created empty and closed by its destructor, since the search is judged by
        // the path it returns.
        auto put = [](const QString& dir) {
            QFile f(dir + "/" + StartPictureName);
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        if (inWorkingDir) put(work);
        if (inDataFolder) put(data);
        if (besideProgram) put(bin);
        // The working directory belongs to the whole process. It is put back before the
        // comparison, because a failing QCOMPARE returns at once and would leave later tests in a
        // folder about to be deleted.
        const QString was = QDir::currentPath();
        QDir::setCurrent(work);
        const QString found = QString::fromStdString(startPicturePath(bin.toStdString()));
        QDir::setCurrent(was);

        const QString name = StartPictureName;
        // The path is compared as text, so the data folder is expected with its ".." unresolved,
        // although the file was written through prefix/share.
        const QString want = expected == "cwd" ? name
                             : expected == "data"
                                 ? bin + "/../share/lesson-suite/lens_optics/" + name
                             : expected == "program" ? bin + "/" + name
                                                     : name;
        QCOMPARE(found, want);
    }

    // A directory must not pass for the picture, so a test for mere existence would not do; the
    // bare name comes back.
    void aFolderNamedLikeThePictureIsNoPicture() {
        QTemporaryDir bin;
        QVERIFY(QDir(bin.path()).mkdir(StartPictureName));
        QCOMPARE(QString::fromStdString(startPicturePath(bin.path().toStdString())),
                 QString(StartPictureName));
    }
};

QTEST_APPLESS_MAIN(StartPictureTests)
#include "StartPictureTests.moc"
