#include "function_roots/Program.h"

int main(int argc, char** argv) {
    kit::Application app(argc, argv);
    function_roots::Program program;
    program.show();
    return app.exec();
}
