// TForm1 (Form1): entry of the two functions and of the argument range, plotting, crossings, the
// x-marker.
#include "figure_area/windows/AreaWindow.h"

#include "graph_common/FormulaSampling.h"
#include "graph_common/windows/WindowText.h"
#include "runtime/NumberText.h"

namespace figure_area {

using namespace kit::colors;
using namespace graph_common::windows;

namespace {
bool outsideRange(double v) {
    return v < -5 || v > 5;
}
} // namespace

kit::Edit* TForm1::editOf(Entry mode) const {
    const std::array<kit::Edit*, 8> edits{nullptr, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
    return edits[static_cast<std::size_t>(mode)];
}

void TForm1::emptyAndShow(kit::Edit* e) {
    e->Show();
    e->setText("");
    kit::focusEntry(e);
}

void TForm1::typeKey(const QString& key, Entry last) {
    kit::Edit* e = EntryMode <= last ? editOf(EntryMode) : nullptr;
    if (!e) {
        EntryBuffer += key.toStdString();
        return;
    }
    // What the pupil typed in the box stays: the key goes in at its caret, and the buffer
    // follows what the box shows.
    e->insertAtCaret(key);
    EntryBuffer = e->text().toStdString();
}

void TForm1::Label1Click() {
    kit::hideAll({ListBox2, ListBox3, ListBox4, ListBox5, ListBox6, ListBox7, ListBox8,
                  Label2,   Label3,   Label4,   Label5,   Label6,   Label7,   Label8,
                  Label9,   Label14,  Label15,  Label17,  Label18,  Label20,  Button1,
                  Button2,  Button7,  Button8,  Image3,   Label11});
    // The hand-drawn figure named these columns after its curves; they are area columns again.
    Label15->setCaption(kMonteCarloAreaHead);
    Label9->setCaption(kFillAreaHead);
    Image1->Show();
    Image2->Show();
    Label12->Show();
    Panel1->SetEnabled(true);
    Combobox1->SetEnabled(true);
    EntryMode = Entry::Function1;
    emptyAndShow(Edit1);
    EntryBuffer.clear();
}

void TForm1::Edit1Change() {
    Label2->Show();
    Origin = kEntryOrigin;
}

void TForm1::Label2Click() {
    EntryMode = Entry::Function2;
    emptyAndShow(Edit2);
    EntryBuffer.clear();
}

void TForm1::Edit2Change() {
    Label3->Show();
}

void TForm1::Label3Click() {
    Image2->Hide();
    Label11->Hide();
    Label12->Hide();
    EntryMode = Entry::ArgStart;
    emptyAndShow(Edit3);
    EntryBuffer.clear();
}

void TForm1::Edit3Change() {
    Label4->Show();
}

void TForm1::Label4Click() {
    ArgStart = runtime::StrToFloat(textOf(Edit3));
    if (outsideRange(ArgStart)) {
        kit::showMessage(kStartValueError);
        Edit3->setText("");
        EntryBuffer.clear();
        Edit4->Hide();
        Edit3->Hide();
        Label4->Hide();
        return;
    }
    EntryMode = Entry::ArgEnd;
    emptyAndShow(Edit4);
    EntryBuffer.clear();
}

void TForm1::Edit4Change() {
    SpeedButton1->Show();
}

void TForm1::KeypadClick(const QString& key, bool digit) {
    typeKey(key, digit ? Entry::PointCount : Entry::RightLimit);
}

void TForm1::Combobox1Change() {
    if (EntryMode == Entry::Function1) Edit1->setText(Combobox1->text());
    if (EntryMode == Entry::Function2) Edit2->setText(Combobox1->text());
    if (Combobox1->text() == "окружность") Shape3->Show();
}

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

void TForm1::Label14Click() {
    typeKey("tan", Entry::Function2);
}

void TForm1::Label15Click() {
    typeKey("1/tan", Entry::Function2);
}

Evaluator TForm1::evaluatorOf(expr_parser::TParser& parser) {
    return [f = graph_common::FormulaOfX(parser)](double x) mutable {
        Evaluation e;
        e.value = f.at(x, e.x);
        return e;
    };
}

Function TForm1::functionOf(expr_parser::TParser& parser) {
    return [f = graph_common::FormulaOfX(parser)](double x) mutable {
        double back = 0;
        return f.at(x, back);
    };
}

void TForm1::SpeedButton1Click() {
    Label21->Show();
    ArgEnd = runtime::StrToFloat(textOf(Edit4));
    // A reversed or empty range has no samples to plot: refused like a faulty end value.
    const bool reversed = !outsideRange(ArgEnd) && ArgStart >= ArgEnd;
    if (outsideRange(ArgEnd) || reversed) {
        kit::showMessage(reversed ? kRangeOrderError : kEndValueError);
        Edit4->setText("");
        EntryBuffer.clear();
        Edit4->Hide();
        SpeedButton1->Hide();
        Label4->Show();
        return;
    }
    Button2->Show();
    Origin = kPlotOrigin;
    clipToPicture();
    SampleStep = kSampleStep;
    Parser1.SetExpression(textOf(Edit1));
    Parser2.SetExpression(textOf(Edit2));
    ArgEnd = runtime::StrToFloat(textOf(Edit4));
    SpeedButton1->Show();
    sampleBothGraphs();
    drawGraphs();
    SpeedButton1->Hide();
    searchCrossings();
    MatchTolerance = kMatchTolerance;
    SampleStep = kSampleStep;
    Label5->Show();
}

void TForm1::sampleBothGraphs() {
    sampleGraphs(Samples, ArgStart, ArgEnd, kSampleStep, evaluatorOf(Parser1),
                 evaluatorOf(Parser2));
}

void TForm1::clipToPicture() {
    // Graphs, hatching and fillings stay inside the axes picture, off the controls around it
    // and off the buttons and labels that lie on its edges.
    const auto bounds = [](const kit::Control* c) {
        return QRect(c->Left(), c->Top(), c->Width(), c->Height());
    };
    QRegion picture(bounds(Image1));
    for (const kit::Control* c : std::initializer_list<const kit::Control*>{
             Label13, Label19, Label21, Button1, Button3, Button4, Button5, Button11, Button7})
        if (!c->widget()->isHidden()) picture -= bounds(c);
    canvas().setClip(picture);
}

void TForm1::drawGraphs() {
    clipToPicture();
    kit::Canvas& c = canvas();
    plotGraphs(Samples, ArgStart, ArgEnd, kSampleStep, Origin, [&](int, int px, int py1, int py2) {
        c.setPixel(px, py1, clBlue);
        c.setPixel(px, py2, clMaroon);
        processMessages();
    });
}

void TForm1::searchCrossings() {
    ListBox1->clear();
    Found = findCrossings(Samples, Edit1->text() == Edit2->text());
    MatchTolerance = Found.points.empty() ? 0 : kMatchTolerance;
    const auto lines = crossingLines(Found);
    if (lines.empty()) ListBox1->Hide();
    for (const std::string& line : lines)
        ListBox1->addLine(qs(line));
}

void TForm1::Shape1MouseDown(int x, int /*y*/) {
    Shape2->Hide();
    DragStartX = x;
    MarkerDragging = true;
    EntryBuffer.clear();
    if (EntryMode == Entry::LeftLimit) Edit5->setText("");
    if (EntryMode == Entry::RightLimit) Edit6->setText("");
    Label13->setCaption(qs(runtime::FloatToStr(MarkerX)));
    Label13->Show();
}

void TForm1::Shape1MouseMove(int x, int /*y*/) {
    if (!MarkerDragging) return;
    Shape1->SetLeft(Shape1->Left() + x - DragStartX);
    MarkerX = markerValue(Shape1->Left());
    Shape2->SetLeft(Shape1->Left() + 5);
    Label13->setCaption(qs(runtime::FloatToStr(MarkerX)));
}

void TForm1::Shape1MouseUp() {
    MarkerDragging = false;
    Label13->Hide();
    if (EntryMode == Entry::LeftLimit) Edit5->setText(qs(runtime::FloatToStr(MarkerX)));
    if (EntryMode == Entry::RightLimit) Edit6->setText(qs(runtime::FloatToStr(MarkerX)));
    Shape2->Show();
    drawGraphs();
}

void TForm1::Button2Click() {
    forceRepaint();
    ArgStart = ArgEnd = 0;
    for (kit::Edit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7})
        e->setText("");
    kit::hideAll({Edit1,       Edit2,        Edit3,    Edit4,    Edit5,    Edit6,    Edit7,
                  StaticText1, SpeedButton1, ListBox1, ListBox2, ListBox3, ListBox4, ListBox5,
                  ListBox6,    ListBox7,     ListBox8, Label7,   Label14,  Label2,   Label3,
                  Label4,      Label5,       Label8,   Label9,   Label15,  Label6,   Label17,
                  Label18,     Label19,      Label20,  Button1,  Button2,  Button3,  Button4,
                  Button5,     Button7,      Image3,   Shape1,   Shape2});
}

void TForm1::Button9Click() {
    close();
}

} // namespace figure_area
