// Renders the lens program's main states into PNG files: screenshots <folder>.
#include "lens_optics/BenchScreenshots.h"
#include "lens_optics/LaboratoryScreenshots.h"
#include "lens_optics/ObjectScreenshots.h"
#include "lens_optics/Program.h"
#include "lens_optics/windows/LensKindsMenu.h"
#include "lens_optics/windows/StartWindow.h"
#include "ui_kit/Kit.h"
#include "ui_kit/OffscreenTool.h"

#include <QDir>

int main(int argc, char** argv) {
    kit::OffscreenTool tool(argc, argv);
    const QString out = tool.outputFolder();
    auto save = [&](QWidget& w, const QString& name) {
        kit::OffscreenTool::settle();
        w.grab().save(out + "/lens_optics-" + name + ".png");
    };
    lens_optics::Program program;
    program.show();
    save(program.form1(), "main-menu");
    program.form1().Image2Click();
    save(program.form1(), "main-menu-lenses");
    program.form1().Image4Click();
    save(program.form2(), "lens-kinds");
    {
        // The lens construction and the point on benches of their own, from a fresh start.
        lens_optics::Program benches;
        lens_optics::saveBenchScreenshots(benches, save);
    }
    lens_optics::objectScreenshots(program, save);
    lens_optics::laboratoryScreenshots(program.form8(), save);
    return 0;
}
