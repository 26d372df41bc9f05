#pragma once
// The lens program: creates its five windows in order, hidden; show() shows the main menu.
#include "lens_optics/Windows.h"

#include <memory>

namespace lens_optics {

class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void show();

    TForm1& form1() { return *windows_.Form1; }
    TForm2& form2() { return *windows_.Form2; }
    TForm3& form3() { return *windows_.Form3; }
    TForm7& form7() { return *windows_.Form7; }
    TForm8& form8() { return *windows_.Form8; }

private:
    LensWindows windows_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm7> form7_;
    std::unique_ptr<TForm8> form8_;
};

} // namespace lens_optics
