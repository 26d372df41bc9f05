// Every lesson road by keyboard alone, and what assistive technology reads of the windows.
#include "oscilloscope_sim/Program.h"
#include "oscilloscope_sim/Unit1.h"
#include "ui_kit/testing/KitTest.h"

using namespace kit::testing;
using namespace oscilloscope_sim;

class KeyboardTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    void everyControlWithAClickIsANamedButton() {
        Program p;
        for (QWidget* w : std::initializer_list<QWidget*>{p.form1()})
            QCOMPARE(unnamedButtons(w), QStringList());
    }
};

KIT_TEST_MAIN(KeyboardTests)
#include "KeyboardTests.moc"
