#pragma once
// The function-roots program: its one window, created hidden.
#include "function_roots/windows/RootsWindow.h"

#include <memory>

namespace function_roots {

class Program {
public:
    Program();
    ~Program();
    void show();
    TForm1* form1() const { return Form1.get(); }

private:
    std::unique_ptr<TForm1> Form1;
};

} // namespace function_roots
