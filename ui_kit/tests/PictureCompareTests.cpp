// The comparison the screenshot tests rest on: any changed pixel counts, alpha included.
#include "ui_kit/testing/PictureCompare.h"

#include <QTest>

using kit::testing::comparePictures;

// Both tests compare altered copies of picture() with a fresh one, so the expected count and box
// follow from the pixels that were set.
class PictureCompareTests : public QObject {
    Q_OBJECT

    static QImage picture() {
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(qRgb(200, 220, 240));
        return image;
    }

private slots:
    void changedPixelsAreCountedAndBoxed_data() {
        QTest::addColumn<QList<QPoint>>("changed");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QRect>("box");
        // With no points the colour goes unused, and the expected box of equal pictures is a null
        // QRect.
        QTest::newRow("none") << QList<QPoint>{} << QRgb(0) << QRect();
        // Red goes from 200 to 201, the smallest possible step, so a comparison with any tolerance
        // would fail here.
        QTest::newRow("one channel by one")
            << QList<QPoint>{{5, 7}} << qRgb(201, 220, 240) << QRect(5, 7, 1, 1);
        // (39, 29) is the last pixel of the 40 by 30 picture, so a loop that stops one short would
        // miss it.
        QTest::newRow("alpha only")
            << QList<QPoint>{{39, 29}} << qRgba(200, 220, 240, 254) << QRect(39, 29, 1, 1);
        // Two changed pixels give a count of 2, yet the box spans the whole picture because it
        // encloses both.
        QTest::newRow("two corners")
            << QList<QPoint>{{0, 0}, {39, 29}} << qRgb(0, 0, 0) << QRect(0, 0, 40, 30);
    }
    void changedPixelsAreCountedAndBoxed() {
        QFETCH(QList<QPoint>, changed);
        QFETCH(QRgb, colour);
        QFETCH(QRect, box);
        QImage rendered = picture();
        for (QPoint p : changed)
            rendered.setPixel(p, colour);
        const auto d = comparePictures(rendered, picture());
        QVERIFY(!d.sizesDiffer);
        QCOMPARE(d.pixels, qint64(changed.size()));
        QCOMPARE(d.box, box);
        // The difference picture marks exactly those pixels in red.
        const QImage diff = kit::testing::differenceImage(rendered, picture());
        // The base colour and the row colours are never pure red, so red can only come from the
        // marks.
        int red = 0;
        for (int y = 0; y < diff.height(); ++y)
            for (int x = 0; x < diff.width(); ++x)
                red += diff.pixel(x, y) == qRgb(255, 0, 0);
        QCOMPARE(red, changed.size());
    }

    void otherSizeOrFormatIsSeen() {
        QVERIFY(comparePictures(picture().copy(0, 0, 40, 29), picture()).sizesDiffer);
        // The same colours in another pixel format are the same picture.
        const auto d = comparePictures(picture().convertToFormat(QImage::Format_RGB32), picture());
        QVERIFY(!d.sizesDiffer);
        QCOMPARE(d.pixels, qint64(0));
    }
};

QTEST_GUILESS_MAIN(PictureCompareTests)
#include "PictureCompareTests.moc"
