// Part of window class TForm1.
// Handler wiring of the bench and the oscilloscope.
#include "oscilloscope_sim/windows/BenchWindow.h"

namespace oscilloscope_sim {

// Fills the event callbacks of the window's controls with TForm1 methods, so the bench does
// nothing on its own until these connect methods have run. Clicks go through tables for
// kit::wireHandlers, while presses, moves and releases use lambdas that drop the arguments their
// methods do not take. connectBench runs five groups, and connectScope does the power switch,
// sliders and knob digits separately. Every group takes addresses inside controls or assigns to
// them, so the controls must exist before any of these methods is called.
void TForm1::connectBench() {
    connectTools();
    connectDrags();
    connectDeleteCommands();
    connectTerminals();
    connectButtons();
}

// Each tool of the panel places its device.
void TForm1::connectTools() {
    // Each entry pairs the address of a control's onClick with a member function, and this
    // supplies the object to call it on. A new tool needs a row here as well as its own Click
    // method.
    kit::wireHandlers(this, {
                                {&Image1->onClick, &TForm1::Image1Click},
                                {&ImagLastik->onClick, &TForm1::ImagLastikClick},
                                {&Image17->onClick, &TForm1::Image17Click},
                                {&Image26->onClick, &TForm1::Image26Click},
                                {&Image50->onClick, &TForm1::Image50Click},
                                {&Image41->onClick, &TForm1::Image41Click},
                                {&Image69->onClick, &TForm1::Image69Click},
                                {&Image73->onClick, &TForm1::Image73Click},
                                {&Image68->onClick, &TForm1::Image68Click},
                                {&Image86->onClick, &TForm1::Image86Click},
                            });
}

// Bodies are looked up by name from dragRules(), so a draggable device is added in that table and
// not here. The result of control() is used without a test, so each rule must name a control that
// already exists.
void TForm1::connectDrags() {
    // Draggable bodies share one drag: press records the point, move carries the parts.
    for (const DragRule& rule : dragRules()) {
        // The name is passed with its explicit length, so it need not end in a zero byte.
        kit::Control* body =
            control(QString::fromUtf8(rule.body.data(), static_cast<int>(rule.body.size())));
        // The press needs no body, because it only passes the point on; the move handler is the
        // one that must know which body is dragged.
        body->onMouseDown = [this](kit::MouseButton, int x, int y) { BodyMouseDown(x, y); };
        // body is captured by value, so each handler keeps its own control after the loop has gone
        // on to the next rule.
        body->onMouseMove = [this, body](Qt::MouseButtons, int x, int y) {
            BodyMouseMove(body, x, y);
        };
        body->onMouseUp = [this](kit::MouseButton, int, int) { BodyMouseUp(); };
    }
    // Assigned after the loop on purpose of order: if a rule also names Image58, this release
    // handler replaces the shared one.
    Image58->onMouseUp = [this](kit::MouseButton, int, int) { Image58MouseUp(); };
    // The source takes the press and release but does not move.
    Image31->onMouseDown = [this](kit::MouseButton, int x, int y) { BodyMouseDown(x, y); };
    // The press above goes through BodyMouseDown like any other, so it needs this matching release
    // even though nothing moves in between.
    Image31->onMouseUp = [this](kit::MouseButton, int, int) { BodyMouseUp(); };
}

// Twelve devices share nine delete commands: Label50, Label51 and Label53 each serve two pictures.
// The Click method of such a label gets no argument telling which of its two pictures was
// right-clicked.
void TForm1::connectDeleteCommands() {
    // Right-click shows a device's delete command.
    const auto offers = [](kit::Control* device, Label* command) {
        // The label pointer is copied into the callback, since the parameter is gone once offers
        // returns. The click position is ignored, so the command appears wherever the label
        // already stands.
        device->onContextPopup = [command](int, int) { command->Show(); };
    };
    offers(Image2, Label1);
    offers(Image25, Label22);
    offers(Image21, Label23);
    offers(Image31, Label10);
    offers(Image47, Label40);
    offers(Image67, Label48);
    offers(Image70, Label50);
    offers(Image18, Label50);
    offers(Image74, Label51);
    offers(Image96, Label51);
    offers(Image87, Label53);
    offers(Image97, Label53);
    // Each label offered above has its row here; a command added to one list needs an entry in the
    // other, or it would appear and do nothing when clicked.
    kit::wireHandlers(this, {
                                {&Label1->onClick, &TForm1::Label1Click},
                                {&Label22->onClick, &TForm1::Label22Click},
                                {&Label23->onClick, &TForm1::Label23Click},
                                {&Label10->onClick, &TForm1::Label10Click},
                                {&Label40->onClick, &TForm1::Label40Click},
                                {&Label48->onClick, &TForm1::Label48Click},
                                {&Label50->onClick, &TForm1::Label50Click},
                                {&Label51->onClick, &TForm1::Label51Click},
                                {&Label53->onClick, &TForm1::Label53Click},
                            });
}

// A click on a terminal starts or ends a wire.
void TForm1::connectTerminals() {
    kit::wireHandlers(
        this,
        {
            {&Image34->onClick, &TForm1::Image34Click}, {&Image28->onClick, &TForm1::Image28Click},
            {&Image29->onClick, &TForm1::Image29Click}, {&Image13->onClick, &TForm1::Image13Click},
            {&Image14->onClick, &TForm1::Image14Click}, {&Image20->onClick, &TForm1::Image20Click},
            {&Image19->onClick, &TForm1::Image19Click}, {&Image35->onClick, &TForm1::Image35Click},
            {&Image48->onClick, &TForm1::Image48Click}, {&Image82->onClick, &TForm1::Image82Click},
            {&Image49->onClick, &TForm1::Image49Click}, {&Image83->onClick, &TForm1::Image83Click},
            {&Image71->onClick, &TForm1::Image71Click}, {&Image85->onClick, &TForm1::Image85Click},
            {&Image72->onClick, &TForm1::Image72Click}, {&Image84->onClick, &TForm1::Image84Click},
            {&Image44->onClick, &TForm1::Image44Click}, {&Image46->onClick, &TForm1::Image46Click},
            {&Image51->onClick, &TForm1::Image51Click}, {&Image52->onClick, &TForm1::Image52Click},
            {&Image56->onClick, &TForm1::Image56Click}, {&Image57->onClick, &TForm1::Image57Click},
        });
}

void TForm1::connectButtons() {
    // Closing the window ("Выход" or the close box) ends every running sweep, so the handlers
    // that run them return at once and the program can end; a window shown again draws again.
    onClose = [this] { sweeps_.stopAll(); };
    onShow = [this] { sweeps_.resume(); };
    kit::wireHandlers(this, {
                                {&Button1->onClick, &TForm1::Button1Click},
                                {&Button2->onClick, &TForm1::Button2Click},
                                {&Button3->onClick, &TForm1::Button3Click},
                                {&Button4->onClick, &TForm1::Button4Click},
                                {&Button5->onClick, &TForm1::Button5Click},
                                {&Button6->onClick, &TForm1::Button6Click},
                                {&Button7->onClick, &TForm1::Button7Click},
                            });
}

// Stands apart from connectBench, so a caller that wants the whole window live has to call both.
void TForm1::connectScope() {
    kit::wireHandlers(this, {
                                {&ImagVykl->onClick, &TForm1::ImagVyklClick},
                                {&ImagVkluch->onClick, &TForm1::ImagVkluchClick},
                            });

    Image7->onMouseDown = [this](kit::MouseButton, int x, int y) { Image7MouseDown(x, y); };
    Image7->onMouseMove = [this](Qt::MouseButtons, int x, int y) { Image7MouseMove(x, y); };
    // A release passes no position, so Image7MouseUp works from the frequency that the last move
    // stored.
    Image7->onMouseUp = [this](kit::MouseButton, int, int) { Image7MouseUp(); };
    Image9->onMouseDown = [this](kit::MouseButton, int x, int y) { Image9MouseDown(x, y); };
    Image9->onMouseMove = [this](Qt::MouseButtons, int x, int y) { Image9MouseMove(x, y); };
    Image9->onMouseUp = [this](kit::MouseButton, int, int) { Image9MouseUp(); };
    // The colour slider is the one slider here with a click handler besides its press, move and
    // release.
    Image8->onClick = [this] { Image8Click(); };
    Image8->onMouseDown = [this](kit::MouseButton, int x, int y) { Image8MouseDown(x, y); };
    Image8->onMouseMove = [this](Qt::MouseButtons, int x, int y) { Image8MouseMove(x, y); };
    Image8->onMouseUp = [this](kit::MouseButton, int, int) { Image8MouseUp(); };

    // i is captured by value, giving each digit its own number. Positions count from 1 and the
    // array from 0: KnobLabels[0] calls KnobLabelClick(1) and KnobLabels[7] calls
    // KnobLabelClick(8).
    for (int i = 0; i < 8; ++i)
        KnobLabels[i]->onClick = [this, i] { KnobLabelClick(i + 1); };
}

} // namespace oscilloscope_sim
