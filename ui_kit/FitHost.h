#pragma once
// Shows a form scaled inside a graphics view of its own, for screens too small for the
// form (scaled down) and for full screen (scaled up). The form keeps its logical geometry:
// its controls, drawing and pointer coordinates are those of the layout; only the host's
// window has the scaled size.
#include <QGraphicsView>
#include <QPointer>

class QGraphicsProxyWidget;

namespace kit {

class Form;

class FitHost : public QGraphicsView {
    Q_OBJECT
public:
    // Embeds `form` (a hidden top-level form) at `scale`.
    FitHost(Form* form, double scale);
    ~FitHost() override;

    // Gives the form back as a top-level widget of its own (before either is destroyed).
    void release();

    Form* form() const { return form_; }
    double scale() const { return scale_; }
    void setBordered(bool bordered);

    // Places the host at a window position, kept wholly on the available screen area.
    void placeAt(const QPoint& topLeft);
    void placeCentred();

    // Marks a logical rectangle of the form for repainting and, when `now`, repaints the
    // matching part of the view at once (pauses run no events).
    void repaintLogical(const QRect& logical, bool now);

    // The point of the host's window that shows a logical point of the form.
    QPointF windowPointOf(const QPointF& logical) const;
    // The logical point a point of the host's window reaches, as the view maps it.
    QPointF logicalPointOf(const QPoint& windowPoint) const;

    bool isFullScreenShown() const { return fullScreen_; }
    void toggleFullScreen();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void applyScale(double s);
    QSize outerSize() const;
    QRect keptOnScreen(QPoint topLeft) const;

    QPointer<Form> form_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    double scale_ = 1.0;
    double fitScale_ = 1.0;
    bool bordered_ = true;
    bool fullScreen_ = false;
    QRect normalGeometry_;
    QPoint frameOffset_; // of the client area from the frame's corner, before full screen
};

// A top-level window's frame: caption, system menu, minimise and close, or none at all.
void setTopLevelBorder(QWidget* window, bool bordered);

// The form of a widget's window: the form itself, or the form its host shows (the host's
// view receives the keys first); nullptr for other windows.
Form* formOfWindow(const QWidget* w);

// The scale at which a form is shown (1 when it has no host).
double shownScale(const QWidget* w);
// A painter that draws through a scaled host: images are then scaled smoothly, so thin
// lines fade a little instead of vanishing.
bool isScaledPainter(const QPainter& p);

} // namespace kit
