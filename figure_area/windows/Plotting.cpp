// TForm1 (Form1): entry of the two functions and of the argument range, plotting and the
// crossings.
#include "figure_area/windows/AreaWindow.h"

#include "graph_common/FormulaSampling.h"
#include "graph_common/windows/PlotClip.h"
#include "graph_common/windows/WindowText.h"

namespace figure_area {

using namespace kit::colors;
using namespace graph_common::windows;

namespace {
// Both limits belong to the range: -5 and 5 pass, while 5.01 is refused. The start is tested in
// Label4Click and the end in SpeedButton1Click.
bool outsideRange(double v) {
    return v < -5 || v > 5;
}
} // namespace

// Hands out the addresses of the live members, so hiding or emptying through this list acts on the
// window's own boxes. A new entry must be added here to be covered by the resets.
std::array<PromptedEntry*, 7> TForm1::entries() {
    return {&function1_,    &function2_,     &argStart_,        &argEnd_,
            &filling_.left, &filling_.right, &monteCarlo_.count};
}

void TForm1::hideEntries() {
    for (PromptedEntry* e : entries())
        e->edit()->Hide();
}

// Picks out the first function by address, so its position in entries() does not matter. Its
// prompt stays because the entry begins there.
void TForm1::hideLaterPrompts() {
    for (PromptedEntry* e : entries())
        if (e != &function1_) e->prompt()->Hide();
}

// Starts a fresh entry: leftovers of the last run go first, and the first function's box is opened
// last. The other prompts then return one at a time, each shown by the change handler of the entry
// before it.
void TForm1::Label1Click() {
    columns_.hideLists();
    hideLaterPrompts();
    columns_.hideHeads();
    kit::hideAll(
        {filling_.Button1, Button2, drawn_.Button7, drawn_.Button8, drawn_.Image3, Label11});
    // The hand-drawn figure named these columns after its curves; they are area columns again.
    columns_.nameAreaColumns();
    Image1->Show();
    Image2->Show();
    Label12->Show();
    keypad_.enable();
    Combobox1->SetEnabled(true);
    function1_.open(keypad_);
}

// The plot moves Origin to kPlotOrigin; changing the first function puts it back to the place used
// during entry.
void TForm1::Edit1Change() {
    function2_.prompt()->Show();
    Origin = kEntryOrigin;
}

void TForm1::Label2Click() {
    function2_.open(keypad_);
}

void TForm1::Edit2Change() {
    argStart_.prompt()->Show();
}

void TForm1::Label3Click() {
    Image2->Hide();
    Label11->Hide();
    Label12->Hide();
    argStart_.open(keypad_);
}

void TForm1::Edit3Change() {
    argEnd_.prompt()->Show();
}

// The start value is checked only here, on the way to the end value. A start of 6 is refused and
// the end box stays closed; -5 is accepted.
void TForm1::Label4Click() {
    ArgStart = argStart_.value();
    if (outsideRange(ArgStart)) {
        kit::showMessage(kStartValueError);
        argStart_.edit()->setText("");
        // The keypad's buffer is emptied along with the box, so that the refused digits do not
        // lead the next attempt.
        keypad_.EntryBuffer.clear();
        // Hiding follows the emptying because Edit3Change shows the end prompt. The start prompt
        // stays as the way back in.
        kit::hideAll({argEnd_.edit(), argStart_.edit(), argEnd_.prompt()});
        return;
    }
    argEnd_.open(keypad_);
}

void TForm1::Edit4Change() {
    SpeedButton1->Show();
}

// The chosen text goes to whichever function is being entered; in the modes for numbers no box
// receives it.
void TForm1::Combobox1Change() {
    if (keypad_.EntryMode == Entry::Function1) function1_.edit()->setText(Combobox1->text());
    if (keypad_.EntryMode == Entry::Function2) function2_.edit()->setText(Combobox1->text());
    if (Combobox1->text() == "окружность") Shape3->Show();
}

// Counterpart of Label12Click: either Image2 and Label12 are visible, or Label11 stands in for
// them.
void TForm1::Label11Click() {
    Image2->Show();
    Label12->Show();
    Label11->Hide();
}

void TForm1::Label12Click() {
    Image2->Hide();
    Label12->Hide();
    Label11->Show();
}

void TForm1::Label21Click() {
    StaticText1->Show();
    ListBox1->Show();
}

// Keeps both the value and the argument that f.at hands back in e.x. The lambda is mutable because
// the captured formula belongs to it and is used through a non-const object.
Evaluator TForm1::evaluatorOf(expr_parser::TParser& parser) {
    return [f = graph_common::FormulaOfX(parser)](double x) mutable {
        Evaluation e;
        e.value = f.at(x, e.x);
        return e;
    };
}

// Same evaluation as evaluatorOf, but the argument handed back is dropped for callers that need
// the value alone.
Function TForm1::functionOf(expr_parser::TParser& parser) {
    return [f = graph_common::FormulaOfX(parser)](double x) mutable {
        double back = 0;
        return f.at(x, back);
    };
}

void TForm1::SpeedButton1Click() {
    Label21->Show();
    ArgEnd = argEnd_.value();
    // A reversed or empty range has no samples to plot: refused like a faulty end value.
    const bool reversed = !outsideRange(ArgEnd) && ArgStart >= ArgEnd;
    // With a start of 2, an end of 2 or 1 gives the order message, while an end of 7 gives the end
    // value message, since the order is judged only for an end within the limits.
    if (outsideRange(ArgEnd) || reversed) {
        kit::showMessage(reversed ? kRangeOrderError : kEndValueError);
        argEnd_.edit()->setText("");
        keypad_.EntryBuffer.clear();
        kit::hideAll({argEnd_.edit(), SpeedButton1});
        argEnd_.prompt()->Show();
        return;
    }
    Button2->Show();
    Origin = kPlotOrigin;
    clipToPicture();
    SampleStep = kSampleStep;
    // Both parsers need their expressions before sampling. The samples in turn come before drawing
    // and the search for crossings, which both read Samples and do not evaluate the functions
    // again.
    Parser1.SetExpression(function1_.text());
    Parser2.SetExpression(function2_.text());
    sampleBothGraphs();
    drawGraphs();
    SpeedButton1->Hide();
    searchCrossings();
    filling_.left.prompt()->Show();
}

void TForm1::sampleBothGraphs() {
    sampleGraphs(Samples, ArgStart, ArgEnd, kSampleStep, evaluatorOf(Parser1),
                 evaluatorOf(Parser2));
}

void TForm1::clipToPicture() {
    // Graphs, hatching and fillings stay inside the axes picture, off the controls around it
    // and off the buttons and labels that lie on its edges.
    canvas().setClip(graph_common::windows::uncovered(
        graph_common::windows::boundsOf(Image1),
        {marker_.Label13, monteCarlo_.Label19, Label21, filling_.Button1, monteCarlo_.Button3,
         filling_.Button4, filling_.Button5, filling_.Button11, drawn_.Button7}));
}

void TForm1::drawGraphs() {
    clipToPicture();
    kit::Canvas& c = canvas();
    // Pending events run after each pair of pixels, so the graphs grow on the screen and other
    // handlers can run before the loop ends.
    plotGraphs(Samples, ArgStart, ArgEnd, kSampleStep, Origin, [&](int, int px, int py1, int py2) {
        c.setPixel(px, py1, clBlue);
        c.setPixel(px, py2, clMaroon);
        processMessages();
    });
}

void TForm1::searchCrossings() {
    ListBox1->clear();
    // Equality is judged by spelling: "x*x" and "x^2" count as two different functions here,
    // though their graphs are the same.
    Found = findCrossings(Samples, function1_.text() == function2_.text());
    const auto lines = crossingLines(Found);
    if (lines.empty()) ListBox1->Hide();
    for (const std::string& line : lines)
        ListBox1->addLine(qs(line));
}

// Returns the window to its state before an entry. The boxes are emptied before the prompts and
// SpeedButton1 are hidden, because the change handlers show those controls.
void TForm1::Button2Click() {
    forceRepaint();
    ArgStart = ArgEnd = 0;
    for (PromptedEntry* e : entries())
        e->edit()->setText("");
    hideEntries();
    kit::hideAll({StaticText1, SpeedButton1, ListBox1});
    columns_.hideLists();
    const ResultColumns& c = columns_;
    kit::hideAll({monteCarlo_.count.prompt(), c.Label14, function2_.prompt(), argStart_.prompt(),
                  argEnd_.prompt(), filling_.left.prompt(), c.Label8, c.Label9, c.Label15,
                  filling_.right.prompt(), c.Label17, c.Label18, monteCarlo_.Label19, c.Label20});
    kit::hideAll({filling_.Button1, Button2, monteCarlo_.Button3, filling_.Button4,
                  filling_.Button5, drawn_.Button7, drawn_.Image3, marker_.Shape1, marker_.Shape2});
}

void TForm1::Button9Click() {
    close();
}

} // namespace figure_area
