#include "lens_optics/Program.h"
#include "ui_kit/Kit.h"

int main(int argc, char** argv) {
    kit::Application app(argc, argv);
    lens_optics::Program program;
    program.show();
    return app.exec();
}
