/*
 * Creates the one window, registers the guide's title and page, and shows the window on request.
 */
#include "figure_area/Program.h"

namespace figure_area {

Program::Program() : form1_(std::make_unique<TForm1>()) {
    kit::setGuide("Справка: Площадь фигуры", ":/figure_area/guide/guide.html");
}
Program::~Program() = default;

void Program::show() {
    form1_->show();
}

} // namespace figure_area
