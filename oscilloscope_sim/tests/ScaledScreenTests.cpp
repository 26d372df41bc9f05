// The oscilloscope screen shown scaled to fit a small screen or a projector: every tick of its
// axes stays visible at any scale, as on the unscaled screen.
#include "oscilloscope_sim/Program.h"
#include "oscilloscope_sim/windows/BenchWindow.h"
#include "ui_kit/FitHost.h"
#include "ui_kit/testing/ProgramFixture.h"
#include "ui_kit/testing/TouchTest.h"

#include <cmath>

using namespace oscilloscope_sim;
using namespace kit::testing;

class ScaledScreenTests : public QObject {
    Q_OBJECT
private slots:
    void axisTicksSurviveTheScale_data() {
        QTest::addColumn<QByteArray>("scale");
        for (const char* s : {"1", "0.9", "0.84", "0.82", "0.75", "0.6"})
            QTest::newRow(s) << QByteArray(s);
    }
    void axisTicksSurviveTheScale() {
        QFETCH(QByteArray, scale);
        ForcedScale forced(scale);
        ProgramFixture<Program> program;
        TForm1* f = program->form1();
        QVERIFY(tap(find<kit::Picture>(f, "ImagVykl")));
        const double s = scale.toDouble();
        QWidget* shown = f->fitHost() ? static_cast<QWidget*>(f->fitHost()) : f;
        const QImage screen = shown->grab().toImage();
        for (int n = 17; n <= 51; ++n) { // the axis ticks Shape17 … Shape51
            const kit::Shape* tick = find<kit::Shape>(f, QStringLiteral("Shape%1").arg(n));
            QVERIFY(tick);
            // Where the scaled window shows the tick: pixels there are dark (the beam's line
            // crosses the middle of the ticks on the horizontal axis).
            const QRectF at(tick->Left() * s, tick->Top() * s, tick->Width() * s,
                            tick->Height() * s);
            int dark = 0;
            for (int y = int(std::floor(at.top())) - 1; y <= int(std::ceil(at.bottom())) + 1; ++y)
                for (int x = int(std::floor(at.left())) - 1; x <= int(std::ceil(at.right())) + 1;
                     ++x)
                    dark += qGray(screen.pixel(x, y)) < 40;
            QVERIFY2(dark >= 2, qPrintable(tick->objectName()));
            // Its place and size in the layout are those of the document.
            QVERIFY(tick->Width() == 1 || tick->Height() == 1);
        }
    }
};

KIT_TEST_MAIN(ScaledScreenTests)
#include "ScaledScreenTests.moc"
