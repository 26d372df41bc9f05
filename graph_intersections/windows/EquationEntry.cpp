// TForm1 (Form1): equation entry, the four interval bounds and the tables of values.
#include "graph_intersections/windows/EquationWindow.h"

#include "graph_common/FormulaSampling.h"
#include "graph_common/windows/WindowText.h"
#include "graph_intersections/logic/EquationText.h"
#include "graph_intersections/logic/Progress.h"
#include "graph_intersections/logic/Texts.h"
#include "runtime/NumberText.h"

namespace graph_intersections {

using namespace graph_common::windows;

namespace {

// Table lines are plain ASCII (names, digits, sign, comma, exponent).
QString ascii(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}
// Text that is no number leaves here as runtime::ConversionError, so a handler reading a bound
// stops at that call unless it catches the error, as intervalsTooWide does.
double readFloat(const kit::Edit* e) {
    return runtime::StrToFloat(textOf(e));
}
// Both ends belong to the range: -5 and 5 pass, 5.001 is refused.
bool outsideBounds(double v) {
    return v < -5 || v > 5;
}

} // namespace

void TForm1::Label7Click() {
    results_.hideAxisBars();
    // The keypad's text is kept apart from the edit's, so the buffer and Edit3 are emptied
    // together; a leftover buffer would carry old keys into the new equation.
    EntryBuffer.clear();
    EntryMode = Entry::Equation;
    Edit3->SetEnabled(true);
    Edit3->Show();
    Edit3->setText("");
    Panel1->Show();
    Panel1->SetEnabled(true);
    kit::focusEntry(Edit3);
}

void TForm1::Edit3Change() {
    // Set on each change as well as on the prompt's click, so going back to this edit after moving
    // on turns the entry mode back to it. The other edits' change handlers do the same.
    EntryMode = Entry::Equation;
    Label28->Show();
    computeOrigin();
    results_.hideLists();
}

void TForm1::Label28Click() {
    EquationText = Edit3->text().toStdString();
    // "sin(x)=x/2" gives Formula1 "sin(x)" and Formula2 "x/2". These two strings, not the text in
    // Edit3, are what the tabulation later parses.
    if (auto sides = splitEquation(EquationText)) {
        Formula1 = sides->formula1;
        Formula2 = sides->formula2;
    }
    Label1->Show();
    Label24->Show();
    Label29->Show();
    Label29->setCaption(qs(texts::sideCaption(1, Formula1)));
    // Only the caption is set here; Edit2Change shows the label, once the end of f1 is being
    // entered.
    Label18->setCaption(qs(texts::sideCaption(2, Formula2)));
    Label28->Hide();
}

void TForm1::Label1Click() {
    EntryMode = Entry::StartF1;
    Edit1->Show();
    Edit1->setText("");
    EntryBuffer.clear();
    kit::focusEntry(Edit1);
}

void TForm1::Edit1Change() {
    Label2->Show();
    EntryMode = Entry::StartF1;
    computeOrigin();
}

// A bound is checked by the click on the prompt after it: this one checks the start of f1 before
// opening its end. Label21Click and Label22Click do the same for the next two bounds, and
// SpeedButton2Click for the last.
void TForm1::Label2Click() {
    EntryMode = Entry::EndF1;
    ArgStart[1] = readFloat(Edit1);
    if (outsideBounds(ArgStart[1])) {
        kit::showMessage(qs(texts::kStartError));
        Edit1->setText("");
        EntryBuffer.clear();
        // A refused start takes back the next step as well; typing into Edit1 again brings the
        // prompt back through Edit1Change.
        Edit2->Hide();
        Label2->Hide();
        return;
    }
    EntryMode = Entry::EndF1;
    Edit2->Show();
    Edit2->setText("");
    EntryBuffer.clear();
    kit::focusEntry(Edit2);
}

void TForm1::Edit2Change() {
    Label5->Show();
    Label21->Show();
    Label18->Show();
    EntryMode = Entry::EndF1;
}

void TForm1::Label21Click() {
    EntryMode = Entry::StartF2;
    EntryBuffer.clear();
    ArgEnd[1] = readFloat(Edit2);
    if (outsideBounds(ArgEnd[1])) {
        kit::showMessage(qs(texts::kEndError));
        Edit2->setText("");
        EntryBuffer.clear();
        Label18->Hide();
        Label21->Hide();
        return;
    }
    Edit6->Show();
    Edit6->setText("");
    EntryMode = Entry::StartF2;
    kit::focusEntry(Edit6);
}

void TForm1::Edit6Change() {
    Label22->Show();
    EntryMode = Entry::StartF2;
}

void TForm1::Label22Click() {
    // Edit7 is opened before the start of f2 has been checked, so the refusal below has to hide it
    // again.
    Edit7->Show();
    Edit7->setText("");
    EntryMode = Entry::EndF2;
    EntryBuffer.clear();
    ArgStart[2] = readFloat(Edit6);
    if (outsideBounds(ArgStart[2])) {
        kit::showMessage(qs(texts::kStartError));
        Edit6->setText("");
        EntryBuffer.clear();
        Label22->Hide();
        Edit7->Hide();
        return;
    }
    kit::focusEntry(Edit7);
}

void TForm1::Edit7Change() {
    EntryMode = Entry::EndF2;
    SpeedButton2->Show();
    results_.hideRoots();
}

void TForm1::showProgress(int pct) {
    ProgressPct = pct;
    // The tabulation calls this for every sample, up to thousands of times, while the percentage
    // takes few distinct values; the caption is rewritten only when it changes.
    if (pct == shownPct_) return; // the text would not change
    shownPct_ = pct;
    StaticText18->setCaption(qs(texts::percent(pct)));
}

// Samples are numbered from 1 and the end itself is excluded: -1 to 1 in steps of 0.001 gives 2000
// samples, and 2 to 2 gives none, leaving N1 at 0.
void TForm1::tabulateF1(bool progress) {
    CurX = ArgStart[1];
    N1 = 0;
    ProgressPct = 0;
    // No percentage equals -1, so the first showProgress call writes its caption even for 0.
    shownPct_ = -1;
    if (progress) StaticText18->SetLeft(130);
    graph_common::FormulaOfX f1(Parser1), f2(Parser2);
    // The cap keeps N1 within the sample arrays, whatever interval the caller has set.
    while (CurX < ArgEnd[1] && N1 < graph_common::kMaxSamples) {
        N1 = N1 + 1;
        if (progress) showProgress(progressPercent(N1, ArgStart[1], ArgEnd[1], SampleStep, 0));
        f2.assign(CurX);
        // The call returns the y value and fills in the x listed beside it.
        SampleF1[N1] = f1.at(CurX, SampleX1[N1]);
        ListBox1->writeLine(ascii(texts::tableLine("x1", N1, SampleX1[N1])));
        ListBox2->writeLine(ascii(texts::tableLine("y1", N1, SampleF1[N1])));
        CurX = CurX + SampleStep;
    }
}

void TForm1::tabulateF2(bool progress) {
    N2 = 0;
    CurX = ArgStart[2];
    ProgressPct = 0;
    shownPct_ = -1;
    graph_common::FormulaOfX f2(Parser2);
    while (CurX < ArgEnd[2] && N2 < graph_common::kMaxSamples) {
        N2 = N2 + 1;
        // The last argument is 50 here and 0 in tabulateF1, since both passes report through the
        // same caption.
        if (progress) showProgress(progressPercent(N2, ArgStart[2], ArgEnd[2], SampleStep, 50));
        SampleF2[N2] = f2.at(CurX, SampleX2[N2]);
        ListBox3->writeLine(ascii(texts::tableLine("x2", N2, SampleX2[N2])));
        ListBox4->writeLine(ascii(texts::tableLine("y2", N2, SampleF2[N2])));
        CurX = CurX + SampleStep;
    }
}

// Copies the working samples into the store under EquationNo, which must already be the new
// number. Only y values go in, with the run's start and count; the x values are not passed.
void TForm1::storeGraphs() {
    for (int i = 1; i <= N1; ++i)
        Graphs.setSample(EquationNo, 1, i, SampleF1[i]);
    Graphs.setRun(EquationNo, 1, ArgStart[1], N1);
    for (int i = 1; i <= N2; ++i)
        Graphs.setSample(EquationNo, 2, i, SampleF2[i]);
    Graphs.setRun(EquationNo, 2, ArgStart[2], N2);
}

void TForm1::abandonTabulation(int previousEquationNo) {
    // The samples now mix two equations: neither plotting nor a search is offered on them.
    SpeedButton1->Hide();
    SpeedButton6->Hide();
    SpeedButton4->Hide();
    // The number goes back to the last stored equation, so the next successful tabulation takes
    // the one given up here and the numbering has no gap.
    EquationNo = previousEquationNo;
    for (kit::Label* l : {Label12, Label25, Label26})
        l->setCaption(QString::number(EquationNo));
    idleProgress();
}

void TForm1::idleProgress() {
    StaticText18->Hide();
    StaticText18->setCaption("");
    StaticText18->SetLeft(130);
    shownPct_ = -1;
}

bool TForm1::intervalsTooWide() const {
    try {
        // Reads the edits rather than ArgStart and ArgEnd, because the text may have changed since
        // its check. The step is written out, as SampleStep is set only later, in
        // tabulateNewEquation. An interval from -5 to 100 would need about 105000 samples and is
        // reported as too wide.
        return graph_common::exceedsSampleCap(readFloat(Edit1), readFloat(Edit2), 0.001) ||
               graph_common::exceedsSampleCap(readFloat(Edit6), readFloat(Edit7), 0.001);
    } catch (const runtime::ConversionError&) {
        return false;
    }
}

void TForm1::SpeedButton2Click() {
    // This button is also the check of the last bound, so the end of f2 is read and tested before
    // anything else.
    ArgEnd[2] = readFloat(Edit7);
    if (outsideBounds(ArgEnd[2])) {
        kit::showMessage(qs(texts::kEndError));
        Edit7->setText("");
        EntryBuffer.clear();
        SpeedButton2->Hide();
    } else {
        // The store keeps 200 equations; a further one is refused before anything changes.
        if (GraphStore::outside(EquationNo + 1)) {
            kit::showMessage(qs(texts::kStoreFull));
            return;
        }
        // So is an interval with more samples than a function holds (bounds typed in after
        // their check); bounds that are no numbers fail below, where they are read.
        if (intervalsTooWide()) {
            kit::showMessage(qs(texts::kIntervalTooWide));
            return;
        }
        tabulateNewEquation();
    }
    // Also after a refused end value, with the counts and formulas as they stand.
    Label23->setCaption(qs(texts::countOfFunction2(N2)));
    showStoredFormulas();
}

// The next equation's number, its two tables and its graphs stored.
void TForm1::tabulateNewEquation() {
    for (kit::ListBox* l : {ListBox1, ListBox2, ListBox3, ListBox4})
        l->clear();
    const int previousEquationNo = EquationNo;
    // Raised before the tables are made because the captions and storeGraphs use it; the former
    // number is kept for abandonTabulation.
    EquationNo = EquationNo + 1;
    for (kit::Label* l : {Label12, Label25, Label26})
        l->setCaption(QString::number(EquationNo));

    StaticText18->Show();
    results_.hideRoots();
    results_.pointsHeading()->Hide();
    SampleStep = 0.001;
    Label10->setCaption("");
    Label23->setCaption("");
    Label10->Show();
    Label23->Show();

    // A formula or value that fails ends the tabulation with its error box; the equation is
    // then not stored, keeps no number and offers no plotting (the lines listed stay).
    try {
        // Both formulas are parsed before the plot button and tables are shown, so a refused
        // formula stops before any sample is computed.
        Parser1.SetExpression(Formula1);
        Parser2.SetExpression(Formula2);
        // The bounds are read afresh, so what stands in the edits now is tabulated, not the values
        // checked earlier.
        ArgStart[1] = readFloat(Edit1);
        ArgEnd[1] = readFloat(Edit2);
        ArgStart[2] = readFloat(Edit6);
        ArgEnd[2] = readFloat(Edit7);

        SpeedButton1->Show();
        StaticText1->setCaption(qs(texts::kHeading1));
        StaticText2->setCaption(qs(texts::kHeading2));
        StaticText3->setCaption(qs(texts::kHeading3));
        StaticText4->setCaption(qs(texts::kHeading4));
        kit::showAll({StaticText1, StaticText2, StaticText3, StaticText4, ListBox1, ListBox2,
                      ListBox3, ListBox4});
        results_.points()->Hide();

        tabulateF1(true);
        Label10->setCaption(qs(texts::countOfFunction1(N1)));
        tabulateF2(true);
        // Reached only when both tables are complete, so a value that fails halfway leaves the
        // store as it was.
        storeGraphs();
    } catch (...) {
        abandonTabulation(previousEquationNo);
        throw;
    }
}

// The current equation's formulas kept, and shown in its row of the first five.
void TForm1::showStoredFormulas() {
    if (GraphStore::outside(EquationNo)) return;
    Graphs.setFormulas(EquationNo, Formula1, Formula2);
    // Later equations keep their formulas in the store but get no row. The row arrays start at 0,
    // so equation 1 uses index 0, with a caption such as "y1(1)=sin(x)".
    if (EquationNo >= 1 && EquationNo <= 5) {
        const int k = EquationNo;
        RowsF1[k - 1]->setCaption(qs(texts::formulaRow(1, k, Graphs.formula(k, 1))));
        RowsF2[k - 1]->setCaption(qs(texts::formulaRow(2, k, Graphs.formula(k, 2))));
        RowsF1[k - 1]->Show();
        RowsF2[k - 1]->Show();
    }
}

void TForm1::Button3Click() {
    close();
}

} // namespace graph_intersections
