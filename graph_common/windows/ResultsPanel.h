#pragma once
// The results of a search beside the plot, as both graphing windows show them: the count of
// points, the coordinates and the roots under their headings, the point-size signs "<" and
// ">" with the hidden store of the size, and the two axis bars shown while the points shrink.
// Each window builds it with its own places, fonts and objectNames; the panel's handlers draw
// the points and the graphs again through the window.
#include "ui_kit/ControlTable.h"
#include "ui_kit/Form.h"

#include <QRegion>

namespace graph_common::windows {

// The drag state shared by the objects of a window.
struct DragState {
    bool Dragging = false;
    int DragStartX = 0, DragStartY = 0;
};

class ResultsPanel {
public:
    // What the panel's handlers ask of their window.
    class Plot {
    public:
        virtual void drawPoints(bool coincidenceTest) = 0;
        virtual void redrawGraphs() = 0;

    protected:
        ~Plot() = default;
    };

    // The objectNames of the panel's controls in the window's documents.
    struct Names {
        const char *yBar, *xBar, *pointsHeading, *points, *rootsHeading, *roots, *count, *smaller,
            *sizeCaption, *bigger, *size;
    };
    // A control's place and caption.
    struct Place {
        kit::Bounds bounds;
        QString caption;
    };
    struct Look {
        Names names;
        int yBarTop, xBarTop; // the bars lie on the plot's axes
        Place pointsHeading, rootsHeading, count, smaller, sizeCaption, bigger;
        kit::Bounds points, roots;
        QFont headingFont, rootsHeadingFont, listFont, countFont, signFont, sizeFont;
        Qt::Alignment pointsHeadingAlign, rootsHeadingAlign;
        QString pointsSpoken;               // the coordinates list's spoken name
        std::optional<QString> rootsSpoken; // the roots list's, else its heading's caption
        bool handCursor;                    // the size signs show a hand
        bool leftButtonOnly;                // "<" answers the left button alone
        bool shrinkTestsCoincidence;        // "<" erases and redraws coinciding graphs whole
    };

    ResultsPanel(kit::Form& form, Plot& plot, DragState& drag)
        : form_(form), plot_(plot), drag_(drag) {}

    // Makes the panel's controls on the window, in painting order.
    void build(const Look& look);

    // Handlers of the size signs: ">" enlarges the points, pressing "<" erases them and shows
    // the axis bars, releasing it draws them a size smaller (4 to 7 pixels).
    void Label6Click();
    void Label3MouseDown(int x, int y);
    void Label3MouseUp();

    // The point size kept in its hidden store.
    int pointSize() const;
    void setPointSize(int size);

    // The lists and their headings, the count and the size controls shown.
    void showAll();
    // The lists and their headings hidden; the count and the size controls hidden.
    void hideLists();
    // The roots' heading and list hidden.
    void hideRoots();
    void hideSizeControls();
    void hideAxisBars();
    void clearLists();
    // The plot region less the count and the size controls that are shown on it.
    QRegion outsideShown(QRegion plot) const;

    kit::Label* count() const { return count_; }
    kit::StaticText* pointsHeading() const { return pointsHeading_; }
    kit::ListBox* points() const { return points_; }
    kit::StaticText* rootsHeading() const { return rootsHeading_; }
    kit::ListBox* roots() const { return roots_; }
    kit::Label* smaller() const { return smaller_; }
    kit::Label* bigger() const { return bigger_; }

private:
    kit::Canvas& canvas() { return form_.canvas(); }

    kit::Form& form_;
    Plot& plot_;
    DragState& drag_;
    bool shrinkTestsCoincidence_ = false;

    kit::Shape *yBar_ = nullptr, *xBar_ = nullptr;
    kit::StaticText *pointsHeading_ = nullptr, *rootsHeading_ = nullptr, *sizeCaption_ = nullptr;
    kit::ListBox *points_ = nullptr, *roots_ = nullptr;
    kit::Label *count_ = nullptr, *smaller_ = nullptr, *bigger_ = nullptr, *size_ = nullptr;
};

} // namespace graph_common::windows
