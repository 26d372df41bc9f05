#include "oscilloscope_sim/Program.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    kit::Application app(argc, argv);
    oscilloscope_sim::Program program;
    program.show();
    return app.exec();
}
