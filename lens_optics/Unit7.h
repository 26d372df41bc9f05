#pragma once
// Converging lens bench ("Двояковыпуклая линза").
#include "lens_optics/Windows.h"
#include "ui_kit/Kit.h"

namespace lens_optics {

class TForm7 : public kit::Form {
    Q_OBJECT
public:
    explicit TForm7(LensWindows& windows);

    kit::Picture* Image1;
    kit::PushButton* Button1;

    void Button1Click();

private:
    LensWindows& windows_;
};

} // namespace lens_optics
