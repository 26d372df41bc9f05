// Part of window class TForm1.
// Deleting devices: a right-click shows the device's delete label, clicking the label
// removes the device. Repainting the window erases every wire and oscillogram.
#include "oscilloscope_sim/windows/BenchWindow.h"

namespace oscilloscope_sim {

void TForm1::afterDeviceCountDrops() {
    if (DeviceCount < 4) Button2->Hide();
}

void TForm1::Label1Click() {
    kit::hideAll(
        {Image2, Label1, Image13, Image14, Shape5, Shape6, Shape7, Shape11, Shape12, Shape13});
    --DeviceCount;
    afterDeviceCountDrops();
}

void TForm1::Label22Click() {
    kit::hideAll({Label22, Image25, Image27, Image3, Image28, Image29});
    SourceOnCount = 1;
    --DeviceCount;
    afterDeviceCountDrops();
}

void TForm1::Label23Click() {
    repaintWindow();
    kit::hideAll(
        {Label23, Image18, Image19, Image20, Image21, Image23, Image24, Image12, Image15, Button2});
    --DeviceCount;
    afterDeviceCountDrops();
}

void TForm1::Label10Click() {
    repaintWindow();
    kit::hideAll({Label10, Label30, Label31, Image31, Image32, Image33, Image34, Image35, Image36,
                  Image37, Image38, Image39, Image40, Image16, Shape1, Button2, Image53, Image54});
    --DeviceCount;
    afterDeviceCountDrops();
}

void TForm1::Label40Click() {
    repaintWindow();
    refreshScreen();
    kit::hideAll({Image45, Image4,  Image59, Image88, Image47, Image48, Image49,
                  Image95, Image91, Image92, Image93, Image94, Shape2,  Label39,
                  Label40, Image6,  Image11, Label38, Button4, Button2, Button3});
}

void TForm1::Label48Click() {
    // The reversed diode goes with the panel too: left alone it would hang in the air.
    kit::hideAll({Image91, Image92, Image67, Label48, Image74, Image96, Image77, Image75, Image82,
                  Image83, Image84, Image85, Image87, Image97, Image88, Button4, Button2, Button3});
    Image68->SetEnabled(false);
}

void TForm1::Label50Click() {
    repaintWindow();
    kit::hideAll({Image70, Image71, Image72, Image89, Image90, Label50});
    kit::hideAll({Label23, Image18, Image19, Image20, Image21, Image23, Image24, Image12, Image15});
    kit::hideAll({Button4, Button2, Button3});
}

void TForm1::Label51Click() {
    refreshScreen();
    repaintWindow();
    kit::hideAll({Image74, Image96, Label51, Image77, Image75, Button4, Button2, Button3});
}

void TForm1::Label53Click() {
    refreshScreen();
    repaintWindow();
    kit::hideAll({Image74, Image75, Image77, Image81, Image82, Image83, Image84, Image85, Image87,
                  Image88, Image97, Label53, Button4, Button2, Button3});
    kit::showAll({Image45, Image4, Image59});
}

} // namespace oscilloscope_sim
