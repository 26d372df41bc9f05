// Starts the lens program as its main() does and reports how its largest window lies on the
// screen: run offscreen with a small screen to see the interface shrink to fit.
#include "lens_optics/Program.h"
#include "lens_optics/Unit8.h"
#include "ui_kit/Kit.h"

#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
    kit::Application app(argc, argv, QSize(1025, 802));
    kit::setPauseScale(0);
    lens_optics::Program program;
    program.show();
    lens_optics::TForm8& lab = program.form8();
    lab.show();
    QCoreApplication::processEvents();
    const QRect screen = lab.screen()->availableGeometry();
    const QRect outer(lab.pos(), lab.size() + QSize(8, 34));
    std::printf("scale %.2f client %dx%d fits %s\n", kit::Application::interfaceScale(), lab.width(),
                lab.height(), screen.contains(outer) ? "yes" : "no");
    return 0;
}
