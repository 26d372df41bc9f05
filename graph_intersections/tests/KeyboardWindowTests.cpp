// Every lesson road by keyboard alone, and what assistive technology reads of the windows.
#include "graph_intersections/Program.h"
#include "graph_intersections/Unit1.h"
#include "ui_kit/testing/KitTest.h"

using namespace kit::testing;
using namespace graph_intersections;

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
#include "KeyboardWindowTests.moc"
