// Saves pictures of the main states of the window: figure_area_screenshots <folder>.
#include "figure_area/Program.h"
#include "ui_kit/Kit.h"
#include "ui_kit/OffscreenTool.h"

#include <QDir>
#include <cmath>

namespace {

// Sets the text of the entry box of that name; its change handler runs as after typing.
void type(figure_area::TForm1* f, const char* edit, const QString& text) {
    f->findChild<kit::Edit*>(edit)->setText(text);
}

void save(QWidget* w, const QString& folder, const QString& state) {
    kit::OffscreenTool::settle();
    w->grab().save(QDir(folder).filePath("figure_area-" + state + ".png"));
}

// Types both functions and the range, and plots.
void plot(figure_area::TForm1* f, const QString& f1, const QString& f2, const QString& from,
          const QString& to) {
    f->Label1Click();
    type(f, "Edit1", f1);
    f->Label2Click();
    type(f, "Edit2", f2);
    f->Label3Click();
    type(f, "Edit3", from);
    f->Label4Click();
    type(f, "Edit4", to);
    f->SpeedButton1Click();
}

void limits(figure_area::TForm1* f, const QString& left, const QString& right) {
    figure_area::FillingBlock& filling = f->filling();
    filling.Label5Click();
    type(f, "Edit5", left);
    filling.Label6Click();
    type(f, "Edit6", right);
    filling.Button1Click();
}

// A closed oval drawn as one loop: over the top from left to right, back along the bottom.
void drawFigure(figure_area::TForm1* f) {
    figure_area::DrawnFigureBlock& drawn = f->drawnFigure();
    drawn.Button7Click();
    kit::OffscreenTool::settle();
    const double cx = 300, cy = 300, rx = 130, ry = 80;
    drawn.Image3MouseDown(int(cx - rx), int(cy));
    for (int step = 0; step <= 160; ++step) {
        const double a = M_PI - step * (2 * M_PI / 160);
        const double wobble = step > 80 ? 6 * std::sin(step / 5.0) : 0;
        drawn.Image3MouseMove(int(cx + rx * std::cos(a)), int(cy - ry * std::sin(a) + wobble));
    }
    kit::OffscreenTool::settle();
    drawn.Image3MouseUp();
}

} // namespace

int main(int argc, char** argv) {
    kit::OffscreenTool tool(argc, argv);
    const QString folder = tool.outputFolder();
    figure_area::Program program;
    program.show();
    figure_area::TForm1* f = program.form1();
    save(f, folder, "start");

    f->Label1Click();
    save(f, folder, "notation");

    plot(f, "sin(x)", "cos(x)", "-5", "5");
    f->Label21Click();
    save(f, folder, "graphs");

    limits(f, "-2", "3");
    f->monteCarlo().Label7Click();
    type(f, "Edit7", "5000");
    f->monteCarlo().Button3Click();
    f->monteCarlo().Label19Click();
    save(f, folder, "monte-carlo");

    f->filling().Button4Click();
    f->filling().Button5Click();
    save(f, folder, "filling");

    drawFigure(f);
    f->drawnFigure().Button6Click();
    save(f, folder, "drawn-figure");
    return 0;
}
