#pragma once
// The lens program's five windows, created once at start; handlers move between them.

namespace lens_optics {

class TForm1;
class TForm2;
class TForm3;
class TForm7;
class TForm8;

struct LensWindows {
    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm7* Form7 = nullptr;
    TForm8* Form8 = nullptr;
};

} // namespace lens_optics
