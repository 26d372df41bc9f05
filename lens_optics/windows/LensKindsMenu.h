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

    kit::Picture* Image1;
    kit::Picture* Image2;
    kit::Picture* Image3;
    kit::Picture* Image5;
    kit::Picture* Image4;

    void Image2Click();
    void Image3Click();
    void Image5Click();
    void Image4Click();

private:
    LensWindows& windows_;
};

} // namespace lens_optics
