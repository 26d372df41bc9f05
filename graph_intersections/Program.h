#pragma once
// The equations program: its one window, created hidden; show() puts it on screen.
#include "graph_intersections/windows/EquationWindow.h"

#include <memory>

namespace graph_intersections {

class Program {
public:
    Program();
    ~Program();
    void show();
    TForm1* form1() const { return Form1.get(); }

private:
    std::unique_ptr<TForm1> Form1;
};

} // namespace graph_intersections
