#include "function_roots/Program.h"

namespace function_roots {

Program::Program() : Form1(std::make_unique<TForm1>()) {}
Program::~Program() = default;

void Program::show() {
    Form1->show();
}

} // namespace function_roots
