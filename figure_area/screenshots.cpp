// Saves pictures of the main states of the window: figure_area_screenshots <folder>.
#include "figure_area/Program.h"
#include "ui_kit/Kit.h"
#include "ui_kit/OffscreenTool.h"

#include <QDir>
#include <cmath>

namespace {

void save(QWidget* w, const QString& folder, const QString& state) {
    kit::OffscreenTool::settle();
    w->grab().save(QDir(folder).filePath("figure_area-" + state + ".png"));
}

// Types both functions and the range, and plots.
void plot(figure_area::TForm1* f, const QString& f1, const QString& f2, const QString& from,
          const QString& to) {
    f->Label1Click();
    f->Edit1->setText(f1);
    f->Label2Click();
    f->Edit2->setText(f2);
    f->Label3Click();
    f->Edit3->setText(from);
    f->Label4Click();
    f->Edit4->setText(to);
    f->SpeedButton1Click();
}

void limits(figure_area::TForm1* f, const QString& left, const QString& right) {
    f->Label5Click();
    f->Edit5->setText(left);
    f->Label6Click();
    f->Edit6->setText(right);
    f->Button1Click();
}

// A closed oval drawn as one loop: over the top from left to right, back along the bottom.
void drawFigure(figure_area::TForm1* f) {
    f->Button7Click();
    kit::OffscreenTool::settle();
    const double cx = 300, cy = 300, rx = 130, ry = 80;
    f->Image3MouseDown(int(cx - rx), int(cy));
    for (int step = 0; step <= 160; ++step) {
        const double a = M_PI - step * (2 * M_PI / 160);
        const double wobble = step > 80 ? 6 * std::sin(step / 5.0) : 0;
        f->Image3MouseMove(int(cx + rx * std::cos(a)), int(cy - ry * std::sin(a) + wobble));
    }
    kit::OffscreenTool::settle();
    f->Image3MouseUp();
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
    f->Label7Click();
    f->Edit7->setText("5000");
    f->Button3Click();
    f->Label19Click();
    save(f, folder, "monte-carlo");

    f->Button4Click();
    f->Button5Click();
    save(f, folder, "filling");

    drawFigure(f);
    f->Button6Click();
    save(f, folder, "drawn-figure");
    return 0;
}
