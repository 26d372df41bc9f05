#pragma once
// Window class LensBench (base of TForm7 and TForm3).
// What the two lens benches share: the layout of the lens construction, its step handlers
// from the radius entry to the images menu, the two drawing layers and the lens repaint.
// The converging window (TForm7) and the diverging one (TForm3) derive from it and add their
// object constructions.
#include "lens_optics/Windows.h"
#include "lens_optics/logic/LensGeometry.h"
#include "lens_optics/windows/BenchDrawing.h"
#include "ui_kit/Kit.h"

namespace lens_optics {

struct BenchLayout;

class LensBench : public kit::Form {
    Q_OBJECT
public:
    LensBench(LensWindows& windows, LensKind kind, const QString& name, const QSize& clientSize);

    LensKind kind() const { return kind_; }

    // The drag of an object: on while the pupil holds it, moved from where it was grabbed.
    bool Dragging = false;
    int DragStartX = 0;
    int DragStartY = 0;

    // State of the construction.
    int R = 0;
    int CentreDistance = 0;
    double FocalPx = 0;

    // The construction steps.
    void Edit1Change();
    void Edit1Exit();
    void Image3Click();
    void Label1Click();
    void Image8Click();
    void Image20Click();
    void Image21Click();
    void ComboBox1Change();
    void Image6Click();
    void Image12Click();
    void Button1Click();

    // The object buttons of the images menu: each bench builds its own images.
    virtual void Image7Click() = 0;
    virtual void Image9Click() = 0;
    virtual void Image10Click() = 0;

    // The lens redrawn into the background with the radius and focal length of the lens last
    // built; the overlay goes after the handler.
    void repaintLensBackground(LensRepaint variant);
    // Switches the background's transparency flag (a real switch clears the overlay).
    void setBackgroundOpaque(bool opaque) { Image1->setTransparent(!opaque); }
    // Enables or disables a lens symbol; a disabled one lets the pointer through to the
    // control beneath it, as the two symbols lie one over the other.
    static void setSymbolEnabled(kit::Picture* symbol, bool enabled);
    // Reads the focal length label back: 2 pixels per millimetre.
    int readFocalPx();
    // The radius of the lens last built, the one the background shows.
    int builtRadius() const { return builtRadius_; }

protected:
    // Controls of the lens construction, in painting order.
    kit::Picture* Image1;  // background, also the persistent drawing layer
    kit::Picture* Image11; // side panel
    kit::Picture* Image2;  // speech bubble
    kit::Label* Label18;   // message area
    kit::Label* Label19;   // radius prompt
    kit::Edit* Edit1;      // radius entry
    kit::Picture* Image3;  // step: circles
    kit::Picture* Image8;  // step: lens body
    kit::Label* Label1;    // "<< назад"
    kit::Picture* Image20; // step: optical axis
    kit::Picture* Image21; // step: axis of symmetry
    kit::ComboBox* ComboBox1;
    kit::Picture* Image6;  // step: focal marks
    kit::Picture* Image22; // converging: parallel rays step; diverging: lens formula
    kit::Picture* Image12; // to the images menu
    kit::Picture* Image23; // converging: lens formula; diverging: candle step 1
    kit::Label* Label2;
    kit::Label* Label7; // focal length in millimetres
    kit::Shape* Shape3;
    kit::Shape* Shape4;
    kit::Label* Label13;
    kit::Label* Label14;
    kit::Shape* Shape2; // main optical axis bar
    kit::Shape* Shape1; // axis of symmetry bar
    kit::Label* Label3;
    kit::Label* Label8;
    kit::Label* Label4;
    kit::Label* Label9;
    kit::Label* Label5;
    kit::Label* Label10;
    kit::Label* Label6;
    kit::Label* Label11;
    kit::Label* Label12;
    kit::Picture* Image7;  // point
    kit::Picture* Image10; // segment
    kit::Picture* Image9;  // candle
    kit::Picture* Image4;  // lens symbol of the image constructions
    kit::Picture* Image5;  // lens symbol of the parallel-ray demonstration
    kit::Label* Label25;   // lens title
    kit::PushButton* Button1;

    // Hooks of the windows: the objects to hide at the images menu, and what a window adds
    // after the lens body is built and after the focal marks are drawn.
    virtual void hideObjects() = 0;
    virtual void lensBodyBuilt(const std::vector<LensRow>& rows) { (void)rows; }
    // Controls that answer on one kind of bench only: the converging bench's parallel rays
    // (Image22), its lens symbols and the axis of symmetry, the diverging bench's first candle
    // step (Image23). The other kind wires none of them.
    virtual void Image22Click() {}
    virtual void Image23Click() {}
    virtual void Image4MouseDown() {}
    virtual void Image4MouseMove() {}
    virtual void Image4MouseUp(int y) { (void)y; }
    virtual void Image5MouseDown(int x, int y) { (void)x, (void)y; }
    virtual void Image5MouseMove(int x, int y) { (void)x, (void)y; }
    virtual void Image5MouseUp(int x, int y) { (void)x, (void)y; }
    virtual void Shape1ContextPopup() {}
    void setMessage(const QString& text) { Label18->setCaption(text); }
    // A press on an object at (x, y) inside it starts its drag.
    void grabObject(int x, int y) {
        DragStartX = x;
        DragStartY = y;
        Dragging = true;
    }
    // The hint "Переместите … мышкой" for the object named, in the words of the input in use.
    void setMoveHintObject(const QString& noun);
    void showMoveHint();
    // An object's images lie under it, so an image standing over its object (an object
    // pushed against the lens) never takes the pointer from it.
    static void stackUnder(QWidget* object, std::initializer_list<QWidget*> images) {
        for (QWidget* image : images)
            image->stackUnder(object);
    }

    LensWindows& windows_;

private:
    void createBackdropAndEntry(const BenchLayout& lay);
    void createConstructionSteps(const BenchLayout& lay);
    void createFocusAndAxes(const BenchLayout& lay);
    void createQuantities();
    void createSymbolsAndWayBack();
    int readRadius();
    bool radiusInRange(int radius);

    LensKind kind_;
    int builtRadius_ = 0;
    QString moveHintObject_ = "объект";
    QString circlesRadius_; // the entry's text when the circles were drawn
};

} // namespace lens_optics
