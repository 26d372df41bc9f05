/*
 * Sets up the bench window in two passes, first creating its groups of controls and then
 * connecting them, and holds the small helpers for making, finding, showing and wiring controls.
 * The factories make each control a child of the form under the given object name, by which
 * `control` can find it later. The internal frequency has no field of its own here: it lives in a
 * label's caption.
 */
#include "oscilloscope_sim/Unit1.h"

#include "runtime/NumberText.h"
#include "runtime/Round.h"

namespace oscilloscope_sim {

QString asset(const char* name) {
    return QStringLiteral(":/oscilloscope_sim/") + name;
}

TForm1::TForm1() : kit::Form("Form1", QSize(1226, 812)) {
    setCaption(QString(75, QLatin1Char(' ')) +
               "Компьютерная имитация осциллографа и осциллограмм электрических колебаний");
    setColor(QColor(255, 255, 255)); // clBtnHighlight
    setFont(kit::font("MS Sans Serif", 13, kit::Bold));
    setBorder(kit::Border::Single);
    placeAt(13, 105);

    // Creation order is painting order: panel, oscilloscope, devices, eraser, buttons.
    createToolPanel();
    createScope();
    createDevices();
    createButtons();

    // Connecting waits until all four groups exist, so a connection may join controls of different
    // groups.
    connectBench();
    connectScope();
    connectLampCircuit();
    connectGenerator();
}

TForm1::~TForm1() = default;

Picture* TForm1::picture(const char* name, int left, int top, int width, int height,
                         const char* svg) {
    auto* p = new Picture(this, name, left, top, width, height);
    p->setStretch(true);
    // Without an `svg` name the picture starts empty, to be filled later if needed.
    if (svg) p->loadSvg(asset(svg));
    return p;
}

Label* TForm1::label(const char* name, int left, int top, int width, int height,
                     const QString& caption) {
    auto* l = new Label(this, name, left, top, width, height, caption);
    // A width of 0 asks for a label that sizes itself to its caption.
    if (width == 0) l->setAutoSize(true);
    return l;
}

// Starts hidden, with a hand cursor. The given width doesn't last, since the label sizes itself to
// its text.
Label* TForm1::deleteLabel(const char* name, int left, int top, int width, int height,
                           const QString& caption) {
    Label* l = label(name, left, top, width, height, caption);
    l->setLabelFont(kit::font("MS Sans Serif", 13));
    l->setAutoSize(true); // the label is as wide as its command, whatever the face's width
    l->setFontColor(Qt::black);
    l->SetHandCursor(true);
    l->Hide();
    return l;
}

Shape* TForm1::shape(const char* name, int left, int top, int width, int height,
                     kit::ShapeKind kind) {
    return new Shape(this, name, left, top, width, height, kind);
}

kit::Control* TForm1::control(const QString& name) const {
    // Gives nullptr both when no child has this name and when the child found is not a kit
    // control, so the result needs a check.
    return dynamic_cast<kit::Control*>(findChild<QWidget*>(name));
}

void TForm1::showAll(std::initializer_list<kit::Control*> cs) {
    for (kit::Control* c : cs)
        c->Show();
}

void TForm1::hideAll(std::initializer_list<kit::Control*> cs) {
    for (kit::Control* c : cs)
        c->Hide();
}

int TForm1::InternalFrequency() const {
    // Reads the number back from the label, so the caption must hold nothing but an integer, as
    // SetInternalFrequency writes it.
    return runtime::StrToInt(Label37->caption().toStdString());
}

void TForm1::SetInternalFrequency(int f) {
    Label37->setCaption(QString::fromStdString(runtime::IntToStr(f)));
}

PixelPoint TForm1::anchorOf(const kit::Control* t) const {
    return anchorPoint(t->Left(), t->Top(), t->Width(), t->Height());
}

// Draws a straight line between the two anchor points as they are now; a control moved later
// doesn't take its line along.
void TForm1::wire(const kit::Control* from, const kit::Control* to) {
    const PixelPoint a = anchorOf(from), b = anchorOf(to);
    canvas().moveTo(a.x, a.y);
    canvas().lineTo(b.x, b.y);
}

void TForm1::repaintWindow() {
    forceRepaint();
}

} // namespace oscilloscope_sim
