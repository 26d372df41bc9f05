// Part of window class TForm1.
// Placing devices from the tool panel. A tool whose device is already on the bench shows it
// again; the four counted tools raise DeviceCount on every click.
#include "oscilloscope_sim/windows/BenchWindow.h"

namespace oscilloscope_sim {

void TForm1::afterToolCount() {
    if (DeviceCount == 4) buttons.Button2->Show();
}

void TForm1::Image1Click() {
    kit::showAll({lamp.Image2, lamp.Image13, lamp.Image14});
    ++DeviceCount;
    afterToolCount();
}

// The switch as at the first click: open, not yet wired, at its start place.
void TForm1::placeSwitchAsNew() {
    for (const auto& [part, start] : knifeSwitch.start)
        part->SetBounds(start.x(), start.y(), part->Width(), part->Height());
    knifeSwitch.Image24->SetEnabled(false);
    SwitchClosedCount = 1;
    kit::showAll(
        {knifeSwitch.Image21, knifeSwitch.Image15, knifeSwitch.Image19, knifeSwitch.Image20});
}

void TForm1::Image17Click() {
    ++SwitchToolClicks;
    // A switch on the bench (open or closed) stays as it is; a deleted one comes back.
    if (!knifeSwitch.Image21->Visible() && !knifeSwitch.Image18->Visible()) placeSwitchAsNew();
    ++DeviceCount;
    afterToolCount();
}

void TForm1::Image26Click() {
    kit::showAll({rheostat.Image25, rheostat.Image3, rheostat.Image29, rheostat.Image28});
    ++DeviceCount;
    afterToolCount();
}

void TForm1::Image41Click() {
    kit::showAll({source.Image31, source.Image34, source.Image35, source.Image54, source.Image39,
                  source.Image37, source.Image16, source.Shape1});
    source.Image16->SetEnabled(true);
    ++DeviceCount;
    afterToolCount();
}

void TForm1::Image50Click() {
    kit::showAll({generator.Image47, generator.Image48, generator.Image49, generator.Shape2,
                  generator.Label39, generator.Image6, generator.Image11, generator.Image59});
    tools.Image69->SetEnabled(true);
}

void TForm1::Image69Click() {
    diodePanel.Image67->Show();
    tools.Image68->SetEnabled(true);
    tools.Image86->SetEnabled(true);
}

void TForm1::Image68Click() {
    diodePanel.Image74->Show();
    diodePanel.Image77->SetBounds(552, 104, diodePanel.Image77->Width(),
                                  diodePanel.Image77->Height());
    diodePanel.Image75->SetBounds(728, 104, diodePanel.Image75->Width(),
                                  diodePanel.Image75->Height());
    kit::showAll({diodePanel.Image77, diodePanel.Image75});
    generator.Image48->SetEnabled(true);
    buttons.Button4->Show();
    kit::hideAll({buttons.Button2, buttons.Button3});
    // The generator is reset for the diode circuit.
    kit::hideAll({generator.Image45, generator.Image4, generator.Image88, generator.Image95,
                  generator.Image11, generator.Image6, generator.Image91, generator.Image92,
                  generator.Image93});
    kit::showAll({generator.Image59, generator.Image94});
}

void TForm1::Image86Click() {
    kit::showAll({diodePanel.Image87, diodePanel.Image82, diodePanel.Image83, diodePanel.Image84,
                  diodePanel.Image85});
    generator.Image48->SetEnabled(true);
    buttons.Button3->Show();
    kit::hideAll({buttons.Button2, buttons.Button4});
    // The generator is reset for the bridge circuit.
    kit::hideAll({generator.Image45, generator.Image4, generator.Image88, generator.Image95,
                  generator.Image11, generator.Image6, generator.Image93, generator.Image94});
    kit::showAll({generator.Image59, generator.Image92});
}

void TForm1::Image73Click() {
    kit::showAll({lowVoltageLamp.Image70, lowVoltageLamp.Image71, lowVoltageLamp.Image72,
                  lowVoltageLamp.Image89});
}

} // namespace oscilloscope_sim
