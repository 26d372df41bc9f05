/*
 * Checks kit::fitScale against a table of free screen areas and window sizes. Qt Test runs the
 * test slot once for each row of the data slot, comparing the scale and, between the limits,
 * whether the scaled window fits.
 */
#include "ui_kit/ScreenFit.h"

#include <QtTest>

class ScreenFitTests : public QObject {
    Q_OBJECT
private slots:
    void scaleFitsTheLargestWindow_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("scale");
        // Available areas: the screen less a 40-pixel panel.
        QTest::newRow("1920x1080") << QSize(1920, 1040) << QSize(1236, 894) << 1.0;
        // Height decides: 728 / 894 is about 0.814, and the expected scale is the next lower
        // multiple of 0.05.
        QTest::newRow("1366x768 suite") << QSize(1366, 728) << QSize(1236, 894) << 0.80;
        QTest::newRow("1366x768 lens") << QSize(1366, 728) << QSize(1025, 802) << 0.90;
        QTest::newRow("1280x720") << QSize(1280, 680) << QSize(1236, 894) << 0.75;
        // A 2x high-density 2560x1440 panel reports 1280x720 device-independent pixels.
        QTest::newRow("2x 2560x1440") << QSize(1280, 680) << QSize(1025, 802) << 0.80;
        QTest::newRow("2x 3840x2160") << QSize(1920, 1040) << QSize(1236, 894) << 1.0;
        QTest::newRow("tiny") << QSize(400, 300) << QSize(1236, 894) << 0.5;
        QTest::newRow("unknown screen") << QSize() << QSize(1236, 894) << 1.0;
    }
    void scaleFitsTheLargestWindow() {
        QFETCH(QSize, available);
        QFETCH(QSize, window);
        QFETCH(double, scale);
        const double s = kit::fitScale(available, window);
        QCOMPARE(s, scale);
        // The limits are left out: at 0.5 the tiny row still needs 618 of 400 pixels in width, and
        // the unknown screen's default QSize is -1 x -1, which no window fits.
        if (s < 1.0 && s > 0.5) {
            QVERIFY(window.width() * s <= available.width());
            QVERIFY(window.height() * s <= available.height());
        }
    }
};

QTEST_GUILESS_MAIN(ScreenFitTests)
#include "ScreenFitTests.moc"
