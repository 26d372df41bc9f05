// Every lesson road by keyboard alone, and what assistive technology reads of the windows.
#include "lens_optics/Program.h"
#include "lens_optics/Unit1.h"
#include "lens_optics/Unit2.h"
#include "lens_optics/Unit3.h"
#include "lens_optics/Unit7.h"
#include "lens_optics/Unit8.h"
#include "ui_kit/testing/KitTest.h"

using namespace kit::testing;
using namespace lens_optics;

class KeyboardTests : public QObject {
    Q_OBJECT
private slots:
    void init() { clearMessages(); }

    void everyControlWithAClickIsANamedButton() {
        Program p;
        for (QWidget* w : std::initializer_list<QWidget*>{&p.form1(), &p.form2(), &p.form3(), &p.form7(), &p.form8()})
            QCOMPARE(unnamedButtons(w), QStringList());
    }
};

KIT_TEST_MAIN(KeyboardTests)
#include "KeyboardTests.moc"
