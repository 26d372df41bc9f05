/*
 * Makes the window, then sets the title and page of its guide; nothing appears until show is
 * called.
 */
#include "function_roots/Program.h"

namespace function_roots {

Program::Program() : Form1(std::make_unique<TForm1>()) {
    kit::setGuide("Справка: Корни функции", ":/function_roots/guide/guide.html");
}
Program::~Program() = default;

void Program::show() {
    Form1->show();
}

} // namespace function_roots
