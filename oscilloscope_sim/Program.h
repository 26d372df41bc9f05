#pragma once
// The oscilloscope simulator: one window, the bench Form1.
#include <memory>

namespace oscilloscope_sim {

class TForm1;

class Program {
public:
    Program();
    ~Program();
    void show();
    TForm1* form1() const { return form1_.get(); }

private:
    std::unique_ptr<TForm1> form1_;
};

} // namespace oscilloscope_sim
