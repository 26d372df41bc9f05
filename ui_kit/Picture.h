#pragma once
// A picture control: an SVG asset, a raster file or the kit's step-button plate, drawn
// plain, stretched or proportional, optionally transparent, with its own persistent bitmap.
#include "ui_kit/Canvas.h"
#include "ui_kit/Control.h"

#include <QWidget>

namespace kit {

class Picture : public QWidget, public Control {
    Q_OBJECT
    KIT_CONTROL_MOUSE_EVENTS(QWidget)
    KIT_GRAPHIC_CONTROL_ENABLING(QWidget)
public:
    Picture(QWidget* parent, const QString& name, int left, int top, int width, int height);

    // Renders an SVG (resource or file path) at the control's size.
    void loadSvg(const QString& path);
    // Loads a raster file; a missing or unreadable file raises runtime::Exception with the
    // file error, and the picture stays as it was.
    void loadFile(const QString& path);
    void setImage(const QImage& image);
    void clearPicture();
    // The kit's step button: the caption on a white plate in a peach frame.
    void setStepButton(const QString& caption);
    const QString& stepCaption() const { return stepCaption_; }
    bool hasPicture() const { return !canvas_.isNull() || svgPending_; }

    void setStretch(bool v);
    void setProportional(bool v);
    void setAutoSize(bool v);
    // Changing the flag repaints the control (and clears the overlay there); setting the
    // value it already has does nothing.
    void setTransparent(bool v);
    bool transparent() const { return transparent_; }

    // The own bitmap; made at the control's size (transparent) when there is none.
    Canvas& canvas();

    // The window is shown at another scale: a vector picture nobody drew on renders anew.
    void resolutionChanged();

protected:
    void paintEvent(QPaintEvent*) override;
    void boundsChanged() override;

private:
    void bitmapChanged();
    // Vector pictures are rendered when first needed (shown, drawn on), so hidden windows
    // cost nothing at start.
    void ensureRendered();
    // Drawing happens in the layout's pixels: a picture rendered for a dense screen goes back
    // to one pixel per layout pixel before it is drawn on.
    void toLayoutPixels();
    void adoptImage(QImage image);
    // Device pixels per layout pixel: the screen's density times the window's scale.
    qreal renderRatio() const;
    QImage keyedImage();

    Canvas canvas_;
    QString svgPath_;
    bool svgPending_ = false;
    QString stepCaption_;
    bool drawnOn_ = false;
    bool stretch_ = false, proportional_ = false, autoSize_ = false;
    bool transparent_ = false;
    QImage keyed_;
    qint64 keyedFor_ = -1;
};

// Rendered pictures are shared: the same picture at the same size is rendered once.
QImage renderSvg(const QString& path, const QSize& size, qreal devicePixelRatio = 1.0);
QImage renderStepButton(const QSize& size, const QString& caption, qreal devicePixelRatio = 1.0);

} // namespace kit
