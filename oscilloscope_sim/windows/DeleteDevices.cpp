// Part of window class TForm1.
// Deleting devices: a right-click shows the device's delete label, clicking the label
// removes the device. Repainting the window erases every wire and oscillogram.
#include "oscilloscope_sim/windows/BenchWindow.h"

namespace oscilloscope_sim {

// Callers decrement DeviceCount first, so a drop from 4 to 3 hides Button2 here, while a drop from
// 5 to 4 leaves it as it was. Nothing here shows the button again.
void TForm1::afterDeviceCountDrops() {
    if (DeviceCount < 4) buttons.Button2->Hide();
}

void TForm1::Label1Click() {
    // The lamp's control list includes Label1, so the clicked command disappears together with the
    // device.
    lamp.hide();
    --DeviceCount;
    afterDeviceCountDrops();
}

void TForm1::Label22Click() {
    rheostat.hide();
    // Back to the value BenchState starts with, so a count from before the deletion does not carry
    // over.
    SourceOnCount = 1;
    --DeviceCount;
    afterDeviceCountDrops();
}

void TForm1::Label23Click() {
    repaintWindow();
    knifeSwitch.hide();
    // Hidden whatever the count: the shared check below would leave the button alone while four or
    // more devices remain.
    buttons.Button2->Hide();
    --DeviceCount;
    afterDeviceCountDrops();
}

void TForm1::Label10Click() {
    repaintWindow();
    source.hide();
    buttons.Button2->Hide();
    --DeviceCount;
    afterDeviceCountDrops();
}

void TForm1::Label40Click() {
    // Wires are drawn on the window's canvas and belong to no control, so hiding the generator
    // alone would leave them behind.
    repaintWindow();
    refreshScreen();
    generator.hide();
    kit::hideAll({buttons.Button4, buttons.Button2, buttons.Button3});
}

void TForm1::Label48Click() {
    // The reversed diode goes with the panel too: left alone it would hang in the air.
    kit::hideAll({generator.Image91, generator.Image92, diodePanel.Image67, diodePanel.Label48,
                  diodePanel.Image74, diodePanel.Image96, diodePanel.Image77, diodePanel.Image75,
                  diodePanel.Image82, diodePanel.Image83, diodePanel.Image84, diodePanel.Image85,
                  diodePanel.Image87, diodePanel.Image97, generator.Image88, buttons.Button4,
                  buttons.Button2, buttons.Button3});
    tools.Image68->SetEnabled(false);
}

void TForm1::Label50Click() {
    repaintWindow();
    lowVoltageLamp.hide();
    knifeSwitch.hide();
    kit::hideAll({buttons.Button4, buttons.Button2, buttons.Button3});
}

void TForm1::Label51Click() {
    refreshScreen();
    repaintWindow();
    // Listed by hand because diodePanel.hide() would also take the panel body, Image67, which
    // stays on the bench.
    kit::hideAll({diodePanel.Image74, diodePanel.Image96, diodePanel.Label51, diodePanel.Image77,
                  diodePanel.Image75, buttons.Button4, buttons.Button2, buttons.Button3});
}

void TForm1::Label53Click() {
    refreshScreen();
    repaintWindow();
    kit::hideAll({diodePanel.Image74, diodePanel.Image75, diodePanel.Image77, scope.Image81,
                  diodePanel.Image82, diodePanel.Image83, diodePanel.Image84, diodePanel.Image85,
                  diodePanel.Image87, generator.Image88, diodePanel.Image97, diodePanel.Label53,
                  buttons.Button4, buttons.Button2, buttons.Button3});
    // Image88 is hidden above and these generator knobs are shown in the same handler; keep the
    // two halves together.
    kit::showAll({generator.Image45, generator.Image4, generator.Image59});
}

} // namespace oscilloscope_sim
