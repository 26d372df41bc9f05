#pragma once
// A top-level window of fixed client size. It owns the window canvas: an overlay above all
// controls on which drawings are lost wherever the window repaints (a control shown,
// hidden, moved or resized, its text or picture changed, the window shown, forceRepaint).
#include "ui_kit/Canvas.h"
#include "ui_kit/Mouse.h"

#include <QElapsedTimer>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <optional>

namespace kit {

enum class Border { Sizeable, Single, None };

class Overlay;
class FitHost;

class Form : public QWidget, public MouseHandlers {
    Q_OBJECT
public:
    // `clientSize` is the drawing area; the first form created is the program's main window.
    Form(const QString& objectName, const QSize& clientSize);
    ~Form() override;

    // Outer sizes of the documents' windows, turned into client sizes (frame 4, caption 30).
    static QSize clientFromOuter(const QSize& outer) { return outer - QSize(8, 34); }
    // The form a widget belongs to, or nullptr.
    static Form* of(const QWidget* w);

    // The caption as the lesson gives it; the desktop (title bar, taskbar, screen readers) gets
    // its words without the blanks some captions are padded with.
    void setCaption(const QString& caption) {
        caption_ = caption;
        setWindowTitle(caption.trimmed());
    }
    QString caption() const { return caption_.isNull() ? windowTitle() : caption_; }
    void setColor(const QColor& c);
    // Colour of the texts the form's controls inherit.
    void setFontColor(const QColor& c);
    QColor color() const { return color_; }
    void setBorder(Border b);
    // Placement moves the window; a scaled form's host is moved instead, kept on screen.
    void placeCentred();
    void placeAt(int left, int top);
    bool isMainForm() const;

    // Shown inside a scaled host when the form and its frame do not fit the screen.
    void setVisible(bool visible) override;
    FitHost* fitHost() const { return host_; }
    bool isClosing() const { return closing_; }
    // F11: full screen, scaled up with the aspect kept; F11 or Escape goes back.
    void toggleFullScreen();
    bool isFullScreenShown() const;
    // The host's scale changed: vector pictures render anew at the new resolution.
    void resolutionChanged();

    // The overlay's image is made on first use, so windows that never draw cost nothing.
    Canvas& canvas();
    // Clears every drawing on the window at the next turn of the event loop.
    void forceRepaint();
    // Runs pending events: pending clears happen, other handlers may run.
    void processMessages();
    // Marks part of the client area for repainting (the overlay is cleared there).
    void invalidate(const QRect& clientRect);
    void invalidate(const QWidget* child);
    void invalidateAll() { invalidate(rect()); }

    // Puts what has been drawn on screen now (used by pauses and display-rate flushing).
    void flushOverlay();
    static void flushAllOverlays();
    // While held, pending clears wait for the end of the hold: a pause that reads the window
    // system runs events, and a pause lets no pending clear happen.
    static void holdClears(bool held);

    // Closing through the title bar or close(): runs before the window hides.
    std::function<void()> onClose;
    std::function<void()> onShow;
    std::function<void(int key)> onKeyPress;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void childEvent(QChildEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* e) override { handlePress(e); }
    void mouseMoveEvent(QMouseEvent* e) override { handleMove(e); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        handleRelease(e, rect().contains(e->position().toPoint()));
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override { handleDoubleClick(e); }

private:
    QString caption_;
    friend class Overlay;
    void canvasChanged(const QRect& r);
    void applyPendingClear();
    void scheduleFlush();
    std::optional<double> wantedScale() const;
    QPoint keptOnScreen(const QPoint& topLeft) const;
    void embed(double scale);

    Canvas canvas_;
    Overlay* overlay_ = nullptr;
    QColor color_;
    QRegion pendingClear_;
    bool clearPosted_ = false;
    bool clearHeld_ = false;
    QRect dirty_;
    bool flushPosted_ = false;
    QElapsedTimer sinceFlush_;
    FitHost* host_ = nullptr;
    Border border_ = Border::Sizeable;
    std::optional<QPoint> placedAt_; // empty: centred
    bool closing_ = false;
    bool embedding_ = false;
};

} // namespace kit
