#include "graph_intersections/Program.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    kit::Application app(argc, argv);
    graph_intersections::Program program;
    program.show();
    return app.exec();
}
