#pragma once
// Drawing on an image: the window's overlay or a picture's own bitmap. One pen position
// per canvas, kept between handlers; no anti-aliasing, round caps.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <functional>
#include <memory>

namespace kit {

enum class PenStyle { Solid, Dot, Dash, Clear };
enum class BrushStyle { Solid, Clear };

class Canvas {
public:
    // `changed` receives each rectangle that a drawing touched.
    explicit Canvas(std::function<void(const QRect&)> changed = {});
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The image drawn on. The canvas ends its painter before anyone reads the image.
    QImage& image();
    void setImage(QImage image);
    void resize(const QSize& size, const QColor& fill);
    bool isNull() const { return image_.isNull(); }

    QColor penColor() const { return penColor_; }
    void setPenColor(const QColor& c);
    int penWidth() const { return penWidth_; }
    void setPenWidth(int w);
    void setPenStyle(PenStyle s);
    QColor brushColor() const { return brushColor_; }
    void setBrushColor(const QColor& c);
    BrushStyle brushStyle() const { return brushStyle_; }
    void setBrushStyle(BrushStyle s);
    const QFont& font() const { return font_; }
    void setFont(const QFont& f);
    void setFontColor(const QColor& c);

    // The erase pen draws what lies beneath the drawings instead of a colour: the pixels the
    // image was given with (setImage), or its fill (resize), which on the window overlay is
    // transparent. Choosing a pen colour ends it.
    void setErasePen();
    bool erasing() const { return erasing_; }
    // Drawings are left out outside the region; an empty region clips nothing.
    void setClip(const QRegion& r);
    const QRegion& clip() const { return clip_; }

    QPoint penPos() const { return penPos_; }
    void moveTo(int x, int y);
    // A line from the pen position; a zero-length line with a wide pen is a round dot.
    void lineTo(int x, int y);
    void line(int x1, int y1, int x2, int y2);
    // Bounding box from (x1, y1) to (x2, y2), right and bottom excluded; pen outline, brush fill.
    void ellipse(int x1, int y1, int x2, int y2);
    void rectangle(int x1, int y1, int x2, int y2);
    void fillRect(const QRect& r, const QColor& c);
    void textOut(int x, int y, const QString& text);
    void setPixel(int x, int y, const QColor& c);
    // The pixel back to what lies beneath the drawings (see setErasePen).
    void erasePixel(int x, int y);
    QColor pixel(int x, int y);
    // Clears to transparent inside the region (used by the overlay).
    void clear(const QRegion& region);

    // Ends the painter so the image can be read or shown.
    void endPainting();

private:
    QPainter& painter();
    void applyPen();
    void touched(const QRect& r);
    QRect penBounds(int x1, int y1, int x2, int y2) const;
    bool inside(int x, int y) const;
    void restorePixel(int x, int y);
    void eraseLine(int x1, int y1, int x2, int y2);

    QImage image_;
    std::unique_ptr<QPainter> painter_;
    std::function<void(const QRect&)> changed_;
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QColor brushColor_{Qt::white};
    BrushStyle brushStyle_ = BrushStyle::Solid;
    QFont font_;
    QColor fontColor_{Qt::black};
    bool penDirty_ = true;
    QPoint penPos_;
    QImage ground_;                      // the image as given, before any drawing
    QColor groundFill_{Qt::transparent}; // the fill of a canvas made by resize
    bool erasing_ = false;
    QRegion clip_;
};

} // namespace kit
