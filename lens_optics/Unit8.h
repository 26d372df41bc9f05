#pragma once
// Focal-length laboratory ("Лабораторная работа по определению фокусного расстояния линзы").
#include "lens_optics/Windows.h"
#include "ui_kit/Kit.h"

namespace lens_optics {

class TForm8 : public kit::Form {
    Q_OBJECT
public:
    explicit TForm8(LensWindows& windows);

    kit::Picture* Image1;
    kit::Label* Label13;
    kit::Edit* Edit2;
    kit::Label* Label15;
    kit::Edit* Edit4;
    kit::Label* Label2;
    kit::Label* Label1;
    kit::Picture* svecha;
    kit::PushButton* Button1;
    kit::Picture* Image5;

    // Entering from the lens kinds menu: the d and f entries and the result are hidden and
    // the lamp goes back to its starting place.
    void resetForEntry();
    void Button1Click();
    void Image5Click();

private:
    LensWindows& windows_;
};

} // namespace lens_optics
