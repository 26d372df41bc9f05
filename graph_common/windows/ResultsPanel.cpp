/*
 * Builds the result controls hidden and then shows, hides and clears them in groups as the window
 * asks. The point size lives in two places, the canvas pen and the caption of a hidden label, and
 * the handlers of the size signs keep the two in step. A press on "<" erases the points at the
 * stored size and the release draws them again, so the two handlers work as a pair. The points and
 * graphs themselves are drawn by the window through plot_, and the drag state is shared with it.
 */
#include "graph_common/windows/ResultsPanel.h"

#include "graph_common/windows/PlotClip.h"
#include "graph_common/windows/PointDots.h"
#include "runtime/NumberText.h"
#include "ui_kit/Accessibility.h"
#include "ui_kit/ArrowGroup.h"
#include "ui_kit/Colors.h"

#include <algorithm>

namespace graph_common::windows {

using namespace kit::colors;

namespace {

const QColor kPointColour{255, 255, 0};

kit::Row<kit::Shape> bar(kit::Named<kit::Shape> n, kit::Bounds b) {
    return kit::shape(n, b).Color(clBlack).FontColor(clBlack).Hidden();
}

// The common form of the "<" and ">" signs; they differ only in place, name and ground, and the
// caller adds the spoken name and the mouse handlers.
kit::Row<kit::Label> sign(kit::Named<kit::Label> n, const ResultsPanel::Place& p, const QFont& font,
                          const QColor& ground, bool handCursor) {
    auto row = kit::label(n, p.bounds, p.caption)
                   .Font(font)
                   .FontColor(clRed)
                   .Color(ground)
                   .Align(Qt::AlignCenter)
                   .Hidden();
    if (handCursor) std::move(row).HandCursor();
    return row;
}

} // namespace

void ResultsPanel::build(const Look& look) {
    using namespace kit;
    const Names& n = look.names;
    shrinkTestsCoincidence_ = look.shrinkTestsCoincidence;
    const bool leftOnly = look.leftButtonOnly;
    // Made ahead of the table below because its spoken name is optional and needs an if between
    // the steps of the chain.
    auto roots = listBox(named(roots_, n.roots), look.roots)
                     .Font(look.listFont)
                     .FontColor(clMaroon)
                     .Color(clYellow)
                     .Hidden()
                     .LabelledBy(rootsHeading_);
    // The text is copied into the callback, which thus does not depend on look.
    if (look.rootsSpoken)
        std::move(roots).Then([spoken = *look.rootsSpoken](ListBox* l) { speak(l, spoken); });
    // The bars come first and so lie beneath the other controls. The vertical one stands at the
    // middle of the horizontal one: 578 + 240 = 818.
    buildControls(
        &form_,
        {
            bar(named(yBar_, n.yBar), {818, look.yBarTop, 2, 481}),
            bar(named(xBar_, n.xBar), {578, look.xBarTop, 481, 2}),
            staticText(named(pointsHeading_, n.pointsHeading), look.pointsHeading.bounds,
                       look.pointsHeading.caption)
                .Font(look.headingFont)
                .FontColor(clTeal)
                .Align(look.pointsHeadingAlign)
                .Hidden(),
            listBox(named(points_, n.points), look.points)
                .Font(look.listFont)
                .FontColor(clNavy)
                .Hidden()
                .LabelledBy(pointsHeading_)
                .Then([spoken = look.pointsSpoken](ListBox* l) { speak(l, spoken); }),
            staticText(named(rootsHeading_, n.rootsHeading), look.rootsHeading.bounds,
                       look.rootsHeading.caption)
                .Sunken()
                .Font(look.rootsHeadingFont)
                .FontColor(clGreen)
                .Color(clYellow)
                .Align(look.rootsHeadingAlign)
                .Hidden(),
            std::move(roots),
            label(named(count_, n.count), look.count.bounds, look.count.caption)
                .Font(look.countFont)
                .FontColor(clMaroon)
                .Color(clWhite)
                .AutoSize()
                .Hidden(),
            sign(named(smaller_, n.smaller), look.smaller, look.signFont, clPurple, look.handCursor)
                .Speak("Уменьшить точки")
                .OnMouseDown([this, leftOnly](MouseButton b, int x, int y) {
                    // Press and release apply the same button test, so with leftButtonOnly a right
                    // click neither erases the points nor shrinks them.
                    if (!leftOnly || b == MouseButton::Left) Label3MouseDown(x, y);
                })
                .OnMouseUp([this, leftOnly](MouseButton b, int, int) {
                    if (!leftOnly || b == MouseButton::Left) Label3MouseUp();
                }),
            staticText(named(sizeCaption_, n.sizeCaption), look.sizeCaption.bounds,
                       look.sizeCaption.caption)
                .Font(look.sizeFont)
                .FontColor(clYellow)
                .Color(clMaroon)
                .Align(Qt::AlignCenter)
                .WordWrap()
                .Hidden(),
            sign(named(bigger_, n.bigger), look.bigger, look.signFont, clMaroon, look.handCursor)
                .Speak("Увеличить точки")
                .OnClick(this, &ResultsPanel::Label6Click),
            label(named(size_, n.size), {0, 0, 20, 13}, "4").Hidden(),
        });
    rootsHeading_->setIndent(0);          // a heading at the top keeps its text at the top edge
    kit::arrowGroup({smaller_, bigger_}); // one Tab stop
}

// Reads the number back from the hidden label's caption, which starts as "4", the smallest size
// the "<" sign goes down to.
int ResultsPanel::pointSize() const {
    return runtime::StrToInt(size_->caption().toStdString());
}

void ResultsPanel::setPointSize(int size) {
    size_->setCaption(QString::number(size));
}

// Steps up from the pen's present width, not from the stored size, then stores the result. The new
// dots cover the old smaller ones, so nothing is erased first.
void ResultsPanel::Label6Click() {
    drag_.Dragging = false;
    canvas().setPenColor(kPointColour);
    // A width of 4 becomes 5, while 7 stays 7.
    canvas().setPenWidth(std::min(canvas().penWidth() + 1, 7));
    setPointSize(canvas().penWidth());
    plot_.drawPoints(true);
}

// First half of shrinking: notes where the drag began, erases the dots and shows the axis bars.
void ResultsPanel::Label3MouseDown(int x, int y) {
    drag_.DragStartX = x;
    drag_.DragStartY = y;
    drag_.Dragging = true;
    // Erasing must use the width the dots were drawn with, and the pen may have had another width
    // since. With size 6 stored, eraseDots goes over the dots at 6 and at 5.
    canvas().setPenWidth(pointSize());
    eraseDots(canvas(), [this] { plot_.drawPoints(shrinkTestsCoincidence_); });
    xBar_->Show();
    yBar_->Show();
}

// Second half of shrinking. The press left the pen erasing, so the colour is set again before
// anything is drawn.
void ResultsPanel::Label3MouseUp() {
    drag_.Dragging = false;
    canvas().setPenColor(kPointColour);
    // A width of 6 becomes 5, while 4 stays 4 and the points come back at the same size.
    canvas().setPenWidth(std::max(canvas().penWidth() - 1, 4));
    setPointSize(canvas().penWidth());
    plot_.drawPoints(shrinkTestsCoincidence_);
    // Erasing the dots also cuts into the curves under them, so the graphs are drawn again. The
    // points follow once more, now without the coincidence test, to lie on top of the curves; the
    // colour is set anew in case drawing the graphs changed the pen.
    plot_.redrawGraphs();
    canvas().setPenColor(kPointColour);
    plot_.drawPoints(false);
}

// Leaves out the axis bars, which a press on "<" shows, and the label that stores the size.
void ResultsPanel::showAll() {
    kit::showAll(
        {points_, roots_, sizeCaption_, smaller_, bigger_, count_, pointsHeading_, rootsHeading_});
}

void ResultsPanel::hideLists() {
    kit::hideAll({pointsHeading_, points_, rootsHeading_, roots_});
}

void ResultsPanel::hideRoots() {
    kit::hideAll({rootsHeading_, roots_});
}

void ResultsPanel::hideSizeControls() {
    kit::hideAll({count_, smaller_, bigger_, sizeCaption_});
}

// Label3MouseUp does not call this itself, so hiding the bars after a press is up to the window.
void ResultsPanel::hideAxisBars() {
    kit::hideAll({yBar_, xBar_});
}

// Only the items go; the lists and headings stay shown or hidden as they were.
void ResultsPanel::clearLists() {
    points_->clear();
    roots_->clear();
}

// The two lists and their headings are not cut out, only the four controls named here, and a
// hidden one leaves its area in the region.
QRegion ResultsPanel::outsideShown(QRegion plot) const {
    return uncovered(std::move(plot), {count_, smaller_, sizeCaption_, bigger_});
}

} // namespace graph_common::windows
