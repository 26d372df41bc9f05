#pragma once
// A shape control: rectangle, rounded rectangle, square, circle or ellipse with pen and brush,
// drawn inside its bounds with the pen inset by half its width.
#include "ui_kit/Canvas.h"
#include "ui_kit/Control.h"

#include <QWidget>

namespace kit {

enum class ShapeKind { Rectangle, RoundRect, Square, RoundSquare, Circle, Ellipse };

class Shape : public QWidget, public Control {
    Q_OBJECT
    KIT_CONTROL_MOUSE_EVENTS(QWidget)
    KIT_GRAPHIC_CONTROL_ENABLING(QWidget)
public:
    Shape(QWidget* parent, const QString& name, int left, int top, int width, int height,
          ShapeKind kind = ShapeKind::Rectangle);

    ShapeKind kind() const { return kind_; }
    QColor penColor() const { return penColor_; }
    void setPenColor(const QColor& c);
    int penWidth() const { return penWidth_; }
    void setPenWidth(int w);
    void setPenStyle(PenStyle s);
    QColor brushColor() const { return brushColor_; }
    void setBrushColor(const QColor& c);
    BrushStyle brushStyle() const { return brushStyle_; }
    void setBrushStyle(BrushStyle s);

    // The window is shown at another scale: a shape one layout pixel thin gets a widget thick
    // enough for a pixel of the scaled window (a thinner one is dropped by the toolkit when
    // it paints through the scale); it still paints one layout pixel.
    void resolutionChanged();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void keepThinShown();

    ShapeKind kind_;
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QColor brushColor_{Qt::white};
    BrushStyle brushStyle_ = BrushStyle::Solid;
};

} // namespace kit
