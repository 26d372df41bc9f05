// The figure area window walked as a pupil would.
#include "figure_area/Program.h"
#include "ui_kit/testing/KitTest.h"

using namespace kit::testing;

class WindowTests : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheFirstStep() {
        figure_area::Program program;
        program.show();
        QVERIFY(isShown(find(program.form1(), "Label1")));
    }
};

KIT_TEST_MAIN(WindowTests)
#include "WindowTests.moc"
