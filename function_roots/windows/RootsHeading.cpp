// TForm1 (Form1): the heading of the roots list, shown whole for every function.
#include "function_roots/windows/RootsWindow.h"

#include "ui_kit/Fonts.h"

#include <QFontMetrics>

namespace function_roots {

namespace {

// The heading's place under the plot: its bottom meets the roots list.
constexpr int kHeadingLeft = 848, kHeadingTop = 519, kHeadingWidth = 209, kHeadingHeight = 17;
constexpr int kListTop = kHeadingTop + kHeadingHeight;
constexpr int kLargest = 13, kReadable = 11, kSmallest = 8; // font sizes in pixels
constexpr int kFrame = 2;                                   // the sunken border with a pixel of air

// The text broken into lines no wider than `width` in `metrics`: at blanks where that is
// enough, otherwise also inside a long word (a formula has no blanks).
QStringList linesOf(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + ' ' + word;
        if (metrics.horizontalAdvance(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty()) lines << line;
        line.clear();
        for (const QChar c : word) {
            if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > width) {
                lines << line;
                line.clear();
            }
            line += c;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

} // namespace

void TForm1::setRootsHeading(const std::string& heading) {
    const QString text = QString::fromStdString(heading);
    const int width = kHeadingWidth - 2 * kFrame;
    // One line while the font stays readable, else the largest size for two lines, else
    // the smallest size on as many lines as it takes.
    struct Try {
        int maxLines, largest, smallest;
    };
    QFont font = kit::font("Arial", kLargest, kit::Bold);
    QStringList lines;
    for (const Try t : {Try{1, kLargest, kReadable}, Try{2, kLargest, kSmallest},
                        Try{1000, kSmallest, kSmallest}}) {
        for (int size = t.largest; size >= t.smallest; --size) {
            font.setPixelSize(size);
            lines = linesOf(text, QFontMetrics(font), width);
            if (lines.size() <= t.maxLines) break;
        }
        if (lines.size() <= t.maxLines) break;
    }
    const bool oneLine = lines.size() <= 1;
    kit::StaticText* box = results_.rootsHeading();
    box->setLabelFont(font);
    box->setWordWrap(!oneLine);
    // One line keeps the text as it is; more lines get their breaks, and the box grows
    // upwards so the list beneath stays clear.
    box->setCaption(oneLine ? text : lines.join('\n'));
    const int height =
        oneLine ? kHeadingHeight
                : static_cast<int>(lines.size()) * QFontMetrics(font).lineSpacing() + 2 * kFrame;
    box->SetBounds(kHeadingLeft, kListTop - height, kHeadingWidth, height);
}

} // namespace function_roots
