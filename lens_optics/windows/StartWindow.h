#pragma once
// Window class TForm1.
// Main menu: the start area over the ПУСК sign reveals the ЛИНЗЫ button; "ВЫХОД" ends the program.
#include "lens_optics/Windows.h"
#include "ui_kit/Kit.h"

namespace lens_optics {

class TForm1 : public kit::Form {
    Q_OBJECT
public:
    explicit TForm1(LensWindows& windows);

    void Image2MouseDown();
    void Image2Click();
    void Image4Click();
    void Button1Click();

    // The executable's folder: the start picture is also looked for beside it.
    QString programFolder;

private:
    kit::Picture* Image1 = nullptr; // background
    kit::Picture* Image2 = nullptr; // the start area over the ПУСК sign
    kit::Picture* Image4 = nullptr; // ЛИНЗЫ
    kit::PushButton* Button1 = nullptr;
    LensWindows& windows_;
};

} // namespace lens_optics
