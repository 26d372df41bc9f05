// Every lesson road by keyboard alone, and what assistive technology reads of the windows.
#include "lens_optics/Program.h"
#include "lens_optics/tests/LensControls.h"
#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/DivergingBench.h"
#include "lens_optics/windows/Laboratory.h"
#include "lens_optics/windows/LensKindsMenu.h"
#include "lens_optics/windows/StartWindow.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

using namespace kit::testing;
using namespace lens_optics::testing;
using namespace lens_optics;

namespace {

// A key to the open list of a drop-down box, which has the keyboard while it is open.
void keyToList(kit::ComboBox* box, int k) {
    QTest::keyClick(box->view(), Qt::Key(k));
    settle();
}

// The converging bench by keyboard from its radius (60) to the focused material box.
void toTheMaterial(TForm7& f) {
    f.show();
    settle();
    QTest::keyClicks(editIn(f, "Edit1"), "60");
    for (QWidget* w :
         std::initializer_list<QWidget*>{pictureIn(f, "Image3"), pictureIn(f, "Image8"),
                                         pictureIn(f, "Image20"), pictureIn(f, "Image21")})
        QVERIFY2(pressByKeyboard(w), qPrintable(w->objectName()));
    QVERIFY(tabTo(comboIn(f, "ComboBox1")));
}

// Down opens the focused material box on its first item, Down moves to the item, Enter
// chooses it.
void chooseMaterial(TForm7& f, int item) {
    key(&f, Qt::Key_Down);
    QVERIFY(comboIn(f, "ComboBox1")->view()->isVisible());
    for (int i = 0; i < item; ++i)
        keyToList(comboIn(f, "ComboBox1"), Qt::Key_Down);
    keyToList(comboIn(f, "ComboBox1"), Qt::Key_Return);
    QCOMPARE(comboIn(f, "ComboBox1")->currentIndex(), item);
}

} // namespace

class KeyboardTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    void f1OpensTheGuideAndEscapeClosesIt() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        p.show();
        settle();
        QCOMPARE(guideRoadFault(&p.form1()), QString());
        QList<QWidget*> forms;
        for (const char* name : {"Form1", "Form2", "Form3", "Form7", "Form8"})
            forms << fixture.form(name);
        QCOMPARE(guideCaptionsFault(&p.form1(), forms), QString());
    }

    void everyControlWithAClickIsANamedButton() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        for (QWidget* w : std::initializer_list<QWidget*>{&p.form1(), &p.form2(), &p.form3(),
                                                          &p.form7(), &p.form8()})
            QCOMPARE(unnamedButtons(w), QStringList());
    }

    // Up and Down choose where the next ray enters the lens symbol, shown by a marker on it;
    // Space sends the ray there, parallel to the axis and refracted through the focus.
    void arrowsChooseTheHeightOfARayThroughTheSymbol() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        TForm7& f = fixture.program().form7();
        toTheMaterial(f);
        chooseMaterial(f, 0);
        for (QWidget* w :
             std::initializer_list<QWidget*>{pictureIn(f, "Image6"), pictureIn(f, "Image22")})
            QVERIFY2(pressByKeyboard(w), qPrintable(w->objectName()));

        QVERIFY(tabTo(pictureIn(f, "Image5")));
        const int middle = pictureIn(f, "Image5")->Top() + pictureIn(f, "Image5")->Height() / 2;
        QVERIFY(isShown(shapeIn(f, "Shape5")));
        QCOMPARE(shapeIn(f, "Shape5")->Top() + shapeIn(f, "Shape5")->Height() / 2, middle);
        for (int i = 0; i < 3; ++i)
            key(&f, Qt::Key_Up, Qt::ShiftModifier);
        key(&f, Qt::Key_Down);
        const int y = middle - 29;
        QCOMPARE(shapeIn(f, "Shape5")->Top() + shapeIn(f, "Shape5")->Height() / 2, y);
        key(&f, Qt::Key_Space);
        QCOMPARE(labelIn(f, "Label18")->caption(),
                 QString("Лучи, параллельные главной оптической оси, после "
                         "преломления проходят через фокус линзы."));
        QCOMPARE(overlayPixel(&f, 300, y), QColor(Qt::blue));
        QCOMPARE(overlayPixel(&f, 300, AxisY).alpha(), 0); // not along the axis
        // The marker stays on the symbol however far the arrows go, and leaves with the focus.
        for (int i = 0; i < 30; ++i)
            key(&f, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(shapeIn(f, "Shape5")->Top() + shapeIn(f, "Shape5")->Height() / 2,
                 pictureIn(f, "Image5")->Top() + pictureIn(f, "Image5")->Height() - 1);
        QVERIFY(tabTo(pictureIn(f, "Image12")));
        QVERIFY(!isShown(shapeIn(f, "Shape5")));
        QVERIFY(messages().isEmpty());
    }

    // Arrows on the closed material box open its list without choosing; in the list they
    // move, and Enter or Space chooses, so diamond can be chosen too.
    void materialListByKeyboard_data() {
        QTest::addColumn<int>("chooseKey");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void materialListByKeyboard() {
        QFETCH(int, chooseKey);
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        TForm7& f = fixture.program().form7();
        toTheMaterial(f);
        key(&f, Qt::Key_Down);
        QVERIFY(isShown(comboIn(f, "ComboBox1")));
        QVERIFY(comboIn(f, "ComboBox1")->view()->isVisible());
        QCOMPARE(labelIn(f, "Label7")->caption(), QString());
        for (int k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down})
            keyToList(comboIn(f, "ComboBox1"), k);
        QVERIFY(isShown(comboIn(f, "ComboBox1")));
        keyToList(comboIn(f, "ComboBox1"), chooseKey);
        QVERIFY(!isShown(comboIn(f, "ComboBox1")));
        QCOMPARE(labelIn(f, "Label7")->caption(), QString("25")); // diamond, R = 60
        QVERIFY(isShown(pictureIn(f, "Image6")));
        QVERIFY(messages().isEmpty());
    }

    // The guide names the keys of the rays through the lens symbol.
    void guideNamesTheRayKeys() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        p.show();
        settle();
        key(&p.form1(), Qt::Key_F1);
        QVERIFY(guideText().contains("стрелки вверх и вниз выбирают, где луч входит в линзу"));
        key(kit::guideWindow(), Qt::Key_Escape);
    }

    // From ПУСК to the image of a point on the converging bench, then the point dragged with
    // the arrow keys: Tab, Space, typing and arrows only.
    void keyboardRoadToTheImageOfAPoint() {
        ProgramFixture<Program> fixture(ProgramFixture<Program>::Start::Hidden);
        Program& p = fixture.program();
        p.show();
        settle();
        TForm1& menu = p.form1();
        QVERIFY(pressByKeyboard(pictureIn(menu, "Image2"))); // ПУСК
        QVERIFY(pressByKeyboard(pictureIn(menu, "Image4"))); // the lens part
        TForm2& kinds = p.form2();
        QVERIFY(kinds.isVisible());
        QVERIFY(pressByKeyboard(pictureIn(kinds, "Image3"))); // the converging lens
        TForm7& f = p.form7();
        QVERIFY(f.isVisible());
        QCOMPARE(f.focusWidget(), editIn(f, "Edit1")); // the radius is asked first
        QTest::keyClicks(editIn(f, "Edit1"), "60");
        // Every step pressed stays gone, though Tab passes the radius entry on the way.
        QList<QWidget*> pressed;
        const auto pressStep = [&](QWidget* w) {
            QVERIFY2(pressByKeyboard(w), qPrintable(w->objectName()));
            pressed << w;
            for (QWidget* step : pressed)
                QVERIFY2(!isShown(step),
                         qPrintable(step->objectName() + " after " + w->objectName()));
        };
        for (QWidget* w :
             std::initializer_list<QWidget*>{pictureIn(f, "Image3"), pictureIn(f, "Image8"),
                                             pictureIn(f, "Image20"), pictureIn(f, "Image21")})
            pressStep(w);
        QVERIFY(tabTo(comboIn(f, "ComboBox1")));
        chooseMaterial(f, 0); // glass
        for (QWidget* w :
             std::initializer_list<QWidget*>{pictureIn(f, "Image6"), pictureIn(f, "Image22")})
            pressStep(w);
        for (QWidget* w :
             std::initializer_list<QWidget*>{pictureIn(f, "Image12"), pictureIn(f, "Image7")})
            QVERIFY2(pressByKeyboard(w), qPrintable(w->objectName()));
        for (QWidget* w : std::initializer_list<QWidget*>{
                 pictureIn(f, "Image13"), pictureIn(f, "Image14"), pictureIn(f, "Image15"),
                 pictureIn(f, "Image16"), pictureIn(f, "Image17")})
            pressStep(w);
        QCOMPARE(labelIn(f, "Label18")->caption(),
                 QString("Изображение действительное, уменьшенное и "
                         "находится под главной оптической осью."));
        QVERIFY(isShown(shapeIn(f, "TochkaD")));
        QCOMPARE(unnamedButtons(&f), QStringList());

        // Ten pixels to the left: the release builds the new image, as with the mouse.
        const int left = shapeIn(f, "Tochka")->Left(), imageLeft = shapeIn(f, "TochkaD")->Left();
        QVERIFY(tabTo(shapeIn(f, "Tochka")));
        key(&f, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(shapeIn(f, "Tochka")->Left(), left - 10);
        QVERIFY(isShown(shapeIn(f, "TochkaD")));
        QVERIFY(shapeIn(f, "TochkaD")->Left() < imageLeft); // a farther object has a nearer image
        // Quick taps move the point at once and build the image once, when the keys rest.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(shapeIn(f, "Tochka"), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(shapeIn(f, "Tochka")->Left(), left + 40);
        QVERIFY(!isShown(shapeIn(f, "TochkaD")));
        settle();
        QVERIFY(isShown(shapeIn(f, "TochkaD")));
        QVERIFY(shapeIn(f, "TochkaD")->Left() > imageLeft);
        QVERIFY(messages().isEmpty());
        // Ctrl+Q from the bench ends the program as its exit button does.
        kit::Application::resetQuitRequest();
        key(&f, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(kit::Application::quitRequested());
    }
};

KIT_TEST_MAIN(KeyboardTests)
#include "KeyboardTests.moc"
