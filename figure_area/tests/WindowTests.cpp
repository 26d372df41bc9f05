// The figure area window walked as a pupil would: entry, plotting, crossings, the marker,
// limits, Monte Carlo runs, the area by filling and the hand-drawn figure.
#include "figure_area/FigureColors.h"
#include "figure_area/Program.h"
#include "ui_kit/testing/KitTest.h"
#include "ui_kit/testing/ProgramFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <cmath>
#include <memory>

using namespace kit::testing;
using figure_area::TForm1;

namespace {

struct Window : ProgramFixture<figure_area::Program> {
    TForm1* f() const { return program().form1(); }
    QWidget* operator[](const QString& name) const { return control(name); }
    bool clickOn(const QString& name) const { return click((*this)[name]); }
    bool type(const QString& edit, const QString& text) const {
        return typeInto((*this)[edit], text);
    }

    // The pupil's road up to the plotted graphs.
    void plot(const QString& f1, const QString& f2, const QString& from, const QString& to) const {
        QVERIFY(clickOn("Label1"));
        QVERIFY(type("Edit1", f1));
        QVERIFY(clickOn("Label2"));
        QVERIFY(type("Edit2", f2));
        QVERIFY(clickOn("Label3"));
        QVERIFY(type("Edit3", from));
        QVERIFY(clickOn("Label4"));
        QVERIFY(type("Edit4", to));
        QVERIFY(plotClick());
    }
    // "Удалить графики" lies over the plotting button once shown; its lower strip stays free.
    bool plotClick() const { return click((*this)["SpeedButton1"], QPoint(96, 28)); }
    void limits(const QString& left, const QString& right) const {
        QVERIFY(clickOn("Label5"));
        QVERIFY(type("Edit5", left));
        QVERIFY(clickOn("Label6"));
        QVERIFY(type("Edit6", right));
        QVERIFY(clickOn("Button1"));
    }
    void run(const QString& n) const {
        QVERIFY(type("Edit7", n));
        QVERIFY(clickOn("Button3"));
    }
    QStringList lines(const QString& list) const { return linesOf((*this)[list]); }
    // The pupil's road to the drawing field: graphs, limits, a Monte Carlo run, the area by
    // filling, the drawing button.
    void openDrawingField() const {
        plot("sin(x)", "cos(x)", "-5", "5");
        limits("-2", "3");
        QVERIFY(clickOn("Label7"));
        run("100");
        for (const char* button : {"Button4", "Button5", "Button7"}) {
            settle();
            QVERIFY2(clickOn(button), button);
        }
        settle();
        QVERIFY(isShown((*this)["Image3"]));
    }
};

} // namespace

class WindowTests : public QObject {
    Q_OBJECT
private slots:
    void keypadFollowsTheEntryMode() {
        Window w;
        QVERIFY(!w["Panel1"]->isEnabled());
        QVERIFY(w.clickOn("Label1"));
        QVERIFY(w.clickOn("SpeedButton14")); // "1"
        QVERIFY(w.clickOn("SpeedButton23")); // "-"
        QVERIFY(w.clickOn("SpeedButton15")); // "2"
        QCOMPARE(textOf(w["Edit1"]), QString("1-2"));
        QVERIFY(isShown(w["Label2"]));
        QVERIFY(w.clickOn("Label2"));
        QVERIFY(textOf(w["Edit2"]).isEmpty());
        // The head of a result column is the key tg; no pupil reaches it while a function is
        // typed, so its handler is called: "tan" joins the buffer and reaches the second formula.
        w.f()->columns().Label14Click();
        QCOMPARE(textOf(w["Edit2"]), QString("tan"));
    }

    void keypadInTheNumberOfPoints() {
        Window w;
        w.plot("2", "0", "-5", "5");
        w.limits("0", "1");
        QVERIFY(w.clickOn("Label7"));
        QVERIFY(w.type("Edit7", "5"));
        QVERIFY(w.clickOn("SpeedButton12")); // "," only extends the buffer in mode 7
        QCOMPARE(textOf(w["Edit7"]), QString("5"));
        // A digit goes in at the caret: the box keeps what it shows, and keys pressed for the
        // buffer alone do not leak into it.
        QVERIFY(w.clickOn("SpeedButton13"));
        QCOMPARE(textOf(w["Edit7"]), QString("50"));
    }

    void plotsAndListsCrossings() {
        Window w;
        w.plot("x", "x*x", "-2", "2");
        QCOMPARE(w.f()->samples().count, 4001); // the sums stay just below 2
        QCOMPARE(w.lines("ListBox1"), (QStringList{"x(1)=0", "x(2)=1"}));
        QVERIFY(!isShown(w["ListBox1"]));
        QVERIFY(w.clickOn("Label21"));
        QVERIFY(isShown(w["ListBox1"]) && isShown(w["StaticText1"]));
        QVERIFY(isShown(w["Label5"]));
        QVERIFY(!isShown(w["SpeedButton1"]));
        // Graph pixels: (1, 1) lies at (880, 202) on both graphs.
        settle();
        QVERIFY(overlayPixel(w.f(), 880, 202).alpha() > 0);
        QCOMPARE(overlayPixel(w.f(), 830 + 50 * -1, 252 + 50),
                 QColor(0, 0, 255)); // (-1, -1) on y = x
    }

    void identicalFormulasShowTheSharedGraph_data() {
        QTest::addColumn<QString>("f1");
        QTest::addColumn<QString>("f2");
        QTest::newRow("the same text") << "sin(x)"
                                       << "sin(x)";
        QTest::newRow("written differently") << "x"
                                             << "(x)";
    }
    void identicalFormulasShowTheSharedGraph() {
        QFETCH(QString, f1);
        QFETCH(QString, f2);
        Window w;
        w.plot(f1, f2, "0", "1");
        QCOMPARE(w.lines("ListBox1"), QStringList{"Графики функций совпадают"});
        QVERIFY(w.f()->crossings().points.empty());
    }

    void markerWritesTheLimitBeingEntered() {
        Window w;
        w.plot("x", "x*x", "-2", "2");
        QVERIFY(w.clickOn("Label5"));
        QWidget* marker = w["Shape1"];
        QVERIFY(isShown(marker));
        QVERIFY(press(marker, QPoint(5, 5)));
        QVERIFY(moveTo(marker, QPoint(5 + 875 - 826, 5)));
        QVERIFY(release(marker, QPoint(5, 5)));
        settle();
        QCOMPARE(w.f()->marker().Shape1->Left(), 875);
        QCOMPARE(textOf(w["Edit5"]), QString("1"));
        QCOMPARE(w.f()->marker().Shape2->Left(), 880);
        QVERIFY(isShown(w["Shape2"]));
        QVERIFY(!isShown(w["Label13"]));
        // Entering the right limit, a press empties its box and the release writes into it;
        // the left limit stays.
        QVERIFY(w.clickOn("Label6"));
        QVERIFY(w.type("Edit6", "0,5"));
        QVERIFY(press(marker, QPoint(5, 5)));
        QVERIFY(textOf(w["Edit6"]).isEmpty());
        QVERIFY(moveTo(marker, QPoint(5 + 25, 5)));
        QVERIFY(release(marker, QPoint(5, 5)));
        QCOMPARE(textOf(w["Edit6"]), QString("1,5"));
        QCOMPARE(textOf(w["Edit5"]), QString("1"));
    }

    void rangeAndLimitMessages() {
        Window w;
        QVERIFY(w.clickOn("Label1"));
        QVERIFY(w.type("Edit1", "2"));
        QVERIFY(w.clickOn("Label2"));
        QVERIFY(w.type("Edit2", "0"));
        QVERIFY(w.clickOn("Label3"));
        QVERIFY(w.type("Edit3", "5,5"));
        QVERIFY(w.clickOn("Label4"));
        QCOMPARE(lastMessage(), QString("Допущена ошибка ввода начального значения аргумента."));
        QVERIFY(!isShown(w["Edit3"]) && !isShown(w["Label4"]));
        QVERIFY(w.clickOn("Label3"));
        QVERIFY(w.type("Edit3", "-5"));
        QVERIFY(w.clickOn("Label4"));
        QVERIFY(w.type("Edit4", "6"));
        QVERIFY(w.plotClick());
        QCOMPARE(lastMessage(), QString("Допущена ошибка ввода конечного значения аргумента."));
        QVERIFY(!isShown(w["Edit4"]) && isShown(w["Label4"]));
        // A reversed or empty range is refused the same way.
        for (const auto& [start, end] : {std::pair{"2", "-2"}, std::pair{"-5", "-5"}}) {
            clearMessages();
            QVERIFY(w.clickOn("Label3"));
            QVERIFY(w.type("Edit3", start));
            QVERIFY(w.clickOn("Label4"));
            QVERIFY(w.type("Edit4", end));
            QVERIFY(w.plotClick());
            QCOMPARE(messages(), QStringList{"Допущена ошибка: Начальное значение аргумента "
                                             "должно быть < конечного."});
            QVERIFY(!isShown(w["Edit4"]) && isShown(w["Label4"]) && !isShown(w["Label5"]));
        }
        QVERIFY(w.clickOn("Label4"));
        QVERIFY(w.type("Edit4", "5"));
        QVERIFY(w.plotClick());
        QCOMPARE(w.f()->samples().count, 10000);

        struct Case {
            QString left, right, message;
        };
        const Case cases[] = {
            {"-6", "", "Допущена ошибка ввода левого предела заливки."},
            {"0", "7", "Допущена ошибка ввода правого предела заливки."},
            {"2", "1", "Допущена ошибка: Значение левого предела должно быть < правого."},
        };
        for (const Case& c : cases) {
            clearMessages();
            QVERIFY(w.clickOn("Label5"));
            QVERIFY(w.type("Edit5", c.left));
            QVERIFY(w.clickOn("Label6"));
            if (!c.right.isEmpty()) {
                QVERIFY(w.type("Edit6", c.right));
                QVERIFY(w.clickOn("Button1"));
            }
            QCOMPARE(messages(), QStringList{c.message});
        }
        QVERIFY(!isShown(w["Edit5"]) && !isShown(w["Edit6"]) && !isShown(w["Button1"]));
        QVERIFY(!isShown(w["Label7"])); // nothing was hatched
    }

    void constantFunctionsRoad() {
        Window w;
        w.plot("2", "0", "-5", "5");
        QVERIFY(w.lines("ListBox1").isEmpty());
        w.limits("0", "1");
        QVERIFY(isShown(w["Label7"]));
        // The hatching fills the band between y = 0 and y = 2 over 0 … 1.
        settle();
        QVERIFY(overlayPixel(w.f(), 855, 227).alpha() > 0);
        QCOMPARE(overlayPixel(w.f(), 900, 227).alpha(), 0);
        QVERIFY(w.clickOn("Label7"));
        w.run("1000");
        QCOMPARE(w.f()->monteCarlo().Points.rectBottom, 0.0);
        QCOMPARE(w.f()->monteCarlo().Points.rectTop, 2.0);
        // Every point of the rectangle lies in the band: the share of hits is 1.
        QCOMPARE(w.lines("ListBox8"), QStringList{"N(1)=1000"});
        QCOMPARE(w.lines("ListBox2"), QStringList{"M(1)=1000"});
        QCOMPARE(w.lines("ListBox4"), QStringList{"Sпрям.(1)=2"});
        QCOMPARE(w.lines("ListBox3"), QStringList{"Sфигур(1)=2"});
        QVERIFY(isShown(w["Button4"]) && isShown(w["Label19"]));

        QVERIFY(w.clickOn("Button4"));
        QVERIFY(w.clickOn("Button5"));
        QCOMPARE(w.f()->rectPixels(), 1001.0 * 100);
        QCOMPARE(w.f()->figurePixels(), 1001.0 * 100);
        QCOMPARE(w.lines("ListBox5"), QStringList{"Sфигуры(1)=2"});
        QVERIFY(w.clickOn("Button11"));
        QCOMPARE(w.lines("ListBox5"), QStringList{"Sфигуры(2)=2"});
        QVERIFY(isShown(w["Button7"]));
    }

    void triangleEstimates() {
        Window w;
        w.plot("x", "0", "-5", "5");
        w.limits("0", "1");
        QVERIFY(w.clickOn("Label7"));
        w.run("20000");
        const QString area = w.lines("ListBox3").value(0);
        QVERIFY2(area.startsWith("Sфигур(1)=0,4") || area.startsWith("Sфигур(1)=0,5"),
                 qPrintable(area));
        QCOMPARE(w.lines("ListBox4"), QStringList{"Sпрям.(1)=1"});
        QVERIFY(w.clickOn("Label19"));
        QCOMPARE(w.f()->canvas().penWidth(), 2);
        for (int i = 0; i < 8; ++i)
            QVERIFY(w.clickOn("Label19"));
        QCOMPARE(w.f()->canvas().penWidth(), 7);
        QVERIFY(w.clickOn("Button4"));
        QVERIFY(w.clickOn("Button5"));
        const double fill = w.f()->filling().FillArea;
        QVERIFY2(std::fabs(fill - 0.5) < 0.01, qPrintable(QString::number(fill)));
    }

    void pointCountsAndRunNumbers() {
        Window w;
        w.plot("2", "0", "-5", "5");
        w.limits("0", "1");
        QVERIFY(w.clickOn("Label7"));
        for (const char* refused : {"0", "20001"}) {
            clearMessages();
            w.run(refused);
            QCOMPARE(messages(), QStringList{"Допущена ошибка ввода числа Монте-Карло."});
            QVERIFY(!isShown(w["Edit7"]) && !isShown(w["Button3"]));
            QVERIFY(w.clickOn("Label7"));
        }
        w.run("20000");
        QCOMPARE(w.lines("ListBox8"), QStringList{"N(3)=20000"});
        // A selected line is replaced by the next run's line.
        QVERIFY(click(w["ListBox3"], QPoint(20, 8)));
        QCOMPARE(find<kit::ListBox>(w.f(), "ListBox3")->itemIndex(), 0);
        w.run("500");
        QCOMPARE(w.lines("ListBox3"), QStringList{"Sфигур(4)=2"});
        QCOMPARE(w.lines("ListBox8"), (QStringList{"N(3)=20000", "N(4)=500"}));
    }

    void evaluationErrorLeavesTheProgramUsable() {
        Window w;
        w.plot("ln(x)", "0", "-1", "3");
        QCOMPARE(messages(), QStringList{"Invalid floating point operation"});
        QCOMPARE(w.f()->samples().count, 0);
        QVERIFY(!isShown(w["Label5"]));
        QVERIFY(w.clickOn("Label3"));
        QVERIFY(w.type("Edit3", "0,1"));
        QVERIFY(w.clickOn("Label4"));
        QVERIFY(w.type("Edit4", "3"));
        QVERIFY(w.plotClick());
        QCOMPARE(w.f()->samples().count, 2901);
        QCOMPARE(w.lines("ListBox1"), QStringList{"x(1)=1"});
        clearMessages();
        w.limits("1", "2");
        QVERIFY(messages().isEmpty());
        QVERIFY(w.clickOn("Label7"));
        QVERIFY(messages().isEmpty());
        QVERIFY(isShown(w["Edit7"]));
    }

    // tan(x) runs far above and below the axes picture: its graph, the hatching, the Monte
    // Carlo rectangle and the fillings stay inside the picture and off the point-size label
    // lying on it.
    void steepGraphStaysInsideThePicture() {
        Window w;
        // Drawn pixels of the window inside and outside the free part of the picture.
        auto count = [&](const QRegion& free) {
            QPair<int, int> inOut{0, 0};
            kit::Canvas& c = w.f()->canvas();
            for (int y = 0; y < c.image().height(); ++y)
                for (int x = 0; x < c.image().width(); ++x)
                    if (c.pixel(x, y).alpha() != 0)
                        ++(free.contains(QPoint(x, y)) ? inOut.first : inOut.second);
            return inOut;
        };
        const QRect picture(582, 3, 500, 500);
        w.plot("tan(x)", "x", "-1,5", "1,5");
        w.limits("-1,4", "1,4");
        QVERIFY(w.clickOn("Label7"));
        w.run("2000");
        QVERIFY(w.clickOn("Label19")); // bigger Monte Carlo points
        QVERIFY(isShown(w["Label19"]));
        QCOMPARE(count(QRegion(picture) - w["Label19"]->geometry()).second, 0);
        QVERIFY(w.clickOn("Button4"));
        QVERIFY(w.clickOn("Button5"));
        QVERIFY(w.clickOn("Button11"));
        const auto [inside, outside] = count(picture);
        QCOMPARE(outside, 0);
        QVERIFY(inside > 10000);
        QVERIFY(messages().isEmpty());
    }

    void limitsOutsideThePlotAreRefused() {
        Window w;
        w.plot("x*x", "x", "0", "2");
        w.limits("-1", "1");
        QCOMPARE(messages(), QStringList{"Допущена ошибка: пределы заливки должны лежать в "
                                         "промежутке, на котором построены графики (от 0 до 2)."});
        QVERIFY(!isShown(w["Edit5"]) && !isShown(w["Edit6"]) && !isShown(w["Button1"]));
        QVERIFY(!isShown(w["Label7"])); // nothing was hatched
        clearMessages();
        w.limits("0", "2,5");
        QCOMPARE(messages().size(), 1);
        // Inside the range: the area between x and x² over 0 … 1 is 1/6.
        clearMessages();
        w.limits("0", "1");
        QVERIFY(messages().isEmpty());
        QVERIFY(w.clickOn("Label7"));
        w.run("1000");
        QVERIFY(w.clickOn("Button4"));
        QVERIFY(w.clickOn("Button5"));
        QVERIFY2(std::fabs(w.f()->filling().FillArea - 1.0 / 6) < 0.01,
                 qPrintable(QString::number(w.f()->filling().FillArea)));
    }

    void functionListIsDarkOnLight() {
        Window w;
        QVERIFY(w.clickOn("Label1"));
        auto* combo = find<QComboBox>(w.f(), "Combobox1");
        combo->showPopup();
        settle();
        QAbstractItemView* view = combo->view();
        view->setCurrentIndex(view->model()->index(2, 0)); // the item under the pointer
        const QImage shown = view->viewport()->grab().toImage();
        for (int row = 0; row < combo->count(); ++row) {
            const QRect r = view->visualRect(view->model()->index(row, 0));
            // The ground at the row's right end, and the darkest pixel of its text.
            const QColor ground = shown.pixelColor(r.right() - 2, r.center().y());
            int darkest = 255;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x < r.left() + 60; ++x)
                    darkest = std::min(darkest, shown.pixelColor(x, y).lightness());
            const QByteArray tag = QByteArray::number(row);
            if (row == 2) {
                QVERIFY2(ground.lightness() < 160 && ground.saturation() > 100, tag);
            } else {
                QVERIFY2(ground.lightness() > 230, tag);
                QVERIFY2(darkest < 80, tag);
            }
        }
        combo->hidePopup();
    }

    void eraseButtonClearsTheDrawing() {
        Window w;
        w.plot("2", "0", "-5", "5");
        settle();
        QVERIFY(overlayPixel(w.f(), 880, 152).alpha() > 0);
        QVERIFY(w.clickOn("Button2"));
        settle();
        QCOMPARE(overlayPixel(w.f(), 880, 152).alpha(), 0);
        QVERIFY(!isShown(w["Edit1"]) && !isShown(w["Button2"]) && isShown(w["Label1"]));
    }

    void handDrawnRectangleLoop() {
        Window w;
        w.f()->drawnFigure().Button7->Show(); // the road to it is walked in openDrawingField
        QVERIFY(w.clickOn("Button7"));
        QWidget* picture = w["Image3"];
        QVERIFY(isShown(picture) && !isShown(w["Image1"]));
        const QImage original = w.f()->drawnFigure().Image3->canvas().image().copy();
        QVERIFY(press(picture, QPoint(100, 200)));
        for (int x = 100; x <= 200; x += 10)
            QVERIFY(moveTo(picture, QPoint(x, 200)));
        for (int x = 200; x >= 100; x -= 10)
            QVERIFY(moveTo(picture, QPoint(x, 250)));
        QVERIFY(moveTo(picture, QPoint(100, 200))); // the loop closes where it began
        settle(); // the moves' repaint comes before the release, as in the event loop
        QVERIFY(release(picture, QPoint(100, 200)));
        settle();
        QCOMPARE(w.f()->drawnFigure().DrawnStroke.count, 22);
        QCOMPARE(w.lines("ListBox3").size(), 11);
        QCOMPARE(w.lines("ListBox3").first(), QString("y1(1)=1,04"));
        QCOMPARE(w.lines("ListBox5").first(), QString("y2(1)=0,04"));
        QVERIFY(messages().isEmpty());
        QCOMPARE(w.f()->drawnFigure().Image3->canvas().pixel(200, 225), QColor(255, 0, 0));
        // The hatching covers the whole loop, its left and its right part, over the sky-blue
        // bounding rectangle (a hatch colour has blue below 50).
        for (int x : {110, 140, 160, 190}) {
            const QColor hatch = overlayPixel(w.f(), 582 + x, 225);
            QVERIFY2(hatch.alpha() == 255 && hatch.blue() < 50, qPrintable(QString::number(x)));
        }
        QCOMPARE(overlayPixel(w.f(), 582 + 195, 225), kit::colors::clSkyBlue);
        QVERIFY(w.clickOn("Button6"));
        QCOMPARE(w.lines("ListBox6"), QStringList{"Sпрямоуг.(1) = 2"});
        QCOMPARE(w.lines("ListBox7"), QStringList{"Sфигуры(1) = 2,2"});

        // Deleting the figure gives the picture back as it was, the x-axis the stroke ran
        // along included.
        QVERIFY(w.clickOn("Button8"));
        QVERIFY(!isShown(picture) && isShown(w["Image1"]) && isShown(w["Button7"]));
        const QImage& after = w.f()->drawnFigure().Image3->canvas().image();
        QCOMPARE(after.size(), original.size());
        int changed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                changed += after.pixel(x, y) != original.pixel(x, y);
        QCOMPARE(changed, 0);

        // Back to the functions: the two columns are area columns again.
        QCOMPARE(textOf(w["Label15"]), QString("Таблица значений функции 1-ой кривой фигуры"));
        QVERIFY(w.clickOn("Label1"));
        QCOMPARE(textOf(w["Label15"]), QString("Площадь фигуры методом Монте-Карло"));
        QCOMPARE(textOf(w["Label9"]), QString("Площадь фигуры методом заливки"));
    }

    // A stroke that leaves the picture over any of its four edges runs along that edge: every
    // point stays on the picture, and the red line lies on the edge's own pixels.
    void strokeLeavingThePictureRunsAlongItsEdge_data() {
        QTest::addColumn<QList<QPoint>>("path"); // from the first point out and back
        QTest::addColumn<QPoint>("onEdge");      // a pixel of the edge the stroke ran along
        QTest::addColumn<bool>("vertical");      // the edge is a column (left, right)
        QTest::newRow("left") << QList<QPoint>{{60, 300}, {-100, 300}, {-100, 460}, {60, 460}}
                              << QPoint(0, 380) << true;
        QTest::newRow("right") << QList<QPoint>{{440, 200}, {505, 200}, {505, 360}, {440, 360}}
                               << QPoint(499, 280) << true;
        QTest::newRow("top") << QList<QPoint>{{200, 60}, {200, -100}, {360, -100}, {360, 60}}
                             << QPoint(280, 0) << false;
        QTest::newRow("bottom") << QList<QPoint>{{200, 440}, {200, 600}, {360, 600}, {360, 440}}
                                << QPoint(280, 499) << false;
    }
    void strokeLeavingThePictureRunsAlongItsEdge() {
        QFETCH(QList<QPoint>, path);
        QFETCH(QPoint, onEdge);
        QFETCH(bool, vertical);
        Window w;
        w.openDrawingField();
        QWidget* picture = w["Image3"];
        QCOMPARE(picture->size(), QSize(500, 500));
        QVERIFY(press(picture, path.first()));
        for (int i = 1; i <= path.size(); ++i)
            QVERIFY(moveTo(picture, path[i % path.size()])); // and back to the start
        settle();
        QVERIFY(release(picture, path.first()));
        settle();

        const figure_area::Stroke& s = w.f()->drawnFigure().DrawnStroke;
        QVERIFY(s.count >= path.size());
        int alongTheEdge = 0;
        for (int i = 1; i <= s.count; ++i) {
            const QPoint p(s.px[i], s.py[i]);
            QVERIFY2(p.x() >= 0 && p.x() <= 499 && p.y() >= 0 && p.y() <= 499,
                     qPrintable(QString("%1, %2").arg(p.x()).arg(p.y())));
            alongTheEdge += vertical ? p.x() == onEdge.x() : p.y() == onEdge.y();
        }
        QCOMPARE(alongTheEdge, 2); // the two corners out there, pulled onto the edge
        QCOMPARE(w.f()->drawnFigure().Image3->canvas().pixel(onEdge.x(), onEdge.y()),
                 QColor(255, 0, 0));
    }

    // Nothing of the figure's frame is drawn beside the picture, where the pointer went.
    void strokeBoundsStayOnThePicture() {
        Window w;
        w.openDrawingField();
        QWidget* picture = w["Image3"];
        // Out over the left edge and below the bottom, and back.
        QVERIFY(press(picture, QPoint(60, 300)));
        for (QPoint p : {QPoint(-100, 300), QPoint(-100, 560), QPoint(60, 560), QPoint(60, 300)})
            QVERIFY(moveTo(picture, p));
        settle();
        QVERIFY(release(picture, QPoint(60, 300)));
        settle();
        // The bounding rectangle stays at the edges, not where the pointer went.
        QVERIFY(overlayPixel(w.f(), 582 + 10, 300).alpha() == 255);
        QCOMPARE(overlayPixel(w.f(), 582 - 5, 300).alpha(), 0);
        QCOMPARE(overlayPixel(w.f(), 600, 507).alpha(), 0);
    }

    void strokeTooSmallIsExplained() {
        Window w;
        w.f()->drawnFigure().Button7->Show();
        QVERIFY(w.clickOn("Button7"));
        settle();
        QWidget* picture = w["Image3"];
        QVERIFY(press(picture, QPoint(50, 50)));
        for (int x = 50; x < 80; x += 3)
            QVERIFY(moveTo(picture, QPoint(x, 60)));
        QVERIFY(release(picture, QPoint(80, 60)));
        settle();
        QCOMPARE(messages(), QStringList{figure_area::kStrokeTooSmall});
        QVERIFY(!isShown(w["Button6"]));
        QVERIFY(isShown(w["Button8"]));
    }
};

KIT_TEST_MAIN(WindowTests)
#include "WindowTests.moc"
