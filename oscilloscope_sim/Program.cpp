/*
 * Creates the bench window and registers the guide page; the window isn't shown until `show` is
 * called.
 */
#include "oscilloscope_sim/Program.h"

#include "oscilloscope_sim/windows/BenchWindow.h"

namespace oscilloscope_sim {

Program::Program() : form1_(std::make_unique<TForm1>()) {
    kit::setGuide("Справка: Осциллограф", ":/oscilloscope_sim/guide/guide.html");
}

// Defined here because the header only declares TForm1, and unique_ptr needs the complete type to
// delete it.
Program::~Program() = default;

void Program::show() {
    form1_->show();
}

} // namespace oscilloscope_sim
