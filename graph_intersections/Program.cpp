/*
 * Creates the window and hands the kit the guide's title and page, leaving the window unshown
 * until show().
 */
#include "graph_intersections/Program.h"

namespace graph_intersections {

Program::Program() : Form1(std::make_unique<TForm1>()) {
    kit::setGuide("Справка: Точки пересечения графиков", ":/graph_intersections/guide/guide.html");
}
Program::~Program() = default;
void Program::show() {
    Form1->show();
}

} // namespace graph_intersections
