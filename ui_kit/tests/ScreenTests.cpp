// Windows on a real X screen of 1600 x 900 whose lowest 30 pixels a panel keeps (the desktop's
// work area says so), with no window manager (on-screen.sh starts the screen): every window
// lies wholly on the free area, a forced scale is kept to what fits, F11 covers the panel too.
#include "ui_kit/FitHost.h"
#include "ui_kit/FitScale.h"
#include "ui_kit/Kit.h"
#include "ui_kit/testing/TouchTest.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

using namespace kit;
using namespace kit::testing;

namespace {

// What the process writes on standard error while it lives.
class StandardError {
public:
    StandardError() {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(2);
        dup2(file_.handle(), 2);
    }
    ~StandardError() { restore(); }
    QString text() {
        restore();
        file_.seek(0);
        return QString::fromUtf8(file_.readAll());
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

QRect freeArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window the form is shown in, with the frame the kit reckons a window manager adds.
QRect outerRect(Form& f, bool bordered) {
    QWidget* w = f.fitHost() ? static_cast<QWidget*>(f.fitHost()) : &f;
    return QRect(w->pos(), w->size() + frameOf(bordered));
}

} // namespace

class ScreenTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the X screen of on-screen.sh");
        QCOMPARE(freeArea(), QRect(0, 0, 1600, 870));
    }

    // The lesson windows at their places: the graph windows have no caption to be dragged by.
    void windowsLieWhollyOnTheFreeArea_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("bordered");
        QTest::addColumn<QPoint>("placedAt"); // (-1, -1): centred
        QTest::newRow("equation window") << QSize(1077, 854) << false << QPoint(186, 110);
        QTest::newRow("figure window") << QSize(1089, 854) << false << QPoint(134, 31);
        QTest::newRow("oscilloscope bench") << QSize(1226, 812) << true << QPoint(13, 105);
        QTest::newRow("laboratory, centred") << QSize(1017, 768) << true << QPoint(-1, -1);
        QTest::newRow("past the left edge") << QSize(400, 300) << true << QPoint(-50, -20);
    }
    void windowsLieWhollyOnTheFreeArea() {
        QFETCH(QSize, client);
        QFETCH(bool, bordered);
        QFETCH(QPoint, placedAt);
        Form form("Placed", client);
        form.setBorder(bordered ? Border::Single : Border::None);
        if (placedAt == QPoint(-1, -1))
            form.placeCentred();
        else
            form.placeAt(placedAt.x(), placedAt.y());
        form.show();
        settle();
        QVERIFY(!form.fitHost()); // they fit unscaled
        const QRect outer = outerRect(form, bordered);
        QVERIFY2(freeArea().contains(outer), qPrintable(QString("%1,%2 %3x%4")
                                                            .arg(outer.x())
                                                            .arg(outer.y())
                                                            .arg(outer.width())
                                                            .arg(outer.height())));
        // Moved no further than needed: still at its place where that fits.
        if (placedAt.x() >= 0) QCOMPARE(outer.x(), placedAt.x());
    }

    void forcedScaleIsKeptToWhatFits() {
        ForcedScale forced("1,2");
        StandardError err;
        Form bench("Bench", QSize(1226, 812)), second("Second", QSize(1226, 812));
        bench.setBorder(Border::Single);
        second.setBorder(Border::Single);
        bench.placeAt(13, 105);
        bench.show();
        second.show();
        settle();
        // 1.2 would put the lowest 140 pixels and the way out under the panel and off the screen.
        QVERIFY(bench.fitHost());
        QCOMPARE(bench.fitHost()->scale(), 1.02);
        QVERIFY(freeArea().contains(outerRect(bench, true)));
        const QString said = err.text();
        QCOMPARE(said.count("LESSON_SCALE=1,2"), 1);
        QVERIFY2(said.contains("1,02"), qPrintable(said));
    }

    void invalidScaleIsReportedOnce() {
        ForcedScale forced("big");
        StandardError err;
        Form one("One", QSize(400, 300)), two("Two", QSize(400, 300));
        one.show();
        two.show();
        settle();
        QVERIFY(!one.fitHost() && !two.fitHost());
        QCOMPARE(err.text().count("LESSON_SCALE=big"), 1);
    }

    void fullScreenCoversThePanel() {
        Form form("Full", QSize(1016, 704));
        form.setBorder(Border::Single);
        form.placeCentred();
        form.show();
        settle();
        const QPoint before = form.geometry().topLeft();
        form.toggleFullScreen();
        settle();
        QVERIFY(form.isFullScreenShown());
        QCOMPARE(form.fitHost()->geometry(), QGuiApplication::primaryScreen()->geometry());
        form.toggleFullScreen();
        settle();
        QCOMPARE(form.fitHost()->geometry().topLeft(), before);
        QCOMPARE(form.fitHost()->size(), QSize(1016, 704));
    }
};

int main(int argc, char** argv) {
    kit::Application app(argc, argv);
    kit::testing::setUpProcess();
    ScreenTests tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "ScreenTests.moc"
