#pragma once
// Diverging lens bench ("Двояковогнутая линза").
#include "lens_optics/Windows.h"
#include "ui_kit/Kit.h"

namespace lens_optics {

class TForm3 : public kit::Form {
    Q_OBJECT
public:
    explicit TForm3(LensWindows& windows);

    kit::Picture* Image1;
    kit::PushButton* Button1;

    void Button1Click();

private:
    LensWindows& windows_;
};

} // namespace lens_optics
