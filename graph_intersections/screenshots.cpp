// Saves pictures of the main states of the window: graph_intersections_screenshots <folder>.
#include "graph_intersections/Program.h"
#include "ui_kit/Kit.h"
#include "ui_kit/OffscreenTool.h"

#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Lets the pending repaints and the list views' layout in batches run, as on screen: a batch
// a pass, and passes enough for the longest list however slow the machine is.
void settle() {
    QElapsedTimer t;
    t.start();
    for (int pass = 0; pass < 50 || t.elapsed() < 150; ++pass)
        kit::OffscreenTool::settle(); // two event passes
}

void save(QWidget* window, const QString& folder, const char* state) {
    settle();
    kit::Form::flushAllOverlays();
    const QString path = QDir(folder).filePath(QString("graph_intersections-%1.png").arg(state));
    if (!window->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv) {
    kit::OffscreenTool tool(argc, argv);
    const QString folder = tool.outputFolder();
    graph_intersections::Program program;
    program.show();
    graph_intersections::TForm1& f = *program.form1();
    save(&f, folder, "start");

    // The equation on the keypad: sin(x)=x/2.
    f.Label7Click();
    for (const char* key : {"sin", "(", "x", ")", "=", "x", "/", "2"})
        f.KeyClick(key, false);
    f.Label28Click();
    f.Label1Click();
    for (const char* key : {"-", "5"})
        f.KeyClick(key, true);
    f.Label2Click();
    f.KeyClick("5", true);
    f.Label21Click();
    for (const char* key : {"-", "5"})
        f.KeyClick(key, true);
    f.Label22Click();
    f.KeyClick("5", true);
    save(&f, folder, "entry");

    f.SpeedButton2Click();
    save(&f, folder, "tables");
    f.SpeedButton1Click();
    save(&f, folder, "graphs");
    f.SpeedButton6Click();
    f.results().Label6Click(); // bigger points for the picture
    f.results().Label6Click();
    save(&f, folder, "points");

    // A search with an entered tolerance.
    f.StaticText17Click();
    f.Label8Click();
    for (const char* key : {"0", ",", "0", "2"})
        f.KeyClick(key, true);
    f.SpeedButton4Click();
    save(&f, folder, "tolerance");

    // The graph of f1 picked by its row and dragged one unit right and one unit up.
    f.RowF1Click(1);
    f.MarkerMouseDown(1, 4, 4);
    f.MarkerMouseMove(1, 49, -51);
    f.MarkerMouseUp(1);
    save(&f, folder, "moved");
    return 0;
}
