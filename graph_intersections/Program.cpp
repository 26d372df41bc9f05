#include "graph_intersections/Program.h"

namespace graph_intersections {

Program::Program() : Form1(std::make_unique<TForm1>()) {}
Program::~Program() = default;
void Program::show() {
    Form1->show();
}

} // namespace graph_intersections
