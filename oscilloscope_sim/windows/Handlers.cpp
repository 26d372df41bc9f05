// Part of window class TForm1.
// Handler wiring of the bench and the oscilloscope.
#include "oscilloscope_sim/windows/BenchWindow.h"

namespace oscilloscope_sim {

void TForm1::connectBench() {
    Image1->onClick = [this] { Image1Click(); };
    ImagLastik->onClick = [this] { ImagLastikClick(); };
    Image17->onClick = [this] { Image17Click(); };
    Image26->onClick = [this] { Image26Click(); };
    Image50->onClick = [this] { Image50Click(); };
    Image41->onClick = [this] { Image41Click(); };
    Image69->onClick = [this] { Image69Click(); };
    Image73->onClick = [this] { Image73Click(); };
    Image68->onClick = [this] { Image68Click(); };
    Image86->onClick = [this] { Image86Click(); };

    // Draggable bodies share one drag: press records the point, move carries the parts.
    for (const DragRule& rule : dragRules()) {
        kit::Control* body =
            control(QString::fromUtf8(rule.body.data(), static_cast<int>(rule.body.size())));
        body->onMouseDown = [this](kit::MouseButton, int x, int y) { BodyMouseDown(x, y); };
        body->onMouseMove = [this, body](Qt::MouseButtons, int x, int y) {
            BodyMouseMove(body, x, y);
        };
        body->onMouseUp = [this](kit::MouseButton, int, int) { BodyMouseUp(); };
    }
    Image58->onMouseUp = [this](kit::MouseButton, int, int) { Image58MouseUp(); };
    // The source takes the press and release but does not move.
    Image31->onMouseDown = [this](kit::MouseButton, int x, int y) { BodyMouseDown(x, y); };
    Image31->onMouseUp = [this](kit::MouseButton, int, int) { BodyMouseUp(); };

    // Right-click shows a device's delete command.
    const auto offers = [](kit::Control* device, Label* command) {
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
    Label1->onClick = [this] { Label1Click(); };
    Label22->onClick = [this] { Label22Click(); };
    Label23->onClick = [this] { Label23Click(); };
    Label10->onClick = [this] { Label10Click(); };
    Label40->onClick = [this] { Label40Click(); };
    Label48->onClick = [this] { Label48Click(); };
    Label50->onClick = [this] { Label50Click(); };
    Label51->onClick = [this] { Label51Click(); };
    Label53->onClick = [this] { Label53Click(); };

    Image34->onClick = [this] { Image34Click(); };
    Image28->onClick = [this] { Image28Click(); };
    Image29->onClick = [this] { Image29Click(); };
    Image13->onClick = [this] { Image13Click(); };
    Image14->onClick = [this] { Image14Click(); };
    Image20->onClick = [this] { Image20Click(); };
    Image19->onClick = [this] { Image19Click(); };
    Image35->onClick = [this] { Image35Click(); };
    Image48->onClick = [this] { Image48Click(); };
    Image82->onClick = [this] { Image82Click(); };
    Image49->onClick = [this] { Image49Click(); };
    Image83->onClick = [this] { Image83Click(); };
    Image71->onClick = [this] { Image71Click(); };
    Image85->onClick = [this] { Image85Click(); };
    Image72->onClick = [this] { Image72Click(); };
    Image84->onClick = [this] { Image84Click(); };
    Image44->onClick = [this] { Image44Click(); };
    Image46->onClick = [this] { Image46Click(); };
    Image51->onClick = [this] { Image51Click(); };
    Image52->onClick = [this] { Image52Click(); };
    Image56->onClick = [this] { Image56Click(); };
    Image57->onClick = [this] { Image57Click(); };

    Button1->onClick = [this] { Button1Click(); };
    // Closing the window ("Выход" or the close box) ends every running sweep, so the handlers
    // that run them return at once and the program can end; a window shown again draws again.
    onClose = [this] { sweeps_.stopAll(); };
    onShow = [this] { sweeps_.resume(); };
    Button2->onClick = [this] { Button2Click(); };
    Button3->onClick = [this] { Button3Click(); };
    Button4->onClick = [this] { Button4Click(); };
    Button5->onClick = [this] { Button5Click(); };
    Button6->onClick = [this] { Button6Click(); };
    Button7->onClick = [this] { Button7Click(); };
}

void TForm1::connectScope() {
    ImagVykl->onClick = [this] { ImagVyklClick(); };
    ImagVkluch->onClick = [this] { ImagVkluchClick(); };

    Image7->onMouseDown = [this](kit::MouseButton, int x, int y) { Image7MouseDown(x, y); };
    Image7->onMouseMove = [this](Qt::MouseButtons, int x, int y) { Image7MouseMove(x, y); };
    Image7->onMouseUp = [this](kit::MouseButton, int, int) { Image7MouseUp(); };
    Image9->onMouseDown = [this](kit::MouseButton, int x, int y) { Image9MouseDown(x, y); };
    Image9->onMouseMove = [this](Qt::MouseButtons, int x, int y) { Image9MouseMove(x, y); };
    Image9->onMouseUp = [this](kit::MouseButton, int, int) { Image9MouseUp(); };
    Image8->onClick = [this] { Image8Click(); };
    Image8->onMouseDown = [this](kit::MouseButton, int x, int y) { Image8MouseDown(x, y); };
    Image8->onMouseMove = [this](Qt::MouseButtons, int x, int y) { Image8MouseMove(x, y); };
    Image8->onMouseUp = [this](kit::MouseButton, int, int) { Image8MouseUp(); };

    for (int i = 0; i < 8; ++i)
        KnobLabels[i]->onClick = [this, i] { KnobLabelClick(i + 1); };
}

} // namespace oscilloscope_sim
