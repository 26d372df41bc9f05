// Part of window class TForm8.
// The laboratory bench: dragging the lamp and the screen, the information table and the
// image on the screen.
#include "lens_optics/logic/LabLens.h"
#include "lens_optics/windows/Laboratory.h"
#include "runtime/NumberText.h"

#include <QPainter>
#include <QSvgRenderer>
#include <initializer_list>

namespace lens_optics {

namespace {
QString text(int v) {
    return QString::fromStdString(runtime::IntToStr(v));
}
} // namespace

int TForm8::objectDistance() const {
    return lab::objectDistance(svecha->Left());
}

int TForm8::modelFocalLength() const {
    return runtime::StrToInt(Label7->caption().toStdString());
}

void TForm8::putLampOnAxis() {
    svecha->SetTop(lab::AxisY - svecha->Height());
}

// h, d, f and H into the information table.
lab::LampImage TForm8::showQuantities() {
    const int h = svecha->Height();
    const lab::LampImage image = lab::lampImage(objectDistance(), modelFocalLength(), h);
    Label8->setCaption(text(h));
    Label9->setCaption(text(image.d));
    Label11->setCaption(QString::fromStdString(lab::imageDistanceText(image)));
    Label10->setCaption(QString::fromStdString(lab::imageHeightText(image)));
    return image;
}

void TForm8::checkImage(const lab::LampImage& image) {
    if (lab::isSharp(image, modelFocalLength(), Shape1->Left()))
        showSharpImage(image);
    else
        showVirtualImage(image);
}

// The bright inverted bulb on the screen, the entry fields for d and f, the formulas.
void TForm8::showSharpImage(const lab::LampImage& image) {
    kit::showAll({Label13, Edit2, Label15, Edit4});
    const lab::Bounds b = lab::realImageBounds(image, Shape1->Left(), svecha->Height());
    svechaD->SetBounds(b.left, b.top, b.width, b.height);
    svechaD->Show();
    Image4->setTransparent(true);
    Image9->setTransparent(true);
    Image8->Show();
    Image10->Show();
}

// With the lamp between the focus and the lens the pale upright bulb stands behind it: whole,
// or the part of it that lies on the bench, or a note where none of it does.
void TForm8::showVirtualImage(const lab::LampImage& image) {
    if (image.kind != lab::ImageKind::Virtual) return;
    const std::optional<lab::VirtualImageView> view =
        lab::virtualImageView(image, Image1->BoundsRect(), svecha->Height());
    if (!view) {
        Label40->Show();
        return;
    }
    const lab::Bounds& shown = view->shown;
    svechaM->SetBounds(shown);
    if (view->clipped()) {
        // Only the visible part is rendered: near the focus the whole bulb would be
        // thousands of pixels high.
        const qreal ratio = svechaM->devicePixelRatioF();
        QImage part(QSize(shown.width, shown.height) * ratio, QImage::Format_ARGB32_Premultiplied);
        part.fill(Qt::transparent);
        QPainter p(&part);
        p.scale(ratio, ratio);
        QSvgRenderer(QString(VirtualLampSvg))
            .render(&p, QRectF(view->whole.left - shown.left, view->whole.top - shown.top,
                               view->whole.width, view->whole.height));
        p.end();
        part.setDevicePixelRatio(ratio);
        svechaM->clearPicture();
        svechaM->setImage(part);
    } else {
        svechaM->loadSvg(VirtualLampSvg);
    }
    svechaM->Show();
}

void TForm8::svechaMouseDown(kit::MouseButton, int x, int) {
    lampDragging_ = true;
    lampGrabX_ = x;
    for (kit::Control* c : std::initializer_list<kit::Control*>{Image4, Image9, Shape1})
        c->SetEnabled(true);
    putLampOnAxis();
    kit::hideAll({Edit1, Edit7, Image8, Image10, svechaD, svechaM, Label40});
    Image9->setTransparent(false);
    redrawLensBodyKeepingPen();
    Edit4->setText("");
    Edit2->setText("");
    kit::hideAll({Label1, Label2, Label12, Label13, Label15, Label30, Edit2, Edit4, Image2, Label21,
                  Label23});
    hideErrorBand();
    repairLensAfterRepaint();
}

void TForm8::svechaMouseMove(Qt::MouseButtons, int x, int) {
    if (!lampDragging_) return;
    svecha->SetLeft(svecha->Left() + x - lampGrabX_);
    redrawLensBody();
    svecha->SetLeft(lab::limitLampLeft(svecha->Left()));
    repairLensAfterRepaint();
}

void TForm8::svechaMouseUp(kit::MouseButton, int, int) {
    if (!lampDragging_) return;
    lampDragging_ = false;
    Label21->SetLeft(70);
    Label21->setCaption("Переместить экран на ориентировочное расстояние до появления изображения "
                        "лампочки на нем.");
    Label21->Show();
    Label39->Hide();
    canvas().setPenColor(kit::colors::clBlack);
    const lab::LampImage image = showQuantities();
    Label6->Show();
    Label11->Show();
    checkImage(image);
    canvas().setPenWidth(1);
    canvas().setPenColor(kit::colors::clBlack);
    redrawLensBody();
    repairLensAfterRepaint();
}

// Both halves and the axis move together: the right half 144 pixels and the axis 128 pixels
// right of the left half; the whole screen stays on the bench.
void TForm8::alignScreen(kit::Picture* leader) {
    const int left = lab::limitScreenLeft(
        leader == Image9 ? Image9->Left() - lab::ScreenRightHalfOffset : Image4->Left(), width());
    Image4->SetLeft(left);
    Image9->SetLeft(left + lab::ScreenRightHalfOffset);
    Shape1->SetLeft(left + lab::ScreenAxisOffset);
}

void TForm8::ScreenMouseDown(kit::Picture* half, int x) {
    screenDragging_ = half;
    screenGrabX_ = x;
    // The lamp waits for the series only while the screen can find a sharp image; otherwise
    // the pupil must be able to move it on.
    const lab::LampImage image = lab::lampImage(objectDistance(), modelFocalLength());
    svecha->SetEnabled(!lab::sharpImageReachable(image, modelFocalLength(), width()));
    Label6->Show();
    Label11->Show();
    alignScreen(half);
    svechaD->Hide();
    Image9->setTransparent(false);
    kit::hideAll({Label1, Label2, Label21, Label23, Label39});
    repairLensAfterRepaint();
}

void TForm8::ScreenMouseMove(kit::Picture* half, int x) {
    if (screenDragging_ != half) return;
    half->SetLeft(half->Left() + x - screenGrabX_);
    alignScreen(half);
    Label14->setCaption(text(lab::screenReading(Image9->Left())));
    redrawLensBody();
    repairLensAfterRepaint();
}

void TForm8::ScreenMouseUp() {
    if (!screenDragging_) return;
    kit::Picture* half = screenDragging_;
    screenDragging_ = nullptr;
    alignScreen(half);
    const lab::LampImage image = showQuantities();
    redrawLensBody();
    const int F = modelFocalLength();
    drawFocalMarks(F);
    if (image.d > F) {
        if (lab::isSharp(image, F, Shape1->Left())) {
            showSharpImage(image);
            // The pupil now reads the screen's distance, not the computed f.
            Label6->Hide();
            Label11->Hide();
        } else {
            kit::hideAll({Label13, Label15, Edit2, Edit4});
        }
    }
    repairLensAfterRepaint();
}

} // namespace lens_optics
