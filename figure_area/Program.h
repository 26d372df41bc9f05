#pragma once
// The figure area program: its one window.
#include "figure_area/windows/AreaWindow.h"

#include <memory>

namespace figure_area {

class Program {
public:
    Program();
    ~Program();
    TForm1* form1() const { return form1_.get(); }
    void show();

private:
    std::unique_ptr<TForm1> form1_;
};

} // namespace figure_area
