// The erase pen and the drawing clip of a canvas.
#include "ui_kit/testing/KitTest.h"

#include <QPainter>

using namespace kit;
using namespace kit::testing;

namespace {

// A picture with something under every pixel: stripes of colour, a grid and a label, as
// the plot pictures have.
QImage patterned(int w, int h) {
    QImage i(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&i);
    for (int y = 0; y < h; ++y)
        p.fillRect(0, y, w, 1, QColor(200, (y * 7) % 256, 100));
    p.setPen(Qt::black);
    for (int x = 0; x < w; x += 10)
        p.drawLine(x, 0, x, h - 1);
    p.drawText(20, 40, "-3");
    p.end();
    return i;
}

// Pixels that differ between two images of one size.
int differences(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

enum class Mark { Line, Polyline, Dot, Dotted, Pixels };

// The same marks drawn with whatever pen the canvas holds.
void drawMarks(Canvas& c, Mark mark) {
    switch (mark) {
    case Mark::Line:
    case Mark::Dotted:
        c.line(-20, 15, 170, 95); // from beyond the edge across the picture
        break;
    case Mark::Polyline:
        c.moveTo(10, 10);
        for (const QPoint& p : {QPoint(60, 80), QPoint(61, 20), QPoint(140, 85), QPoint(145, 5)})
            c.lineTo(p.x(), p.y());
        break;
    case Mark::Dot:
        for (int x = 5; x < 160; x += 13)
            c.line(x, 50, x, 50);
        break;
    case Mark::Pixels:
        for (int x = 0; x < 160; ++x) {
            c.setPixel(x, x / 2, Qt::red);
            c.setPixel(x + 1, x / 2, Qt::red);
        }
        break;
    }
}

void eraseMarks(Canvas& c, Mark mark) {
    c.setErasePen();
    if (mark != Mark::Pixels) return drawMarks(c, mark);
    for (int x = 0; x < 160; ++x) {
        c.erasePixel(x, x / 2);
        c.erasePixel(x + 1, x / 2);
    }
}

} // namespace

Q_DECLARE_METATYPE(Mark)

class CanvasEraseTests : public QObject {
    Q_OBJECT
    static void markTable() {
        QTest::addColumn<Mark>("mark");
        QTest::addColumn<int>("width");
        QTest::newRow("thin line") << Mark::Line << 1;
        QTest::newRow("wide line") << Mark::Line << 3;
        QTest::newRow("polyline of pen 3") << Mark::Polyline << 3;
        QTest::newRow("polyline of pen 4") << Mark::Polyline << 4;
        QTest::newRow("dots of pen 4") << Mark::Dot << 4;
        QTest::newRow("dots of pen 7") << Mark::Dot << 7;
        QTest::newRow("dotted line") << Mark::Dotted << 1;
        QTest::newRow("pixels") << Mark::Pixels << 1;
    }

private slots:
    void eraseOnABitmapRestoresThePicture_data() { markTable(); }
    void eraseOnTheWindowShowsWhatLiesBeneath_data() { markTable(); }

    // On a picture's bitmap the erase gives back the picture's own pixels, exactly.
    void eraseOnABitmapRestoresThePicture() {
        QFETCH(Mark, mark);
        QFETCH(int, width);
        Form form("EraseForm", QSize(200, 120));
        auto* picture = new Picture(&form, "Plot", 10, 10, 160, 100);
        const QImage original = patterned(160, 100);
        picture->setImage(original);
        form.show();
        settle();
        Canvas& c = picture->canvas();
        c.setPenColor(Qt::red);
        c.setPenWidth(width);
        c.setPenStyle(mark == Mark::Dotted ? PenStyle::Dot : PenStyle::Solid);
        drawMarks(c, mark);
        QVERIFY(differences(c.image(), original) > 0);
        eraseMarks(c, mark);
        QCOMPARE(differences(c.image(), original), 0);
    }

    // On the window the erased pixels turn transparent and the picture beneath shows again.
    void eraseOnTheWindowShowsWhatLiesBeneath() {
        QFETCH(Mark, mark);
        QFETCH(int, width);
        Form form("EraseForm", QSize(200, 120));
        auto* picture = new Picture(&form, "Plot", 0, 0, 160, 100);
        const QImage original = patterned(160, 100);
        picture->setImage(original);
        form.show();
        settle();
        Canvas& c = form.canvas();
        c.setPenColor(Qt::red);
        c.setPenWidth(width);
        c.setPenStyle(mark == Mark::Dotted ? PenStyle::Dot : PenStyle::Solid);
        drawMarks(c, mark);
        eraseMarks(c, mark);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 200; ++x)
                if (c.pixel(x, y).alpha() != 0)
                    QFAIL(qPrintable(QString("(%1, %2)").arg(x).arg(y)));
        for (const QPoint& p : {QPoint(40, 25), QPoint(70, 50), QPoint(20, 35)})
            QCOMPARE(windowPixel(&form, p.x(), p.y()), original.pixelColor(p));
    }

    // A colour ends the erase pen, and erasing leaves drawings elsewhere alone.
    void colourEndsTheErasePen() {
        Canvas c;
        c.resize(QSize(20, 20), Qt::white);
        c.setPenColor(Qt::blue);
        c.line(0, 5, 19, 5);
        c.setErasePen();
        QVERIFY(c.erasing());
        c.line(0, 5, 9, 5);
        QCOMPARE(c.pixel(4, 5), QColor(Qt::white));
        QCOMPARE(c.pixel(15, 5), QColor(Qt::blue));
        c.setPenColor(Qt::blue); // the colour it had before: still a colour again
        QVERIFY(!c.erasing());
        c.line(0, 10, 19, 10);
        QCOMPARE(c.pixel(4, 10), QColor(Qt::blue));
    }

    // Nothing is drawn or erased outside the clip (a picture less a label lying on it); a
    // repaint still clears the whole window.
    void clipKeepsDrawingsInside() {
        Form form("ClipForm", QSize(200, 120));
        auto* picture = new Picture(&form, "Plot", 50, 20, 100, 80);
        picture->setImage(patterned(100, 80));
        form.show();
        settle();
        Canvas& c = form.canvas();
        c.setPenColor(Qt::red);
        c.setPenWidth(3);
        c.line(0, 110, 199, 110); // before the clip: below the picture
        const QRegion plot = QRegion(50, 20, 100, 80) - QRegion(110, 70, 30, 12);
        c.setClip(plot);
        c.line(0, 0, 199, 119);
        c.line(100, 60, 100, 60);
        c.setPenWidth(9);
        c.line(52, 60, 52, 60); // a dot on the edge keeps its inner half
        for (int x = 0; x < 200; ++x)
            c.setPixel(x, 10, Qt::red);
        int outside = 0, inside = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 200; ++x) {
                if (c.pixel(x, y) != QColor(Qt::red) || y >= 108) continue;
                plot.contains(QPoint(x, y)) ? ++inside : ++outside;
            }
        QCOMPARE(outside, 0);
        QVERIFY(inside > 100);
        QCOMPARE(c.pixel(50, 60), QColor(Qt::red));
        // Erasing the same marks takes all of them, up to the clip's edge.
        c.setErasePen();
        c.setPenWidth(3);
        c.line(0, 0, 199, 119);
        c.line(100, 60, 100, 60);
        c.setPenWidth(9);
        c.line(52, 60, 52, 60);
        for (int x = 0; x < 200; ++x)
            c.erasePixel(x, 10);
        for (int y = 0; y < 108; ++y)
            for (int x = 0; x < 200; ++x)
                if (c.pixel(x, y).alpha() != 0)
                    QFAIL(qPrintable(QString("(%1, %2)").arg(x).arg(y)));
        c.line(0, 110, 199, 110);
        QCOMPARE(c.pixel(100, 110), QColor(Qt::red)); // outside the clip: kept
        form.forceRepaint();
        settle();
        QCOMPARE(c.pixel(100, 110).alpha(), 0);
        QCOMPARE(c.pixel(100, 60).alpha(), 0);
    }
};

KIT_TEST_MAIN(CanvasEraseTests)
#include "CanvasEraseTests.moc"
