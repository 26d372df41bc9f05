/*
 * Drives a real launcher window by mouse and keyboard and reads the results from its controls and
 * status line. Where a start should succeed, `startProcess` is replaced by a recorder and
 * `launcherDir` points at a temporary folder, so the search for files is real but no lesson is
 * run. Controls are found by the object names that the window builds from the catalogue's ids.
 */
#include "lesson_suite/Catalogue.h"
#include "lesson_suite/LauncherWindow.h"
#include "ui_kit/testing/KitTest.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace kit::testing;

class LauncherTests : public QObject {
    Q_OBJECT
private slots:
    void everyProgramHasARowWithItsIconAndTexts() {
        lesson_suite::LauncherWindow w;
        w.show();
        settle();
        // Every program of the suite's list, in its order.
        QStringList ids;
        for (const auto& p : lesson_suite::catalogue())
            ids << QString::fromStdString(p.id);
        // Compares the whole list, so a missing, extra or misplaced catalogue entry fails here.
        QCOMPARE(ids, QString(LESSON_PROGRAM_IDS).split(','));
        for (const QString& id : ids) {
            auto* icon = find<kit::Picture>(&w, "Icon_" + id);
            QVERIFY2(icon && icon->hasPicture(), qPrintable(id));
            QVERIFY(!textOf(find(&w, "Name_" + id)).isEmpty());
            QVERIFY(!textOf(find(&w, "About_" + id)).isEmpty());
        }
    }

    void aClickStartsTheProgramOrSaysItIsMissing() {
        lesson_suite::LauncherWindow w;
        w.show();
        settle();
        QStringList started;
        w.startProcess = [&](const QString& exe, const QString&) {
            started << exe;
            return true;
        };
        QTemporaryDir installed;
        QFile exe(installed.path() + "/function_roots");
        QVERIFY(exe.open(QIODevice::WriteOnly));
        exe.close();
        // The search accepts only executable files, so an empty file needs this permission to
        // count as a program.
        exe.setPermissions(exe.permissions() | QFile::ExeOwner);
        w.launcherDir = installed.path();
        // Clicks the label, and later an icon, rather than the row: the parts have to pass on the
        // click themselves.
        QVERIFY(click(find(&w, "Name_function_roots")));
        QCOMPARE(started.size(), 1);
        // Only the ending is compared, as the launcher reports a canonical path, which may differ
        // from the temporary folder's own spelling.
        QVERIFY(started.front().endsWith("/function_roots"));
        QVERIFY(w.Status->text().contains("Запущена"));

        QTemporaryDir empty;
        w.launcherDir = empty.path();
        QVERIFY(click(find(&w, "Icon_lens_optics")));
        // Still one: a program that isn't found must never reach `startProcess`.
        QCOMPARE(started.size(), 1);
        QVERIFY(w.Status->text().contains("не найдена"));
    }

    void rowsAreKeyboardButtonsAndEnterStartsTheProgram() {
        lesson_suite::LauncherWindow w;
        w.show();
        settle();
        QStringList started;
        w.startProcess = [&](const QString& exe, const QString&) {
            started << exe;
            return true;
        };
        QCOMPARE(unnamedButtons(&w), QStringList());
        // One Tab stop per row, in the catalogue's order; the row's parts are not stops.
        QStringList order;
        for (std::size_t i = 0; i < lesson_suite::catalogue().size(); ++i) {
            // The first Tab is expected to land on the first row, so the loop presses it once per
            // program.
            key(&w, Qt::Key_Tab);
            order << w.focusWidget()->objectName();
        }
        QStringList rows = QString(LESSON_PROGRAM_IDS).split(',');
        for (QString& id : rows)
            id.prepend("Row_");
        QCOMPARE(order, rows);
        QVERIFY(tabTo(find(&w, "Row_graph_intersections")));
        // A folder without programs makes the search fail, so the status text shows that Enter
        // reached the row's handler.
        w.launcherDir = QCoreApplication::applicationDirPath() + "/nowhere";
        key(&w, Qt::Key_Return);
        QVERIFY(w.Status->text().contains("не найдена"));
        // The status line's accessible name must follow its text, or a screen reader would
        // announce something else.
        QCOMPARE(QAccessible::queryAccessibleInterface(w.Status)->text(QAccessible::Name),
                 w.Status->text());
    }

    void candidatesLookBesideTheLauncherFirst() {
        const auto c = lesson_suite::executableCandidates("/opt/x/bin", "lens_optics");
        QCOMPARE(c.front(), std::string("/opt/x/bin/lens_optics"));
        QCOMPARE(c.back(), std::string("/opt/x/bin/../lens_optics/lens_optics"));
    }
};

KIT_TEST_MAIN(LauncherTests)
#include "LauncherTests.moc"
