// Saves pictures of the main states of the window: start, a family card with its graph,
// the roots of sin(x), and the search of y = 0.
#include "function_roots/Program.h"
#include "ui_kit/OffscreenTool.h"

#include <QDir>
#include <QElapsedTimer>

namespace {

void save(QWidget* w, const QString& folder, const QString& state) {
    // Long lists are laid out in batches by timer: let them finish before the picture. A
    // batch a pass, and passes enough for the longest list however slow the machine is.
    QElapsedTimer t;
    t.start();
    for (int pass = 0; pass < 50 || t.elapsed() < 300; ++pass)
        kit::OffscreenTool::settle(); // two event passes
    w->grab().save(QDir(folder).filePath("function_roots-" + state + ".png"));
}

void build(function_roots::TForm1* f, const QString& function) {
    f->StaticText16Click();
    f->findChild<kit::Edit*>("Edit3")->setText(function);
    f->Label28Click();
    f->SpeedButton1Click();
}

} // namespace

int main(int argc, char** argv) {
    kit::OffscreenTool tool(argc, argv);
    const QString folder = tool.outputFolder();
    function_roots::Program program;
    program.show();
    function_roots::TForm1* f = program.form1();
    save(f, folder, "start");

    build(f, "sin(x)");
    f->SpeedButton6Click();
    for (int i = 0; i < 3; ++i)
        f->results().Label6Click(); // the largest dots, as a teacher shows them
    save(f, folder, "sine-roots");

    f->StaticText17Click();
    f->findChild<kit::Edit*>("Edit4")->setText("0,01");
    save(f, folder, "tolerance-entry");
    f->SpeedButton4Click();
    save(f, folder, "sine-tolerance");

    build(f, "x^2");
    f->SpeedButton6Click();
    save(f, folder, "square");

    build(f, "1/x");
    save(f, folder, "reciprocal");

    build(f, "ln(x)");
    f->SpeedButton6Click();
    save(f, folder, "logarithm");

    build(f, "0");
    f->SpeedButton2Click();
    save(f, folder, "zero");
    return 0;
}
