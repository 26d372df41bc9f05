/*
 * Creates the five windows around one shared table, windows_, entering each pointer right after
 * its window is built, so that handlers can reach the other windows later.
 */
#include "lens_optics/Program.h"

#include "lens_optics/windows/ConvergingBench.h"
#include "lens_optics/windows/DivergingBench.h"
#include "lens_optics/windows/Laboratory.h"
#include "lens_optics/windows/LensKindsMenu.h"
#include "lens_optics/windows/StartWindow.h"

namespace lens_optics {

Program::Program() {
    kit::setGuide("Справка: Линзы", ":/lens_optics/guide/guide.html");
    form1_ = std::make_unique<TForm1>(windows_);
    windows_.Form1 = form1_.get();
    form2_ = std::make_unique<TForm2>(windows_);
    windows_.Form2 = form2_.get();
    form3_ = std::make_unique<TForm3>(windows_);
    windows_.Form3 = form3_.get();
    form7_ = std::make_unique<TForm7>(windows_);
    windows_.Form7 = form7_.get();
    form8_ = std::make_unique<TForm8>(windows_);
    windows_.Form8 = form8_.get();
}

// Defined here, where the window classes are complete, as unique_ptr needs that to delete them.
Program::~Program() = default;

void Program::show() {
    windows_.Form1->show();
}

} // namespace lens_optics
