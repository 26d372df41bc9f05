// Part of window class TForm1.
// Placing devices from the tool panel. A tool whose device is already on the bench shows it
// again; the four counted tools raise DeviceCount on every click.
#include "oscilloscope_sim/windows/BenchWindow.h"

namespace oscilloscope_sim {

void TForm1::afterToolCount() {
    if (DeviceCount == 4) Button2->Show();
}

void TForm1::Image1Click() {
    kit::showAll({Image2, Image13, Image14});
    ++DeviceCount;
    afterToolCount();
}

// The switch as at the first click: open, not yet wired, at its start place.
void TForm1::placeSwitchAsNew() {
    for (const auto& [part, start] : switchStart_)
        part->SetBounds(start.x(), start.y(), part->Width(), part->Height());
    Image24->SetEnabled(false);
    SwitchClosedCount = 1;
    kit::showAll({Image21, Image15, Image19, Image20});
}

void TForm1::Image17Click() {
    ++SwitchToolClicks;
    // A switch on the bench (open or closed) stays as it is; a deleted one comes back.
    if (!Image21->Visible() && !Image18->Visible()) placeSwitchAsNew();
    ++DeviceCount;
    afterToolCount();
}

void TForm1::Image26Click() {
    kit::showAll({Image25, Image3, Image29, Image28});
    ++DeviceCount;
    afterToolCount();
}

void TForm1::Image41Click() {
    kit::showAll({Image31, Image34, Image35, Image54, Image39, Image37, Image16, Shape1});
    Image16->SetEnabled(true);
    ++DeviceCount;
    afterToolCount();
}

void TForm1::Image50Click() {
    kit::showAll({Image47, Image48, Image49, Shape2, Label39, Image6, Image11, Image59});
    Image69->SetEnabled(true);
}

void TForm1::Image69Click() {
    Image67->Show();
    Image68->SetEnabled(true);
    Image86->SetEnabled(true);
}

void TForm1::Image68Click() {
    Image74->Show();
    Image77->SetBounds(552, 104, Image77->Width(), Image77->Height());
    Image75->SetBounds(728, 104, Image75->Width(), Image75->Height());
    kit::showAll({Image77, Image75});
    Image48->SetEnabled(true);
    Button4->Show();
    kit::hideAll({Button2, Button3});
    // The generator is reset for the diode circuit.
    kit::hideAll({Image45, Image4, Image88, Image95, Image11, Image6, Image91, Image92, Image93});
    kit::showAll({Image59, Image94});
}

void TForm1::Image86Click() {
    kit::showAll({Image87, Image82, Image83, Image84, Image85});
    Image48->SetEnabled(true);
    Button3->Show();
    kit::hideAll({Button2, Button4});
    // The generator is reset for the bridge circuit.
    kit::hideAll({Image45, Image4, Image88, Image95, Image11, Image6, Image93, Image94});
    kit::showAll({Image59, Image92});
}

void TForm1::Image73Click() {
    kit::showAll({Image70, Image71, Image72, Image89});
}

} // namespace oscilloscope_sim
