#include "figure_area/Program.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    kit::Application app(argc, argv);
    figure_area::Program program;
    program.show();
    return app.exec();
}
