#pragma once
// The bench window's parts, each holding its own controls (made by the window's rows, named
// as in the lesson's documents): the tool panel, the devices, the oscilloscope and the buttons.
// The devices are the lamp, the knife switch, the rheostat, the source, the generator, the
// diode panel (with the diode and the bridge) and the low-voltage lamp.
#include "ui_kit/Kit.h"

#include <QPoint>
#include <optional>
#include <utility>
#include <vector>

namespace oscilloscope_sim {

class TForm1;

using kit::Label;
using kit::Picture;
using kit::PushButton;
using kit::Shape;

// A part that follows a dragged body at a fixed offset from the body's Left and Top.
struct CarriedPart {
    kit::Control* part;
    int dx = 0;
    int dy = 0;
};

// How a draggable body moves: its bound and the parts it carries.
struct DragRule {
    kit::Control* body;
    std::optional<int> maxLeft; // only Left has a bound, and only an upper one
    std::vector<CarriedPart> parts;
    bool becomesOpaque = false; // the lamp picture stops being transparent on its first drag
    bool keptOnBench = true;    // only the eraser, which goes back to its panel, roams freely
};

// What every device of the bench shares: it is made of its controls, the pupil's delete
// command takes them all off the bench at once, and the bodies the pupil drags carry their
// parts by their rules (none for a device that stands still).
class Device {
public:
    std::vector<DragRule> drags;

    virtual ~Device() = default;
    // Every control of the device, its body first.
    virtual std::vector<kit::Control*> controls() const = 0;
    // Takes the device off the bench.
    void hide() const {
        for (kit::Control* c : controls())
            c->Hide();
    }
};

// The tool panel: its frame, its title, the tools and the eraser they give out.
struct ToolPanel {
    void build(TForm1& bench);
    // The eraser is made last: it is carried over everything.
    void buildEraser(TForm1& bench);

    Picture *Image100, *Image101, *Image99, *Image98;
    Label *Label49, *Label54;
    Picture *Image1, *ImagLastik, *Image17, *Image26, *Image50, *Image41, *Image69, *Image73,
        *Image68, *Image86;
    Picture* Image58;

    // The eraser tool gives out the eraser at its place on the bench.
    void ImagLastikClick();
};

// The lamp: its body, terminals, the glow's shapes and its delete command.
struct Lamp : Device {
    // Makes the controls on the bench, their events answered by its handlers.
    void build(TForm1& bench);

    Picture *Image2, *Image13, *Image14;
    Shape *Shape7, *Shape12, *Shape13, *Shape5, *Shape6, *Shape11;
    Label* Label1;

    std::vector<kit::Control*> controls() const override {
        return {Image2,  Image13, Image14, Shape7,  Shape12,
                Shape13, Shape5,  Shape6,  Shape11, Label1};
    }
};

// The knife switch: closed and open pictures, handles, terminals, delete command.
struct KnifeSwitch : Device {
    // Makes the controls on the bench, their events answered by its handlers.
    void build(TForm1& bench);

    Picture *Image18, *Image21, *Image15, *Image12, *Image24, *Image23, *Image19, *Image20;
    Label* Label23;

    std::vector<kit::Control*> controls() const override {
        return {Image18, Image21, Image15, Image12, Image24, Image23, Image19, Image20, Label23};
    }
    // The handles of the idle switch: close it and open it again.
    void Image15Click();
    void Image12Click();
    // Where its parts stand at start: a deleted switch is placed there again.
    std::vector<std::pair<kit::Control*, QPoint>> start;
};

// The rheostat: body, two sliders (passive and live), terminals, delete command.
struct Rheostat : Device {
    // Makes the controls on the bench, their events answered by its handlers.
    void build(TForm1& bench);

    Picture *Image25, *Image3, *Image27, *Image28, *Image29;
    Label* Label22;

    std::vector<kit::Control*> controls() const override {
        return {Image25, Image3, Image27, Image28, Image29, Label22};
    }
};

// The alternating-voltage source: body, terminals, meters, knobs, switches, indicators.
struct Source : Device {
    // Makes the controls on the bench, their events answered by its handlers.
    void build(TForm1& bench);

    Picture *Image31, *Image34, *Image35;
    Label *Label30, *Label31;
    Shape* Shape1;
    Picture *Image40, *Image16, *Image54, *Image53, *Image33, *Image32, *Image37, *Image36,
        *Image39, *Image38;
    Label* Label10;

    std::vector<kit::Control*> controls() const override {
        return {Image31, Image34, Image35, Label30, Label31, Shape1,  Image40, Image16, Image54,
                Image53, Image33, Image32, Image37, Image36, Image39, Image38, Label10};
    }
};

// The low-frequency generator: body, display, knobs on one track, switches, terminals.
struct Generator : Device {
    // Makes the controls on the bench, their events answered by its handlers.
    void build(TForm1& bench);

    Picture* Image47;
    Label *Label39, *Label38;
    Shape* Shape2;
    Picture *Image59, *Image4, *Image45, *Image88, *Image95;
    Picture *Image6, *Image11, *Image93, *Image94, *Image91, *Image92, *Image48, *Image49;
    Label* Label40;

    std::vector<kit::Control*> controls() const override {
        return {Image47, Label39, Label38, Shape2,  Image59, Image4,  Image45, Image88, Image95,
                Image6,  Image11, Image93, Image94, Image91, Image92, Image48, Image49, Label40};
    }
};

// The diode panel with the diode and the bridge, each also reversed, and their terminals.
struct DiodePanel : Device {
    // Makes the controls on the bench, their events answered by its handlers.
    void build(TForm1& bench);

    Picture *Image67, *Image74, *Image96, *Image77, *Image75, *Image87, *Image97, *Image82,
        *Image83, *Image84, *Image85;
    Label *Label48, *Label51, *Label53;

    std::vector<kit::Control*> controls() const override {
        return {Image67, Image74, Image96, Image77, Image75, Image87, Image97,
                Image82, Image83, Image84, Image85, Label48, Label51, Label53};
    }
};

// The low-voltage lamp: body, terminals, bulb unlit and lit, delete command.
struct LowVoltageLamp : Device {
    // Makes the controls on the bench, their events answered by its handlers.
    void build(TForm1& bench);

    Picture *Image70, *Image71, *Image72, *Image89, *Image90;
    Label* Label50;

    std::vector<kit::Control*> controls() const override {
        return {Image70, Image71, Image72, Image89, Image90, Label50};
    }
};

// The oscilloscope: cabinet, screen and its masks, power, sliders, frequency knob, inputs.
struct Scope {
    void build(TForm1& bench);

    Picture* Korpus;
    Label* Label20;
    Picture* Image5;
    Label* Label37;
    Shape* Shape3;
    Label* Label8;
    Shape *Shape14, *Shape15, *Shape16;
    Shape* AxisTicks[35]; // Shape17 … Shape51
    Picture *Image55, *Image81;
    Picture *ImagVykl, *ImagVkluch;
    Shape* Kontrlamp;
    Picture* ImagHlazok;
    Label *Label3, *Label9;
    Shape* Shape8;
    Picture* Image7;
    Label* Label19;
    Picture*
        KnobPictures[8];  // Image10, Image64, Image62, Image65, Image30, Image66, Image61, Image63
    Label* KnobLabels[8]; // Label11, Label15, Label24 … Label29
    Label *Label12, *Label14;
    Shape* Shape9;
    Picture* Image8;
    Label* Label47;
    Shape* Shape10;
    Picture* Image9;
    Label *Label41, *Label32, *Label33, *Label13;
    Picture *Image51, *Image52, *Image44, *Image46, *Image43, *Image42, *Image56, *Image57;

    // The frequency knob turned to position n (1 … 8).
    void showKnobPosition(int n);

private:
    void buildScreen(TForm1& bench);
    void buildPowerAndFrequency(TForm1& bench);
    void buildSlidersAndInputs(TForm1& bench);
};

// The way out and the wiring buttons with their partners that remove the wires.
struct Buttons {
    void build(TForm1& bench);

    PushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7;
};

} // namespace oscilloscope_sim
