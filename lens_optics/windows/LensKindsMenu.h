#pragma once
// Window class TForm2.
// Lens kinds menu: four click areas over the background lead back, to the two benches and
// to the laboratory.
#include "lens_optics/Windows.h"
#include "ui_kit/Kit.h"

namespace lens_optics {

class TForm2 : public kit::Form {
    Q_OBJECT
public:
    explicit TForm2(LensWindows& windows);

    void Image2Click();
    void Image3Click();
    void Image5Click();
    void Image4Click();

private:
    kit::Picture* Image1 = nullptr; // background
    kit::Picture* Image2 = nullptr; // back to the main menu
    kit::Picture* Image3 = nullptr; // converging lens
    kit::Picture* Image5 = nullptr; // diverging lens
    kit::Picture* Image4 = nullptr; // laboratory
    LensWindows& windows_;
};

} // namespace lens_optics
