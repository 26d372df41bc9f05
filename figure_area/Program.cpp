#include "figure_area/Program.h"

namespace figure_area {

Program::Program() : form1_(std::make_unique<TForm1>()) {}
Program::~Program() = default;

void Program::show() {
    form1_->show();
}

} // namespace figure_area
