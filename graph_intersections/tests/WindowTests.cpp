#include "graph_intersections/Program.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>

using namespace kit::testing;
using graph_intersections::TForm1;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kMaroon(128, 0, 0);
const QColor kYellow(255, 255, 0);
const QRect kPlot(570, 136, 500, 500); // the plot picture

// Drawn pixels of the window's overlay that lie outside `area` or have none of `colours`.
int strayPixels(kit::Form* f, const QRegion& area, std::initializer_list<QColor> colours) {
    int stray = 0;
    kit::Canvas& c = f->canvas();
    for (int y = 0; y < c.image().height(); ++y)
        for (int x = 0; x < c.image().width(); ++x) {
            const QColor p = c.pixel(x, y);
            if (p.alpha() == 0) continue;
            if (!area.contains(QPoint(x, y)) ||
                std::find(colours.begin(), colours.end(), p) == colours.end())
                ++stray;
        }
    return stray;
}

struct Bounds {
    QString start1 = "-5", end1 = "5", start2 = "-5", end2 = "5";
};

} // namespace

class WindowTests : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture<graph_intersections::Program>> program;
    TForm1* f = nullptr;

    template <class T = QWidget> T* w(const char* name) { return find<T>(f, name); }
    QString text(const char* name) { return textOf(w(name)); }
    QStringList lines(const char* name) { return linesOf(w(name)); }

    // The pupil's road up to the tables: equation, then the four bounds, each confirmed.
    void enterEquation(const QString& equation, const Bounds& b = {}) {
        QVERIFY(click(f, "Label7"));
        QVERIFY(typeInto(w("Edit3"), equation));
        QVERIFY(click(f, "Label28"));
        QVERIFY(click(f, "Label1"));
        QVERIFY(typeInto(w("Edit1"), b.start1));
        QVERIFY(click(f, "Label2"));
        QVERIFY(typeInto(w("Edit2"), b.end1));
        QVERIFY(click(f, "Label21"));
        QVERIFY(typeInto(w("Edit6"), b.start2));
        QVERIFY(click(f, "Label22"));
        QVERIFY(typeInto(w("Edit7"), b.end2));
    }
    void tabulateAndPlot(const QString& equation, const Bounds& b = {}) {
        enterEquation(equation, b);
        QVERIFY(click(f, "SpeedButton2"));
        QVERIFY(click(f, "SpeedButton1"));
    }

private slots:
    void init() {
        program = std::make_unique<ProgramFixture<graph_intersections::Program>>();
        f = (*program)->form1();
    }
    void cleanup() {
        program.reset();
        f = nullptr;
    }

    void typicalRoadSineAgainstHalfLine() {
        enterEquation("sin(x)=x/2");
        QCOMPARE(text("Label29"), "f1=sin(x)");
        QCOMPARE(text("Label18"), "f2=x/2");
        QVERIFY(click(f, "SpeedButton2"));
        QCOMPARE(text("Label10"), "Кол-во значений 1-ой функции N1=10000");
        QCOMPARE(text("Label23"), "Кол-во  значений 2-ой функции N2=10000");
        QCOMPARE(text("StaticText18"), "100%");
        const QStringList x1 = lines("ListBox1");
        QCOMPARE(x1.size(), 10000);
        QCOMPARE(x1.first(), "x1(1)=-5");
        QVERIFY(x1.last().startsWith("x1(10000)=4,99"));
        QCOMPARE(lines("ListBox4").first(), "y2(1)=-2,5");
        QCOMPARE(text("StaticText5"), "y1(1)=sin(x)");
        QCOMPARE(text("StaticText6"), "y2(1)=x/2");
        QCOMPARE(text("Label12"), "1");

        QVERIFY(click(f, "SpeedButton1"));
        QCOMPARE(overlayPixel(f, 870, 344), kBlue); // sin(1) ≈ 0.84: 42 pixels above the axis
        QCOMPARE(lines("ListBox1").size(), 20000);  // the common interval tabulated again below
        QVERIFY(isShown(w("SpeedButton6")));
        QVERIFY(isShown(w("StaticText16")));

        QVERIFY(click(f, "SpeedButton6"));
        QCOMPARE(text("Label11"), "Количество точек пересечения: 3");
        const QStringList points = lines("ListBox7");
        QCOMPARE(points.size(), 3);
        QVERIFY(points[0].startsWith("x(1)=-1,89"));
        QCOMPARE(points[1], "x(2)=0           y(2)=0");
        QVERIFY(points[2].startsWith("x(3)=1,89"));
        QCOMPARE(lines("ListBox8")[1], "x(2)=0");
        QCOMPARE(lines("ListBox3"), QStringList({"n(1)=4", "n(2)=9", "n(3)=4"}));
        QCOMPARE(overlayPixel(f, 820, 386), kYellow);
        QVERIFY(messages().isEmpty());
    }

    void squareAgainstConstantBothSearches() {
        tabulateAndPlot("x^2=0.01");
        QVERIFY(click(f, "SpeedButton6"));
        // One point at each root, -0.1 and 0.1, each of its own run of 20 near samples.
        const QStringList merged = lines("ListBox7");
        QCOMPARE(merged.size(), 2);
        QVERIFY2(merged[0].startsWith("x(1)=-0,099") && merged[0].contains("y(1)=0,0099"),
                 qPrintable(merged[0]));
        QVERIFY2(merged[1].startsWith("x(2)=0,099") && merged[1].contains("y(2)=0,0099"),
                 qPrintable(merged[1]));
        QCOMPARE(lines("ListBox3"), QStringList({"n(1)=20", "n(2)=20"}));

        // Erasing the points, enlarged to 7 pixels, leaves the graphs and no trace of them.
        for (int i = 0; i < 3; ++i)
            QVERIFY(click(f, "Label6"));
        QVERIFY(click(f, "StaticText17"));
        QCOMPARE(strayPixels(f, kPlot, {kBlue, kMaroon}), 0);
        QVERIFY(click(f, "Label8"));
        for (const char* key :
             {"SpeedButton13", "SpeedButton12", "SpeedButton13", "SpeedButton13", "SpeedButton15"})
            QVERIFY(click(f, key)); // 0,002 on the keypad
        QCOMPARE(text("Edit4"), "0,002");
        QVERIFY(click(f, "SpeedButton4"));
        QCOMPARE(lines("ListBox7").size(), 40);
        QCOMPARE(lines("ListBox8").size(), 40);
        QCOMPARE(text("Label11"), "Количество точек пересечения основных и приближенных:  40");
    }

    void toleranceOutsideItsRangeIsRefused() {
        tabulateAndPlot("x=x/2", {"-1", "1", "-1", "1"});
        QVERIFY(click(f, "SpeedButton6"));
        QVERIFY(click(f, "StaticText17"));
        QVERIFY(click(f, "Label8"));
        QVERIFY(typeInto(w("Edit4"), "0,081"));
        QVERIFY(click(f, "SpeedButton4"));
        QCOMPARE(lastMessage(), "Допущена ошибка ввода погрешности.");
        QCOMPARE(text("Edit4"), "");
        QVERIFY(w("SpeedButton4")->isHidden());
    }

    void parallelLinesHaveNoPoint() {
        tabulateAndPlot("x=x+1");
        QVERIFY(click(f, "SpeedButton6"));
        QCOMPARE(lines("ListBox7"), QStringList({"Точек пересечения нет"}));
        QCOMPARE(lines("ListBox8"), QStringList({"Корней уравнения нет"}));
        QCOMPARE(text("Label11"), "Количество точек пересечения: 0");
    }

    void pointSizeSteps() {
        tabulateAndPlot("x=1", {"0", "2", "0", "2"});
        QVERIFY(click(f, "SpeedButton6"));
        QVERIFY(click(f, "Label3")); // "<" at 4 stays at 4
        QCOMPARE(text("Label4"), "4");
        QVERIFY(isShown(w("Shape2")));
        QStringList sizes;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(click(f, "Label6"));
            sizes << text("Label4");
        }
        QCOMPARE(sizes, QStringList({"5", "6", "7", "7"}));
        QCOMPARE(overlayPixel(f, 870, 336), kYellow); // the point (1, 1)
        QCOMPARE(overlayPixel(f, 873, 336), kYellow); // drawn 7 pixels wide
        QVERIFY(click(f, "Label3"));
        QCOMPARE(text("Label4"), "6");
        // Only the left button makes them smaller.
        QVERIFY(press(w("Label3"), Centre, Qt::RightButton));
        QVERIFY(release(w("Label3"), Centre, Qt::RightButton));
        QCOMPARE(text("Label4"), "6");
    }

    // tan(x) = x: the crossings at ±4.4934 are too steep for a sample to fall near; the
    // poles at ±π/2 and ±3π/2 are no roots.
    void steepCrossingsAreListed() {
        tabulateAndPlot("tan(x)=x");
        QVERIFY(click(f, "SpeedButton6"));
        const QStringList roots = lines("ListBox8");
        QCOMPARE(roots.size(), 3);
        QVERIFY2(roots[0].startsWith("x(1)=-4,493"), qPrintable(roots[0]));
        QCOMPARE(roots[1], "x(2)=0");
        QVERIFY2(roots[2].startsWith("x(3)=4,493"), qPrintable(roots[2]));
        QCOMPARE(text("Label11"), "Количество точек пересечения: 3");
        QCOMPARE(overlayPixel(f, 820 + 225, 386 - 225), kYellow); // (4.4934, 4.4934)
    }

    void sameGraphOnBothSides_data() {
        QTest::addColumn<QString>("equation");
        QTest::newRow("the same text") << "x*x=x*x";
        QTest::newRow("written differently") << "x*x=x^2";
    }
    void sameGraphOnBothSides() {
        QFETCH(QString, equation);
        tabulateAndPlot(equation, {"-1", "1", "-1", "1"});
        QVERIFY(click(f, "SpeedButton6"));
        const QStringList coords = lines("ListBox7");
        QCOMPARE(coords.size(), 2000 + 1);
        QCOMPARE(coords.first(), "x(1)=-1      y(1)=1");
        QCOMPARE(lines("ListBox8")[1], "x(2)=-0,999");
        QCOMPARE(overlayPixel(f, 845, 374), kYellow); // x = 0.5, y = 0.25 painted with dots
    }

    void boundsAreCheckedAgainstMinusFiveToFive_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        const QString start = "Допущена ошибка ввода начального значения аргумента.";
        const QString end = "Допущена ошибка ввода конечного значения аргумента.";
        for (int which = 0; which < 4; ++which) {
            const QString m = which % 2 ? end : start;
            const QByteArray tag = QByteArray::number(which);
            QTest::newRow(tag + " -5") << which << "-5"
                                       << "";
            QTest::newRow(tag + " 5") << which << "5"
                                      << "";
            QTest::newRow(tag + " -5,001") << which << "-5,001" << m;
            QTest::newRow(tag + " 5,001") << which << "5,001" << m;
        }
    }
    void boundsAreCheckedAgainstMinusFiveToFive() {
        QFETCH(int, which);
        QFETCH(QString, value);
        QFETCH(QString, message);
        // Each bound is keyed into its edit and checked by the next prompt (the last by the
        // tables).
        const char* edits[4] = {"Edit1", "Edit2", "Edit6", "Edit7"};
        const char* confirms[4] = {"Label2", "Label21", "Label22", "SpeedButton2"};
        QVERIFY(click(f, "Label7"));
        QVERIFY(typeInto(w("Edit3"), "x=1"));
        QVERIFY(click(f, "Label28"));
        QVERIFY(click(f, "Label1"));
        for (int i = 0; i <= which; ++i) {
            QVERIFY(typeInto(w(edits[i]), i == which ? value : "0"));
            QVERIFY(click(f, confirms[i]));
        }
        QCOMPARE(messages().isEmpty() ? QString() : messages().first(), message);
        QCOMPARE(text(edits[which]), message.isEmpty() ? value : QString());
    }

    void startEqualToEndGivesNoSamples() {
        enterEquation("x=1", {"2", "2", "2", "2"});
        QVERIFY(click(f, "SpeedButton2"));
        QCOMPARE(text("Label10"), "Кол-во значений 1-ой функции N1=0");
        QVERIFY(lines("ListBox1").isEmpty());
    }

    // The keypad is disabled until an equation is entered: its coloured function keys look
    // disabled too (faded ground, grey caption) and get their colours with the keypad.
    void disabledFunctionKeysLookDisabled() {
        const QStringList keys{"Label9",  "Label13", "Label14", "Label15", "Label16",
                               "Label17", "Label20", "Label27", "Label19"};
        const auto ground = [&](const QString& name) {
            return find(f, name)->grab().toImage().pixelColor(1, 1);
        };
        std::map<QString, QColor> disabledGround;
        for (const QString& name : keys) {
            QVERIFY2(!find(f, name)->isEnabled(), qPrintable(name));
            const QColor own = find(f, name)->palette().color(QPalette::Active, QPalette::Window);
            disabledGround[name] = ground(name);
            QVERIFY2(disabledGround[name] != own, qPrintable(name));
        }
        QVERIFY(click(f, "Label7"));
        for (const QString& name : keys) {
            QVERIFY2(find(f, name)->isEnabled(), qPrintable(name));
            QCOMPARE(ground(name),
                     find(f, name)->palette().color(QPalette::Active, QPalette::Window));
        }
    }

    void keypadWritesIntoTheEditOfItsMode() {
        QVERIFY(click(f, "Label7"));
        for (const char* key : {"Label9", "SpeedButton8", "SpeedButton11", "SpeedButton9",
                                "SpeedButton24", "Label27", "SpeedButton15"})
            QVERIFY(click(f, key));
        QCOMPARE(text("Edit3"), "sin(x)=^2");
        QVERIFY(click(f, "Label28"));
        QVERIFY(click(f, "Label1")); // mode 3: the start of f1
        for (const char* key : {"SpeedButton23", "SpeedButton15", "SpeedButton12", "SpeedButton18"})
            QVERIFY(click(f, key));
        QCOMPARE(text("Edit1"), "-2,5");
        QVERIFY(click(f, "SpeedButton11")); // "x" is no key of mode 3
        QCOMPARE(text("Edit1"), "-2,5");
        QCOMPARE(f->EntryBuffer, std::string("-2,5x"));
        QCOMPARE(text("Edit3"), "sin(x)=^2");
    }

    void movingAStoredGraphByItsMarker() {
        tabulateAndPlot("sin(x)=x/2");
        QVERIFY(click(f, "StaticText5"));
        QWidget* marker = w("Shape5");
        QVERIFY(isShown(marker));
        QVERIFY(press(marker, QPoint(8, 8)));
        QCOMPARE(overlayPixel(f, 870, 344).alpha(), 0); // erased where it was
        // Each move shifts the marker by the pointer's place in it, less the pressed place, plus 5.
        QVERIFY(moveTo(marker, QPoint(53, 0))); // 50 right, 3 up
        for (int i = 0; i < 15; ++i)
            QVERIFY(moveTo(marker, QPoint(3, 0)));
        QVERIFY(moveTo(marker, QPoint(3, 1))); // 50 up in all
        QVERIFY(release(marker, QPoint(3, 3)));
        auto* shape = find<kit::Shape>(f, "Shape5");
        QCOMPARE(QPoint(shape->Left(), shape->Top()), QPoint(866, 332));
        // Redrawn with its origin at the marker's centre (870, 336): one unit right and up.
        QCOMPARE(overlayPixel(f, 920, 294), kBlue);
        QCOMPARE(overlayPixel(f, 920, 295), kBlue);
        QCOMPARE(overlayPixel(f, 820, 150), QColor(Qt::black)); // then the axes with ticks
        QVERIFY(isShown(w("Label12")));
    }

    void deletingAStoredGraph() {
        enterEquation("sin(x)=x/2");
        QVERIFY(click(f, "SpeedButton2"));
        settle();
        const QColor picture = windowPixel(f, 870, 344);
        QVERIFY(click(f, "SpeedButton1"));
        f->Button1Click(); // no row picked yet: names no graph
        QCOMPARE(overlayPixel(f, 870, 344), kBlue);
        QVERIFY(click(f, "StaticText5"));
        QVERIFY(click(f, "Button1"));
        QVERIFY(w("Button1")->isHidden());
        // The picture shows again where the graph was; on it lie only the other graph and the
        // axes drawn back, no colour of an erase.
        QCOMPARE(overlayPixel(f, 870, 344).alpha(), 0);
        QCOMPARE(windowPixel(f, 870, 344), picture);
        QCOMPARE(strayPixels(f, kPlot, {kMaroon, QColor(Qt::black)}), 0);
    }

    // Steep graphs, their points and a graph moved far by its marker stay in the plot picture,
    // and redrawn graphs stay off the count that lies on it.
    void drawingStaysInThePlot() {
        tabulateAndPlot("tan(x)=x");
        QVERIFY(click(f, "SpeedButton6"));
        QVERIFY(click(f, "Label6")); // bigger points
        QCOMPARE(strayPixels(f, kPlot, {kBlue, kMaroon, kYellow}), 0);
        QVERIFY(click(f, "StaticText17"));
        QCOMPARE(strayPixels(f, QRegion(kPlot) - w("Label11")->geometry(), {kBlue, kMaroon}), 0);
        QVERIFY(click(f, "StaticText5"));
        QWidget* marker = w("Shape5");
        QVERIFY(press(marker, QPoint(4, 4)));
        QVERIFY(moveTo(marker, QPoint(4, 150))); // the marker goes below the plot's middle
        QVERIFY(release(marker, QPoint(4, 4)));
        QCOMPARE(strayPixels(f, kPlot, {kBlue, kMaroon, kYellow, QColor(Qt::black)}), 0);
        QVERIFY(messages().isEmpty());
    }

    void deletingAndMovingKeepEachGraphsOwnInterval() {
        // f1 over −5 … 5, f2 over 0 … 2: the plot narrows both to 0 … 2 for the search, but
        // graph 1 of f1 is still the whole parabola.
        tabulateAndPlot("x*x=1", {"-5", "5", "0", "2"});
        const QPoint leftBranch(770, 336); // (−1, 1)
        QCOMPARE(overlayPixel(f, leftBranch.x(), leftBranch.y()), kBlue);
        QVERIFY(click(f, "StaticText5"));
        QWidget* marker = w("Shape5");
        QVERIFY(press(marker, QPoint(4, 4)));
        QCOMPARE(overlayPixel(f, leftBranch.x(), leftBranch.y()).alpha(), 0); // erased
        QVERIFY(release(marker, QPoint(4, 4))); // redrawn in place: the marker has not moved
        QCOMPARE(overlayPixel(f, leftBranch.x(), leftBranch.y()), kBlue);
        QVERIFY(click(f, "Button1"));
        QCOMPARE(overlayPixel(f, leftBranch.x(), leftBranch.y()).alpha(), 0); // erased
    }

    void failedTabulationOffersNoPlotAndStoresNothing() {
        tabulateAndPlot("x=1", {"-1", "1", "-1", "1"});
        QCOMPARE(text("StaticText18"), "Ждите!"); // the last caption of the hidden box
        // A formula the parser refuses, then one whose second sample divides by zero.
        for (const QString& equation : {QString("x=(1"), QString("1/x=x")}) {
            clearMessages();
            enterEquation(equation, {"-0,001", "1", "-1", "1"});
            QVERIFY(click(f, "SpeedButton2"));
            QVERIFY2(!messages().isEmpty(), qPrintable(equation));
            QVERIFY2(w("SpeedButton1")->isHidden(), qPrintable(equation));
            QVERIFY(w("SpeedButton6")->isHidden()); // the last plot's search is withdrawn
            QVERIFY(w("StaticText18")->isHidden());
            QCOMPARE(text("StaticText18"), "");
            QCOMPARE(f->EquationNo, 1);
            QCOMPARE(text("Label12"), "1");
            QVERIFY(w("StaticText7")->isHidden()); // no row 2
            QCOMPARE(f->Graphs.runCount(2, 1), 0);
        }
        QCOMPARE(f->Graphs.runCount(1, 1), 2000); // equation 1 as it was
        QCOMPARE(f->Graphs.sample(1, 1, 1), -1.0);
        // The next equation that tabulates is number 2.
        enterEquation("x=0", {"-1", "1", "-1", "1"});
        QVERIFY(click(f, "SpeedButton2"));
        QCOMPARE(text("Label12"), "2");
        QCOMPARE(text("StaticText7"), "y1(2)=x");
    }

    void clearingAllStartsAgainAtEquationOne() {
        tabulateAndPlot("sin(x)=x/2");
        QVERIFY(click(f, "StaticText5"));
        QVERIFY(click(f, "StaticText6"));
        QVERIFY(isShown(w("Button1")));
        QVERIFY(click(f, "StaticText16"));
        settle();
        for (const char* name :
             {"Edit1", "Edit2", "Edit3", "Edit6", "Edit7", "ListBox1", "ListBox7", "StaticText5",
              "StaticText6", "SpeedButton6", "StaticText16", "Label24", "Button1", "Button2"})
            QVERIFY2(w(name)->isHidden(), name);
        QVERIFY(lines("ListBox1").isEmpty());
        QCOMPARE(overlayPixel(f, 870, 344).alpha(), 0); // all drawing gone
        QCOMPARE(f->EquationNo, 0);
        enterEquation("cos(x)=x");
        QVERIFY(click(f, "SpeedButton2"));
        QCOMPARE(text("Label12"), "1");
        QCOMPARE(text("StaticText5"), "y1(1)=cos(x)");
    }

    void storesAreNeverWrittenPast() {
        // Bounds typed in after their check: more samples than a function holds.
        enterEquation("x=1");
        QVERIFY(typeInto(w("Edit2"), "100"));
        QVERIFY(click(f, "SpeedButton2"));
        QCOMPARE(
            lastMessage(),
            "Слишком широкий промежуток: у функции может быть не более 20000 значений аргумента.");
        QVERIFY(lines("ListBox1").isEmpty());
        // A sixth equation gets no row; the 201st is refused.
        clearMessages();
        enterEquation("x=2", {"0", "0,001", "0", "0,001"});
        for (int i = 0; i < 200; ++i)
            f->SpeedButton2Click();
        QCOMPARE(text("Label12"), "200");
        QVERIFY(w("StaticText5")->isVisible());
        QCOMPARE(text("StaticText13"), "y1(5)=x");
        QVERIFY(messages().isEmpty());
        QVERIFY(click(f, "SpeedButton2"));
        QCOMPARE(lastMessage(),
                 "Сохранено 200 уравнений. Нажмите \"Удалить графики\", чтобы начать заново.");
        QCOMPARE(text("Label12"), "200");
    }

    void secondClickWhilePlottingKeepsSamplesSound() {
        enterEquation("sin(x)=x/2");
        QVERIFY(click(f, "SpeedButton2"));
        QVERIFY(typeInto(w("Edit2"), "5,5")); // unchecked: the plot loop passes the samples
        bool clickedAgain = false;
        QTimer::singleShot(0, f, [&] { clickedAgain = click(f, "SpeedButton1"); });
        QVERIFY(click(f, "SpeedButton1"));
        QVERIFY(clickedAgain);
        QCOMPARE(text("Label10"), "Кол-во значений 1-ой функции N1=10000");
        QVERIFY(isShown(w("SpeedButton6")));
        QVERIFY(click(f, "SpeedButton6"));
        QCOMPARE(text("Label11"), "Количество точек пересечения: 3");
    }
};

KIT_TEST_MAIN(WindowTests)
#include "WindowTests.moc"
