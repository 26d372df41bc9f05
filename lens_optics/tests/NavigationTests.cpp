/*
 * Drives the whole program through its windows as a pupil would and checks which window is on
 * screen after each step. Every test builds its own ProgramFixture with the windows hidden, and
 * those that navigate then show the main form. The path runs from Form1, where pressing Image2
 * reveals Image4, to the menu Form2, and from there to Form7, Form3 or Form8 and back. Controls
 * are looked up by object name within one window, so the same name, such as Image2 or Button1,
 * means a different control in each form. The message list, the quit request and the current
 * folder outlive a single fixture, so the tests clear or restore them.
 */
#include "lens_optics/Program.h"
#include "lens_optics/tests/LensControls.h"
#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/DivergingBench.h"
#include "lens_optics/windows/Laboratory.h"
#include "lens_optics/windows/LensKindsMenu.h"
#include "lens_optics/windows/StartWindow.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

#include <QTemporaryDir>

using namespace kit::testing;
using namespace lens_optics::testing;
using namespace lens_optics;

namespace {
// The one window on screen, by name.
QStringList shownWindows(Program& p) {
    QStringList names;
    // The casts give the list one common element type. The names come out in this fixed order, so
    // comparing with a one-name list proves both that the window is visible and that the other
    // four are not.
    for (QWidget* w : {static_cast<QWidget*>(&p.form1()), static_cast<QWidget*>(&p.form2()),
                       static_cast<QWidget*>(&p.form3()), static_cast<QWidget*>(&p.form7()),
                       static_cast<QWidget*>(&p.form8())})
        if (w->isVisible()) names << w->objectName();
    return names;
}

// The program on screen at its main menu.
void start(Program& p) {
    p.show();
    settle();
}

// Returns void because QVERIFY expands to a plain return. A failure in here ends this helper but
// not the calling test, which goes on to its next line.
void openLensButton(Program& p) {
    QVERIFY(press(pictureIn(p.form1(), "Image2")));
    release(pictureIn(p.form1(), "Image2"));
    settle();
}

// From a fresh start to the lens kinds menu, as the pupil goes.
bool toKindsMenu(Program& p) {
    start(p);
    openLensButton(p);
    // Image4 is hidden until the press above reveals it, so the order matters. The result is
    // handed back so that the caller can wrap the whole route in QVERIFY.
    return click(pictureIn(p.form1(), "Image4"));
}
} // namespace

class NavigationTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function. Without it, messages left by an earlier test
    // would upset the checks for an empty list or for exactly one message.
    void init() { clearMessages(); }

    void windowsAreCreatedAsDocumented() {
        // The hidden start lets the captions and sizes be read before anything is shown.
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        QCOMPARE(p.form1().caption(), QString("Физика и геометрия линз"));
        QCOMPARE(p.form1().size(), QSize(1016, 704));
        // The 93 leading spaces are part of the caption and are compared exactly.
        QCOMPARE(p.form3().caption(), QString(93, ' ') + "Двояковогнутая линза");
        QCOMPARE(p.form3().size(), QSize(1016, 696));
        QCOMPARE(p.form7().caption(), QString(103, ' ') + "Двояковыпуклая линза");
        QCOMPARE(p.form8().size(), QSize(1017, 768));
        QVERIFY(p.form1().isMainForm());
        start(p);
        QCOMPARE(shownWindows(p), QStringList{"Form1"});
        QVERIFY(isShown(pictureIn(p.form1(), "Image2")));
        QVERIFY(!isShown(pictureIn(p.form1(), "Image4")));
    }

    void startAreaRevealsTheLensButtonOnce() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        start(p);
        openLensButton(p);
        // The picture file was found: a failed load would have added a message here.
        QVERIFY(messages().isEmpty());
        QVERIFY(!isShown(pictureIn(p.form1(), "Image2")));
        QVERIFY(isShown(pictureIn(p.form1(), "Image4")));
        // Back from the lens kinds menu: the lens button is there at once.
        QVERIFY(click(pictureIn(p.form1(), "Image4")));
        // This Image2 belongs to Form2 and leads back to Form1; it is not the start area pressed
        // earlier.
        QVERIFY(click(pictureIn(p.form2(), "Image2")));
        QCOMPARE(shownWindows(p), QStringList{"Form1"});
        QVERIFY(isShown(pictureIn(p.form1(), "Image4")));
        QVERIFY(!isShown(pictureIn(p.form1(), "Image2")));
    }

    // Walks each route out of Form2 and back, checking after almost every click that one window
    // has replaced the other. The laboratory is visited twice because it has two ways out: Button1
    // to Form2 and Image5 straight to Form1.
    void theWholeNavigationGraph() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        QVERIFY(toKindsMenu(p));
        QCOMPARE(shownWindows(p), QStringList{"Form2"});

        QVERIFY(click(pictureIn(p.form2(), "Image3")));
        QCOMPARE(shownWindows(p), QStringList{"Form7"});
        buttonIn(p.form7(), "Button1")->Show(); // the images menu shows it
        QVERIFY(click(buttonIn(p.form7(), "Button1")));
        QCOMPARE(shownWindows(p), QStringList{"Form2"});

        QVERIFY(click(pictureIn(p.form2(), "Image5")));
        QCOMPARE(shownWindows(p), QStringList{"Form3"});
        // Shown directly, as for Form7, so the test need not go through the window's own menu
        // before it can click the button.
        buttonIn(p.form3(), "Button1")->Show();
        QVERIFY(click(buttonIn(p.form3(), "Button1")));
        QCOMPARE(shownWindows(p), QStringList{"Form2"});

        QVERIFY(click(pictureIn(p.form2(), "Image4")));
        QCOMPARE(shownWindows(p), QStringList{"Form8"});
        buttonIn(p.form8(), "Button1")->Show();
        QVERIFY(click(buttonIn(p.form8(), "Button1")));
        QCOMPARE(shownWindows(p), QStringList{"Form2"});

        QVERIFY(click(pictureIn(p.form2(), "Image4")));
        // This way out skips the kinds menu and lands on the main form.
        QVERIFY(click(pictureIn(p.form8(), "Image5")));
        QCOMPARE(shownWindows(p), QStringList{"Form1"});
    }

    void closingAWorkingWindowReturnsToItsMenu() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        QVERIFY(toKindsMenu(p));
        QVERIFY(click(pictureIn(p.form2(), "Image3")));
        // Closing a window goes up one level, just as its own button does: Form7 to Form2, then
        // Form2 to Form1. Neither close may ask the application to quit.
        p.form7().close();
        settle();
        QCOMPARE(shownWindows(p), QStringList{"Form2"});
        p.form2().close();
        settle();
        QCOMPARE(shownWindows(p), QStringList{"Form1"});
        QVERIFY(!kit::Application::quitRequested());
    }

    void aBenchKeepsItsStateWhileHidden() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        QVERIFY(toKindsMenu(p));
        QVERIFY(click(pictureIn(p.form2(), "Image3")));
        buttonIn(p.form7(), "Button1")->Show();
        // An arbitrary position that serves as a marker: finding 40 again after leaving and
        // re-entering shows that the window was neither rebuilt nor reset. The laboratory test
        // below expects the opposite for its controls.
        buttonIn(p.form7(), "Button1")->SetLeft(40);
        QVERIFY(click(buttonIn(p.form7(), "Button1")));
        QVERIFY(click(pictureIn(p.form2(), "Image3")));
        QVERIFY(isShown(buttonIn(p.form7(), "Button1")));
        QCOMPARE(buttonIn(p.form7(), "Button1")->Left(), 40);
    }

    void enteringTheLaboratoryResetsItsSixControls() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        QVERIFY(toKindsMenu(p));
        QVERIFY(click(pictureIn(p.form2(), "Image4")));
        TForm8& lab = p.form8();
        // The first visit is used to disturb the state: the six controls are made visible and
        // svecha is moved to 300, so that the second entry has something to undo.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 editIn(lab, "Edit2"), labelIn(lab, "Label13"), editIn(lab, "Edit4"),
                 labelIn(lab, "Label15"), labelIn(lab, "Label2"), labelIn(lab, "Label1")})
            w->show();
        pictureIn(lab, "svecha")->SetLeft(300);
        buttonIn(lab, "Button1")->Show();
        QVERIFY(click(buttonIn(lab, "Button1")));
        QVERIFY(click(pictureIn(p.form2(), "Image4")));
        for (QWidget* w : std::initializer_list<QWidget*>{
                 editIn(lab, "Edit2"), labelIn(lab, "Label13"), editIn(lab, "Edit4"),
                 labelIn(lab, "Label15"), labelIn(lab, "Label2"), labelIn(lab, "Label1")})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        // Re-entry also puts svecha back from 300 to 104, besides hiding the six controls.
        QCOMPARE(pictureIn(lab, "svecha")->Left(), 104);
        QCOMPARE(labelIn(lab, "Label2")->text(), QString("Фокусное расстояние линзы в мм.="));
    }

    void exitEndsTheProgram() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        start(p);
        // The request is kept outside the fixture, so it is cleared first to make sure the click
        // below is what sets it, and cleared again at the end so that later tests do not see it.
        kit::Application::resetQuitRequest();
        QVERIFY(click(buttonIn(p.form1(), "Button1")));
        QVERIFY(kit::Application::quitRequested());
        QVERIFY(!p.form1().isVisible());
        kit::Application::resetQuitRequest();
    }

    void theStartPictureIsFoundBesideTheProgramFromAnyFolder() {
        // The build puts the picture beside the executable, here the test's own folder.
        QTemporaryDir elsewhere;
        const QString was = QDir::currentPath();
        // Set before the program is built, so that nothing in it can find the picture through the
        // old current folder.
        QDir::setCurrent(elsewhere.path());
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        start(p);
        QVERIFY(press(pictureIn(p.form1(), "Image2")));
        // Put back before the checks that follow, because a failing one returns at once.
        QDir::setCurrent(was);
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join('\n')));
        // The start area took the picture's look: its sky-blue ground at the corner.
        QCOMPARE(p.form1().grab().toImage().pixelColor(2, 150), QColor(159, 208, 245));
        release(pictureIn(p.form1(), "Image2"));
        settle();
        QVERIFY(isShown(pictureIn(p.form1(), "Image4")));
    }

    void aMissingPictureFileShowsTheErrorAndStillRevealsTheLensButton() {
        QTemporaryDir empty;
        const QString was = QDir::currentPath();
        QDir::setCurrent(empty.path());
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        // The current folder and the program folder both point to the empty directory, so the
        // picture is in neither. This has to happen before the press, which is what loads it.
        p.form1().programFolder = empty.path();
        start(p);
        openLensButton(p);
        // Reached even if the press fails, since a failed check in openLensButton returns from
        // that helper alone.
        QDir::setCurrent(was);
        // Exactly one message is expected, and it must name the file. The failed load must not
        // block the way on: Image4 still appears and still opens Form2.
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().front().contains("menu-button.bmp"));
        QVERIFY(isShown(pictureIn(p.form1(), "Image4")));
        QVERIFY(!isShown(pictureIn(p.form1(), "Image2")));
        QVERIFY(click(pictureIn(p.form1(), "Image4")));
        QCOMPARE(shownWindows(p), QStringList{"Form2"});
    }
};

KIT_TEST_MAIN(NavigationTests)
#include "NavigationTests.moc"
