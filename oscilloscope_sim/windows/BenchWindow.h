#pragma once
// Window class TForm1.
// The bench window: the tool panel, the devices, the wires and the oscilloscope. The window
// is built from its parts (BenchParts.h), each holding its controls and building their rows.
// A handler that acts on one part alone is that part's; those that reach across parts are
// the window's, and the steps they share (LampCircuitSteps, GeneratorSteps, WiringSteps) live
// in their files. Parts and state are private: tests and tools read the state through
// `state()` and reach the controls by objectName. Its code is split by concern:
//   BenchWindow.cpp    construction order, shared helpers (wires, screen flag)
//   BenchRows.h        control-table rows the parts share
//   ToolPanel.cpp      rows of the tool panel, the eraser and the buttons
//   Devices.cpp        rows of the devices and their drag rules
//   Scope.cpp          rows of the oscilloscope front panel
//   Tools.cpp          placing                 Drag.cpp           dragging, eraser
//   DeleteDevices.cpp  delete commands         Wiring.cpp         wires, wiring buttons
//   Power.cpp          power, sliders, knob    Sweep.cpp          sweeps, screen
//   LampCircuit.cpp, Generator.cpp  the two experiments.
#include "oscilloscope_sim/logic/BenchLayout.h"
#include "oscilloscope_sim/logic/FrontPanel.h"
#include "oscilloscope_sim/logic/Sweep.h"
#include "oscilloscope_sim/windows/BenchParts.h"
#include "ui_kit/Kit.h"

#include <QColor>
#include <QElapsedTimer>
#include <QPoint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace oscilloscope_sim {

// Parameters of one trace sweep as the handlers give them.
struct TraceSweep {
    int frequency = 1;
    double amplitude = 0;
    double step = 0.005;
    int penWidth = 3;
    QColor colour = Qt::white;
    int delayMs = 0;
    int offset = 0;
    int margin = 1;
    bool inverted = false;
    std::function<void()> afterSegment;
};

// What the bench keeps between the pupil's actions, readable by tests through `state()`.
struct BenchState {
    int DeviceCount = 0;
    int SwitchToolClicks = 0;
    int SourcePower = 0;
    int TraceRed = 255, TraceGreen = 255, TraceBlue = 255;
    QColor TraceColor = QColor(255, 255, 255);
    int InputClicksA = 1, InputClicksB = 1, Y3Clicks = 1;
    bool DragActive = false;
    int DragStartX = 0, DragStartY = 0;
    static inline const QColor WireColor = QColor(128, 0, 0);

    // ---- state of the oscilloscope ----
    bool PowerOn = false; // the screen is shown; sweeps draw only then
    int Gain = 0;
    int SliderFrequency = 1;
    int ScreenCenterX = 0, ScreenCenterY = 0;

    // ---- state of the experiments (their handlers live in their own files) ----
    int SwitchClosedCount = 1;
    int SourceOnCount = 1;
    double SourceVoltage = 0;   // shown in Label30, as read back from its text
    double SourceCurrent = 0;   // shown in Label31
    double RheostatVoltage = 0; // as read back from its text
    int GeneratorFrequency = 1; // shown in Label38
};

class TForm1 : public kit::Form, private SweepSurface, private BenchState {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    const BenchState& state() const { return *this; }
    // InternalFrequency lives in the text of Label37.
    int InternalFrequency() const;

    // ---- what tests and tools read of the screen, the wires and the drags ----
    SweepEngine& sweeps() { return sweeps_; }
    ScreenLine screenLine() const;
    void setScreenFlag(bool flag); // Image5's Transparent: every real change refreshes the screen
    void refreshScreen();          // set and clear the flag
    PixelPoint anchorOf(const kit::Control* terminal) const;
    // The rule of a draggable body, or nullptr when the control is not one.
    const DragRule* dragRuleOf(const kit::Control* body) const;

    // The lesson's handlers, by the names its documents give them.
    // ---- placing devices ----
    void Image1Click();
    void Image17Click();
    void Image26Click();
    void Image41Click();
    void Image50Click();
    void Image69Click();
    void Image68Click();
    void Image86Click();
    void Image73Click();
    // ---- dragging ----
    void BodyMouseDown(int x, int y);
    void BodyMouseMove(kit::Control* body, int x, int y);
    void BodyMouseUp();
    void Image58MouseUp();
    // ---- deleting ----
    void Label1Click();
    void Label22Click();
    void Label23Click();
    void Label10Click();
    void Label40Click();
    void Label48Click();
    void Label50Click();
    void Label51Click();
    void Label53Click();
    // ---- wiring ----
    void Image34Click();
    void Image28Click();
    void Image29Click();
    void Image13Click();
    void Image14Click();
    void Image20Click();
    void Image19Click();
    void Image35Click();
    void Image48Click();
    void Image82Click();
    void Image49Click();
    void Image83Click();
    void Image71Click();
    void Image85Click();
    void Image72Click();
    void Image84Click();
    void Image44Click();
    void Image46Click();
    void Image51Click();
    void Image52Click();
    void Image56Click();
    void Image57Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button1Click();
    // ---- oscilloscope ----
    void ImagVyklClick();
    void ImagVkluchClick();
    void Image7MouseDown(int x, int y);
    void Image7MouseMove(int x, int y);
    void Image7MouseUp();
    void Image9MouseDown(int x, int y);
    void Image9MouseMove(int x, int y);
    void Image9MouseUp();
    void Image8Click();
    void Image8MouseDown(int x, int y);
    void Image8MouseMove(int x, int y);
    void Image8MouseUp();
    void KnobLabelClick(int n); // Label11Click … Label29Click

    // ---- the experiments (LampCircuit.cpp, Generator.cpp) ----
    // lamp circuit: source switch and knobs, knife switch, rheostat sliders
    void Image54Click();
    void Image53Click();
    void Image16MouseDown(int x, int y);
    void Image16MouseMove(int x, int y);
    void Image16MouseUp();
    void Image40MouseDown(int x, int y);
    void Image40MouseMove(int x, int y);
    void Image40MouseUp();
    void Image33Click();
    void Image32Click();
    void Image24Click();
    void Image23Click();
    void Image3MouseDown(int x, int y);
    void Image3MouseMove(int x, int y);
    void Image3MouseUp();
    void Image27MouseDown(int x, int y);
    void Image27MouseMove(int x, int y);
    void Image27MouseUp();
    // generator: knobs, the three switches, diode and bridge reversal
    void Image59MouseDown(int x, int y);
    void Image59MouseMove(int x, int y);
    void Image59MouseUp();
    void Image11Click();
    void Image6Click();
    void Image4MouseDown(int x, int y);
    void Image4MouseMove(int x, int y);
    void Image4MouseUp();
    void Image45MouseDown(int x, int y);
    void Image45MouseMove(int x, int y);
    void Image45MouseUp();
    void Image94Click();
    void Image93Click();
    void Image95MouseDown(int x, int y);
    void Image95MouseMove(int x, int y);
    void Image95MouseUp();
    void Image74Click();
    void Image96Click();
    void Image92Click();
    void Image91Click();
    void Image88MouseDown(int x, int y);
    void Image88MouseMove(int x, int y);
    void Image88MouseUp();
    void Image87Click();
    void Image97Click();

private:
    // The parts build their rows on the window and answer through its handlers; the steps of
    // the experiments and the wiring work on the parts.
    friend struct ToolPanel;
    friend struct Lamp;
    friend struct KnifeSwitch;
    friend struct Rheostat;
    friend struct Source;
    friend struct Generator;
    friend struct DiodePanel;
    friend struct LowVoltageLamp;
    friend struct Scope;
    friend struct Buttons;
    friend struct LampCircuitSteps;
    friend struct GeneratorSteps;
    friend struct WiringSteps;

    // ---- the parts of the bench and their controls ----
    ToolPanel tools;
    Lamp lamp;
    KnifeSwitch knifeSwitch;
    Rheostat rheostat;
    Source source;
    Generator generator;
    DiodePanel diodePanel;
    LowVoltageLamp lowVoltageLamp;
    Scope scope;
    Buttons buttons;

    // ---- shared drawing services ----
    void SetInternalFrequency(int f);
    double& Phase() { return sweeps_.Phase; }
    double& PhaseSpan() { return sweeps_.PhaseSpan; }
    // The trace sweep on the oscilloscope screen.
    void traceSweep(const TraceSweep& t);
    // Any sweep (the X-input figure builds its own request).
    void runSweep(SweepRequest r);
    void computeScreenCenter();
    void repaintWindow(); // erases every drawing on the window
    void wire(const kit::Control* from, const kit::Control* to); // move-to, line-to
    // Moves a half-screen mask (Image55, Image81) to its Top and Height (Generator.cpp).
    void placeMask(Picture* mask, int top, int height);
    void groupControlsForKeyboard();
    void createDevices();
    void stopSweeps();
    void resumeSweeps();
    void afterDeviceCountDrops();
    void afterToolCount();
    void placeSwitchAsNew();
    TraceSweep scopeSweep(int frequency, double step, int delayMs) const;
    void setTraceColourFromSlider();

    // SweepSurface
    void setPen(const Rgb& colour, int width) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void pause(int ms) override;
    void yield() override;

    SweepEngine sweeps_{*this};
    QElapsedTimer sinceInput_;
    bool firstSegment_ = true;
};

// The window's pictures, by file name under the program's resources.
QString asset(const char* name);

} // namespace oscilloscope_sim
