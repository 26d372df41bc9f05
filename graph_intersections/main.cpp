#include "graph_intersections/Program.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    // The largest window (the borderless main window) decides whether the interface is scaled to fit the screen.
    kit::Application app(argc, argv, QSize(1077, 854));
    graph_intersections::Program program;
    program.show();
    return app.exec();
}
