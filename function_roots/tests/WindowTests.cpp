// The window as the pupil uses it: keypad, family cards, the graph, the searches, the reset.
#include "function_roots/Program.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

using namespace kit::testing;
using function_roots::TForm1;

namespace {

// Rows and columns of a control's own picture whose pixels are near `ink` (its text colour).
QRect inkBounds(QWidget* control, const QColor& ink) {
    const QImage shown = control->grab().toImage();
    QRect box;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
                    std::abs(c.blue() - ink.blue()) <
                60)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace

class WindowTests : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ProgramFixture<function_roots::Program>> program;
    TForm1* f = nullptr;

    QWidget* w(const char* name) { return find(f, name); }
    void build(const QString& function) {
        QVERIFY(typeInto(w("Edit3"), function));
        QVERIFY(click(w("Label28")));
        QVERIFY(click(w("SpeedButton1")));
    }
    void key(const char* name) { QVERIFY(click(w(name))); }

private slots:
    void init() {
        program = std::make_unique<ProgramFixture<function_roots::Program>>();
        f = (*program)->form1();
    }
    void cleanup() { program.reset(); }

    void keypadWritesFunctionsAlwaysAndDigitsByMode();
    void sineIsPlottedAndHasThreeRoots();
    void squareShowsBothCardsPowerOnTop();
    void cardsStackInTheDocumentedOrder();
    void logarithmStartsNearZero();
    void constantHasNoRootsAndItsOwnHeading();
    void zeroFunctionHasItsOwnSearch();
    void enteredToleranceListsEveryNearSample();
    void pointSizeButtons();
    void resetEmptiesTheFunction();
    void changedFunctionWithdrawsTheSearches();
    void newFunctionAfterToleranceSearchCanBePlotted();
    void rejectedFunctionLeavesNoSearch();
    void graphStaysInsideThePlotPicture();
    void captionsAndHeadingsShowWhole();
    void rootsHeadingShowsWhole_data();
    void rootsHeadingShowsWhole();
    void disabledFunctionKeysLookDisabled();
};

void WindowTests::keypadWritesFunctionsAlwaysAndDigitsByMode() {
    key("Label9");        // sin
    key("SpeedButton8");  // (
    key("SpeedButton11"); // x
    key("SpeedButton9");  // )
    key("SpeedButton5");  // -
    key("SpeedButton24"); // the "0" in the operator row
    QCOMPARE(textOf(w("Edit3")), QString("sin(x)-0"));
    QVERIFY(click(w("Image2")) == false); // cards are hidden before a graph is built
    // The linear card, shown with the graph of a linear function, is the key "^".
    QVERIFY(click(w("StaticText16")));
    build("x");
    QVERIFY(click(w("Image2")));
    QCOMPARE(textOf(w("Edit3")), QString("x^"));

    // Tolerance mode, after a search: digits and the comma go to the tolerance edit, the rest
    // still to the function.
    QVERIFY(click(w("StaticText16")));
    build("sin(x)");
    QVERIFY(click(w("SpeedButton6")));
    QVERIFY(click(w("StaticText17")));
    QVERIFY(click(w("Label8")));
    QVERIFY(f->EntryMode == function_roots::Entry::Tolerance);
    key("SpeedButton13"); // 0
    key("SpeedButton12"); // ,
    key("SpeedButton14"); // 1
    QCOMPARE(textOf(w("Edit4")), QString("0,1"));
    key("SpeedButton11"); // x goes in at the function's caret; the function stays
    QCOMPARE(textOf(w("Edit3")), QString("sin(x)x"));
    QCOMPARE(textOf(w("Edit4")), QString("0,1"));
}

void WindowTests::sineIsPlottedAndHasThreeRoots() {
    build("sin(x)");
    QCOMPARE(textOf(w("Label1")), QString("Запись функции с коэффициентами: y=aSin(x+b)+c"));
    QVERIFY(isShown(w("Image7")));
    QVERIFY(!w("Panel1")->isEnabled());
    QVERIFY(w("SpeedButton1")->isHidden());
    QCOMPARE(f->N1, 9601);
    QCOMPARE(f->N2, 9601);
    QCOMPARE(f->PlotCount, 0);
    // sin(1) lies at (868, 212): the sample pixel, its right and lower neighbours are blue.
    const QColor blue(0, 0, 255);
    QCOMPARE(overlayPixel(f, 818 + 50, 254 - 42), blue);

    QVERIFY(click(w("SpeedButton6")));
    QCOMPARE(f->CandidateCount, 13);
    const QStringList points = linesOf(w("ListBox7"));
    QCOMPARE(points.size(), 3);
    QVERIFY2(points[0].startsWith("x(1)=-3,141") && points[0].endsWith("         y(1)=0"),
             qPrintable(points[0]));
    QCOMPARE(points[1], QString("x(2)=0         y(2)=0"));
    QVERIFY(points[2].startsWith("x(3)=3,141"));
    QCOMPARE(linesOf(w("ListBox8")).size(), 3);
    QCOMPARE(textOf(w("StaticText20")), QString("Корни уравнения:  sin(x)=0"));
    QCOMPARE(textOf(w("Label11")), QString("Количество точек пересечения: 3"));
    QVERIFY(isShown(w("StaticText17")) && isShown(w("Label3")) && isShown(w("Label6")));
    QVERIFY(w("SpeedButton6")->isHidden());
    settle();
    QCOMPARE(overlayPixel(f, 818, 254), QColor(255, 255, 0));
    QCOMPARE(overlayPixel(f, 818 - 157, 254), QColor(255, 255, 0));
}

void WindowTests::squareShowsBothCardsPowerOnTop() {
    build("x^2");
    QCOMPARE(textOf(w("Label1")), QString("Запись функции с коэффициентами: y=(a^x)+c"));
    QVERIFY(isShown(w("Image5")) && isShown(w("Image6")));
    QCOMPARE(f->childAt(280, 440), w("Image6"));
    QVERIFY(click(w("SpeedButton6")));
    QCOMPARE(f->CandidateCount, 89);
    QCOMPARE(linesOf(w("ListBox8")), QStringList{"x(1)=0"});
}

void WindowTests::cardsStackInTheDocumentedOrder() {
    // Sibling order is stacking order, bottom first; the reciprocal card sits below the last two.
    QStringList order;
    for (const QObject* child : f->children())
        if (child->objectName().startsWith("Image") && child->objectName() != "Image1")
            order << child->objectName();
    QCOMPARE(order, (QStringList{"Image2", "Image5", "Image6", "Image7", "Image8", "Image9",
                                 "Image10", "Image11", "Image3", "Image4"}));
}

void WindowTests::logarithmStartsNearZero() {
    build("ln(x)");
    QCOMPARE(f->XStart, 0.001);
    QCOMPARE(f->N1, 4800);
    QVERIFY(isShown(w("Image10")));
    QVERIFY(click(w("SpeedButton6")));
    QCOMPARE(linesOf(w("ListBox8")), QStringList{"x(1)=1"});
}

void WindowTests::constantHasNoRootsAndItsOwnHeading() {
    build("2");
    QCOMPARE(textOf(w("Label1")), QString("Запись функции с коэффициентами: y=2"));
    QVERIFY(click(w("SpeedButton6")));
    QCOMPARE(linesOf(w("ListBox7")), QStringList{"Точек пересечения нет"});
    QCOMPARE(linesOf(w("ListBox8")), QStringList{"Корней уравнения нет"});
    QCOMPARE(textOf(w("StaticText20")), QString("y=2"));
    QCOMPARE(textOf(w("Label11")), QString("Количество точек пересечения: 0"));
}

void WindowTests::zeroFunctionHasItsOwnSearch() {
    build("0");
    QVERIFY(isShown(w("Image4")));
    QVERIFY(isShown(w("SpeedButton2")));
    QVERIFY(w("SpeedButton6")->isHidden());
    QVERIFY(click(w("SpeedButton2")));
    const QStringList points = linesOf(w("ListBox7"));
    const QStringList roots = linesOf(w("ListBox8"));
    QCOMPARE(points.size(), 10000);
    QCOMPARE(roots.size(), 10000);
    QCOMPARE(points.front(), QString("x(1)=-5      y(1)=0"));
    QVERIFY(roots.back().startsWith("x(10000)=4,99"));
    QCOMPARE(textOf(w("Label11")), QString("Количество точек пересечения: 10000"));
    QCOMPARE(textOf(w("StaticText20")), QString("Корни уравнения: y=0"));
    QCOMPARE(textOf(w("StaticText15")), QString("Координаты точек пересечения"));
    QVERIFY(w("SpeedButton2")->isHidden());
    settle();
    for (int x : {818 - 240, 818, 818 + 240})
        QCOMPARE(overlayPixel(f, x, 254), QColor(255, 255, 0));
}

void WindowTests::enteredToleranceListsEveryNearSample() {
    build("x^2");
    QVERIFY(click(w("SpeedButton6")));
    for (int i = 0; i < 3; ++i)
        QVERIFY(click(w("Label6"))); // the point enlarged to 7 pixels
    QVERIFY(click(w("StaticText17")));
    QVERIFY(f->EntryMode == function_roots::Entry::Tolerance);
    QVERIFY(w("Panel1")->isEnabled());
    QVERIFY(isShown(w("Edit4")) && isShown(w("Label8")));
    QVERIFY(w("StaticText17")->isHidden());
    // The point is erased down to the plot picture: the overlay holds the graph only.
    settle();
    int notGraph = 0;
    kit::Canvas& c = f->canvas();
    for (int y = 0; y < c.image().height(); ++y)
        for (int x = 0; x < c.image().width(); ++x)
            notGraph += c.pixel(x, y).alpha() != 0 && c.pixel(x, y) != QColor(0, 0, 255);
    QCOMPARE(notGraph, 0);

    // Out of range: the message, and the edit keeps the wrong text.
    key("SpeedButton13");
    key("SpeedButton12");
    key("SpeedButton22");
    QCOMPARE(textOf(w("Edit4")), QString("0,9"));
    QVERIFY(isShown(w("SpeedButton4")) && isShown(w("SpeedButton25")));
    QVERIFY(click(w("SpeedButton4")));
    QCOMPARE(lastMessage(), QString("Допущена ошибка ввода погрешности."));
    QCOMPARE(textOf(w("Edit4")), QString("0,9"));

    QVERIFY(click(w("SpeedButton25")));
    QCOMPARE(textOf(w("Edit4")), QString());
    QVERIFY(typeInto(w("Edit4"), "0,002"));
    QVERIFY(click(w("SpeedButton4")));
    const QStringList points = linesOf(w("ListBox7"));
    QCOMPARE(points.size(), 89);
    QVERIFY(points[0].contains("           y(1)="));
    QCOMPARE(textOf(w("Label11")),
             QString("Количество точек пересечения основных и приближенных: 89"));
    QCOMPARE(textOf(w("StaticText20")), QString("Корни уравнения:  x^2=0")); // left as it was
    QVERIFY(w("Edit4")->isHidden() && w("Label8")->isHidden());
}

void WindowTests::pointSizeButtons() {
    build("sin(x)");
    QVERIFY(click(w("SpeedButton6")));
    QStringList sizes;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(click(w("Label6")));
        sizes << textOf(w("Label4"));
    }
    QCOMPARE(sizes, (QStringList{"5", "6", "7", "7"}));
    QVERIFY(click(w("Label3")));
    QCOMPARE(textOf(w("Label4")), QString("6"));
    QVERIFY(isShown(w("Shape2")) && isShown(w("Shape4")));
    // The bars lie on the axes of the plot picture: one x-axis, one y-axis.
    QVERIFY(w("Shape4")->geometry().contains(700, 254));
    QVERIFY(w("Shape2")->geometry().contains(818, 100));
    for (int i = 0; i < 4; ++i)
        QVERIFY(click(w("Label3")));
    QCOMPARE(textOf(w("Label4")), QString("4"));
    settle();
    QCOMPARE(overlayPixel(f, 818 + 157, 254), QColor(255, 255, 0));
}

void WindowTests::resetEmptiesTheFunction() {
    build("sin(x)");
    QVERIFY(click(w("SpeedButton6")));
    QVERIFY(click(w("StaticText16")));
    QCOMPARE(textOf(w("Edit3")), QString());
    QVERIFY(isShown(w("StaticText16")));
    QVERIFY(w("Image7")->isHidden());
    QVERIFY(w("Label28")->isHidden());
    QVERIFY(w("ListBox7")->isHidden() && w("Label3")->isHidden() && w("Label11")->isHidden());
    QVERIFY(w("Panel1")->isEnabled());
    QVERIFY(isShown(w("Label1"))); // the family text stays
    QCOMPARE(f->EntryBuffer, std::string());
    settle();
    QCOMPARE(overlayPixel(f, 818, 254).alpha(), 0);
}

void WindowTests::changedFunctionWithdrawsTheSearches() {
    build("0");
    QVERIFY(typeInto(w("Edit3"), "x"));
    QVERIFY(w("SpeedButton2")->isHidden()); // the y = 0 search belongs to the function 0 only
    QVERIFY(isShown(w("Label28")));
    QVERIFY(click(w("StaticText16")));
    QVERIFY(w("SpeedButton2")->isHidden());
}

// After a search with an entered tolerance, the next function's plot button is not covered
// by the tolerance controls, and nothing of the old search is left to press.
void WindowTests::newFunctionAfterToleranceSearchCanBePlotted() {
    build("sin(x)");
    QVERIFY(click(w("SpeedButton6")));
    QVERIFY(click(w("StaticText17")));
    QVERIFY(typeInto(w("Edit4"), "0,005"));
    QVERIFY(click(w("SpeedButton4")));
    QVERIFY(typeInto(w("Edit3"), "x^2"));
    QVERIFY(click(w("Label28")));
    for (const char* old :
         {"SpeedButton25", "Edit4", "Label8", "Label11", "Label3", "Label6", "StaticText19"})
        QVERIFY2(w(old)->isHidden(), old);
    QVERIFY(click(w("SpeedButton1")));
    QVERIFY(w("SpeedButton1")->isHidden()); // plotted
    QCOMPARE(textOf(w("Edit4")), QString("0,005"));
    QVERIFY(isShown(w("SpeedButton6")));
    QVERIFY(click(w("SpeedButton6")));
    QCOMPARE(linesOf(w("ListBox8")), QStringList{"x(1)=0"});
}

void WindowTests::rejectedFunctionLeavesNoSearch() {
    build("x y");
    QCOMPARE(lastMessage(), QString("Expression has blanks"));
    QVERIFY(w("SpeedButton6")->isHidden());
    QVERIFY(isShown(w("SpeedButton1")));
}

void WindowTests::graphStaysInsideThePlotPicture() {
    // 1/x passes within 1e-13 of 0: values far beyond any pixel range must not stop the plot.
    build("1/x");
    QVERIFY2(messages().isEmpty(), qPrintable(messages().join("; ")));
    QCOMPARE(f->N1, 9601);
    QVERIFY(isShown(w("Image11")));
    // x*x-6 reaches -6 at x = 0, below the picture: nothing is drawn over the result area.
    QVERIFY(click(w("StaticText16")));
    build("x*x-6");
    settle();
    QCOMPARE(overlayPixel(f, 818, 254 + 300).alpha(), 0);
    QCOMPARE(overlayPixel(f, 818 + 100, 254 + 100), QColor(0, 0, 255)); // x = 2: y = -2
    // x*x-4.5 runs through the point-size buttons at the bottom of the picture: redrawn, it
    // passes beneath them and leaves them readable.
    QVERIFY(click(w("StaticText16")));
    build("x*x-4.5");
    QVERIFY(click(w("SpeedButton6")));
    QVERIFY(click(w("StaticText17")));
    settle();
    int onButtons = 0;
    for (const char* name : {"Label3", "StaticText19", "Label6", "Label11"}) {
        const QRect r = w(name)->geometry();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                onButtons += overlayPixel(f, x, y).alpha() != 0;
    }
    QCOMPARE(onButtons, 0);
}

void WindowTests::captionsAndHeadingsShowWhole() {
    QVERIFY(typeInto(w("Edit3"), "sin(x)"));
    QVERIFY(click(w("Label28")));
    // The main button's caption on one line, clear of the button's edges.
    QWidget* button = w("SpeedButton1");
    const QRect caption = inkBounds(button, QColor(0, 128, 0));
    QVERIFY(!caption.isEmpty());
    QVERIFY2(caption.height() <= button->fontMetrics().height(),
             qPrintable(QString::number(caption.height())));
    QVERIFY(caption.top() > 0 && caption.bottom() < button->height() - 1);
    QVERIFY(caption.left() > 0 && caption.right() < button->width() - 1);

    // Each heading's text, descenders included, lies above the list under it.
    QVERIFY(click(w("SpeedButton1")));
    QVERIFY(click(w("SpeedButton6")));
    settle();
    const struct {
        const char *heading, *list;
        QColor ink;
    } pairs[] = {{"StaticText15", "ListBox7", QColor(0, 128, 128)},
                 {"StaticText20", "ListBox8", QColor(0, 128, 0)}};
    for (const auto& p : pairs) {
        QWidget* heading = w(p.heading);
        const QRect text = inkBounds(heading, p.ink);
        QVERIFY2(!text.isEmpty(), p.heading);
        QVERIFY2(heading->y() + text.bottom() < w(p.list)->y(), p.heading);
    }
}

void WindowTests::rootsHeadingShowsWhole_data() {
    QTest::addColumn<QString>("function");
    QTest::newRow("short") << "sin(x)";
    QTest::newRow("eleven characters and more") << "sqrt(abs(x))-1";
    QTest::newRow("long") << "sqrt(abs(x))-1+sin(x)*cos(x)/2";
    QTest::newRow("very long") << "sqrt(abs(x))-1+sin(x)*cos(x)/2+x^2-3*x+abs(x-1)*abs(x+1)-1+x/7";
}
// From "Корни" to "=0", inside its box and above the roots list, whatever the function's
// length.
void WindowTests::rootsHeadingShowsWhole() {
    QFETCH(QString, function);
    build(function);
    QVERIFY(click(w("SpeedButton6")));
    settle();
    QWidget* heading = w("StaticText20");
    const QString expected = "Корни уравнения:  " + function + "=0";
    const QString shown = textOf(heading);
    QCOMPARE(QString(shown).remove('\n').remove(' '), QString(expected).remove(' '));
    if (function == "sin(x)") QCOMPARE(shown, expected);
    const QRect ink = inkBounds(heading, QColor(0, 128, 0));
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() > 0 && ink.right() < heading->width() - 1,
             qPrintable(
                 QString("%1 … %2 of %3").arg(ink.left()).arg(ink.right()).arg(heading->width())));
    QVERIFY(ink.top() > 0 && ink.bottom() < heading->height() - 1);
    QVERIFY(heading->geometry().bottom() < w("ListBox8")->y());
    QVERIFY(heading->y() >= 500 - 12); // at most a strip of the plot's edge
}

void WindowTests::disabledFunctionKeysLookDisabled() {
    const char* names[] = {"Label9",  "Label13", "Label14", "Label15", "Label16",
                           "Label17", "Label20", "Label27", "Label19"};
    auto ground = [](QWidget* key) { return key->grab().toImage().pixelColor(1, 1); };
    std::map<std::string, QColor> enabledGround;
    for (const char* name : names)
        enabledGround[name] = ground(w(name));
    QVERIFY(typeInto(w("Edit3"), "sin(x)"));
    QVERIFY(click(w("Label28"))); // disables the keypad
    for (const char* name : names) {
        QWidget* key = w(name);
        QVERIFY(!key->isEnabled());
        // A faded ground, and a grey caption: its darkest pixel has no colour of its own.
        QVERIFY2(ground(key) != enabledGround[name], name);
        const QImage shown = key->grab().toImage();
        QColor darkest = Qt::white;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixelColor(x, y).lightness() < darkest.lightness())
                    darkest = shown.pixelColor(x, y);
        QVERIFY2(darkest.saturation() < 40, name);
    }
    // Enabled again, they have their colours back.
    QVERIFY(click(w("StaticText16")));
    for (const char* name : names)
        QCOMPARE(ground(w(name)), enabledGround[name]);
}

KIT_TEST_MAIN(WindowTests)
#include "WindowTests.moc"
