#pragma once
// The focus ring: a yellow frame with black dashes and a white edge, drawn just outside the
// control that has the keyboard focus, so it shows on light and dark pictures alike and looks
// like no control's own frame. It lies above the window's drawings, stays inside the window
// (at a window edge it runs along the edge) and takes no pointer events; moving it repaints
// no drawing away.
#include <QPointer>
#include <QWidget>

namespace kit {

class FocusRing : public QWidget {
public:
    static constexpr int Margin = 6;
    static constexpr QRgb Yellow = 0xffffcc00;
    static constexpr const char* Name = "kitFocusRing";

    // Puts the ring around `target` (nullptr hides it).
    static void follow(QWidget* target);
    static QWidget* target();
    static FocusRing* instance();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    explicit FocusRing(QWidget* parent);
    void place();
    QPointer<QWidget> target_;
};

} // namespace kit
