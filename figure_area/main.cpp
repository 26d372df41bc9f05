#include "figure_area/Program.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    // The largest window (the borderless main window) decides whether the interface is scaled to fit the screen.
    kit::Application app(argc, argv, QSize(1089, 854));
    figure_area::Program program;
    program.show();
    return app.exec();
}
