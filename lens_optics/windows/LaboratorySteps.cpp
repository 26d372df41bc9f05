// Part of window class TForm8.
// The laboratory's steps: building the lens, choosing its material, showing lamp and screen,
// the d check and the measurement series.
#include "lens_optics/logic/LabLens.h"
#include "lens_optics/windows/Laboratory.h"
#include "runtime/Exception.h"
#include "runtime/NumberText.h"

#include <QApplication>
#include <initializer_list>

namespace lens_optics {

namespace {
QString text(int v) {
    return QString::fromStdString(runtime::IntToStr(v));
}
QString text(double v) {
    return QString::fromStdString(runtime::FloatToStr(v));
}
int integerOf(const kit::Edit* e) {
    return runtime::StrToInt(e->text().toStdString());
}

// Where the result caption ends: the value label stands right of it.
constexpr int ResultCaptionRight = 636;
} // namespace

void TForm8::Edit1Change() {
    Image7->Show();
}

// Leaving the radius field for another control of this window reads the radius; switching to
// another window is not leaving it.
void TForm8::Edit1Exit() {
    const QWidget* now = QApplication::focusWidget();
    if (!now || now->window() != this) return;
    integerOf(Edit1);
}

void TForm8::Image7Click() {
    const int R = integerOf(Edit1);
    if (R < lab::MinRadius || R > lab::MaxRadius) {
        kit::showMessage("Допущена ошибка ввода радиуса кривизны линзы.Его значение должно быть в "
                         "пределах от 40 до 150 мм. Повторите ввод.");
        Image7->Hide();
        Edit1->setText("");
        return;
    }
    radius_ = R;
    drawCirclePoints(kit::colors::clGray);
    Image7->Hide();
    Image6->Show();
}

void TForm8::Image6Click() {
    lensRows_ = lab::lensRows(radius_);
    lensStrokes_ = lab::lensBodyStrokes(lensRows_);
    kit::Canvas& c = canvas();
    c.setPenColor(QColor(160, 216, 255));
    c.setPenWidth(6);
    for (const LensRow& r : lensRows_) {
        c.moveTo(r.fromX, r.y);
        c.lineTo(r.toX, r.y);
    }
    drawCirclePoints(kit::colors::clWhite);
    Image6->Hide();
    ComboBox1->Show();
}

void TForm8::ComboBox1Change() {
    const std::optional<int> F = lab::modelFocalLength(radius_, ComboBox1->itemIndex());
    if (!F) return;
    Image12->Show();
    Label7->setCaption(text(*F));
    canvas().setPenColor(kit::colors::clBlack);
    Button1->Show();
    ComboBox1->Hide();
}

void TForm8::Image12Click() {
    Image12->Hide();
    Image4->Show();
    Image9->Show();
    Shape1->Show();
    putLampOnAxis();
    svecha->Show();
    Label14->setCaption(text(lab::screenReading(Image9->Left())));
    Label16->Show();
    Label14->Show();
    Label21->setCaption("Переместить лампочку к линзе на расстяние не менее 170мм.");
    Label21->Show();
}

void TForm8::Edit2Change() {
    Label6->Hide();
    Label11->Hide();
}

// The typed d must be the table's d; it is checked as soon as an f is typed.
void TForm8::Edit4Change() {
    Image2->Show();
    if (Edit4->text().isEmpty() || Edit2->text().isEmpty()) return;
    bool same = false;
    try {
        same = integerOf(Edit2) == objectDistance();
    } catch (const runtime::ConversionError&) {
        same = false;
    }
    if (same) return;
    kit::showMessage("Допущена ошибка ввода d.");
    Edit2->setText("");
}

// The thickness field went away with the first press on the lamp: it comes back right of the
// f entry, clear of the d and f captions that stand where it stood at the start.
void TForm8::showThicknessEntry() {
    Label30->SetLeft(Edit4->Left() + Edit4->Width() + 12);
    Label30->SetTop(Edit4->Top() + (Edit4->Height() - Label30->Height()) / 2);
    Edit7->SetBounds(Label30->Left() + Label30->Width() + 8, Edit4->Top(), Edit7->Width(),
                     Edit7->Height());
    Label30->Show();
    Edit7->Show();
}

void TForm8::setResultCaption(const QString& caption) {
    Label2->setCaption(caption);
    const int width = std::max(305, Label2->sizeHint().width());
    Label2->SetBounds(ResultCaptionRight - width, Label2->Top(), width, Label2->Height());
}

std::array<kit::Label*, 9> TForm8::errorBand() const {
    return {Label32, Label33, Label37, Label35, Label34, Label38, Label36, Label29, Label31};
}

void TForm8::hideErrorBand() {
    for (kit::Label* l : errorBand())
        l->Hide();
}

// The band reads Dср −ΔF ≤ D ≤ Dср +ΔF, its parts one blank apart however long the numbers
// are; each ≤ is a "<" with its dash 6 pixels lower and 6 pixels further left.
void TForm8::showErrorBand(const lab::SeriesAverages& averages) {
    const std::array<std::string, 9> texts = lab::errorBandTexts(averages);
    const std::array<kit::Label*, 9> band = errorBand();
    for (std::size_t i = 0; i < band.size(); ++i)
        band[i]->setCaption(QString::fromStdString(texts[i]));
    const int blank = Label34->fontMetrics().horizontalAdvance(' ');
    int x = ErrorBandLeft;
    const auto part = [&](kit::Label* l) {
        l->SetLeft(x);
        x += l->Width() + blank;
    };
    const auto sign = [&](kit::Label* less, kit::Label* dash) {
        dash->SetLeft(x);
        less->SetLeft(x + 6);
        x = std::max(dash->Left() + dash->Width(), less->Left() + less->Width()) + blank;
    };
    part(Label32);
    part(Label33);
    sign(Label35, Label37);
    part(Label34);
    sign(Label36, Label38);
    part(Label29);
    part(Label31);
    for (kit::Label* l : band)
        l->Show();
}

void TForm8::Image2Click() {
    // Everything typed is read first: a conversion error or a division by zero leaves the
    // series as it was.
    lab::MeasurementInput input;
    input.d = integerOf(Edit2);
    input.f = integerOf(Edit4);
    try {
        input.thickness = runtime::StrToFloat(Edit7->text().toStdString()) / 1000;
    } catch (const runtime::ConversionError&) {
        showThicknessEntry();
        throw;
    }
    // Whatever the order of typing, the d measured is the table's d.
    if (input.d != objectDistance()) {
        kit::showMessage("Допущена ошибка ввода d.");
        Edit2->setText("");
        return;
    }
    const lab::Measurement m = series_.measure(input);
    if (m.error != lab::MeasurementError::None) {
        kit::showMessage(QString::fromStdString(lab::measurementErrorText(m.error)));
        if (m.error == lab::MeasurementError::NegativeThickness) {
            showThicknessEntry();
            Edit7->setText("");
        } else if (m.error == lab::MeasurementError::NegativeImageDistance) {
            Edit4->setText("");
        }
        return;
    }
    results_.add(m);

    Label22->setCaption(text(m.round));
    Label21->SetLeft(304);
    Label21->setCaption("Оптическая сила линзы в диоптриях=");
    putLampOnAxis();
    svecha->Show();
    Button1->Show();
    ComboBox1->Hide();
    Label2->Show();
    Label21->Show();

    Label18->setCaption(text(m.objectDistance));
    Label1->setCaption(text(m.focalLength));
    Label1->Show();
    Label23->setCaption(text(m.power));
    Label23->Show();

    const QString fCaption =
        QString::fromStdString(lab::imageDistanceCaption(m.round, m.imageDistance));
    if (m.round == 1) {
        hideErrorBand();
        setResultCaption("Фокусное расстояние линзы в мм.=");
        Label24->setCaption(fCaption);
    } else if (m.round == 2) {
        Label25->setCaption(fCaption);
    } else if (m.averages) {
        const lab::SeriesAverages& a = *m.averages;
        Label26->setCaption(fCaption);
        Label17->setCaption(text(a.imageDistance));
        Label20->setCaption(text(a.focalLength));
        Label19->setCaption(text(a.power));
        showErrorBand(a);
        Label39->Show();
        Label23->Hide();
        Label1->setCaption(text(a.focalLength));
        setResultCaption("Фокусное расстояние линзы в метрах=");
        svecha->SetEnabled(true);
        for (kit::Control* c : std::initializer_list<kit::Control*>{Image4, Image9, Shape1})
            c->SetEnabled(false);
    }

    drawFocalMarks(m.focalLength);
    Image2->Hide();
    Image4->Show();
    Image11->Show();
    kit::showAll({Label17, Label18, Label19, Label20, Label24, Label25, Label26});
    repairLensAfterRepaint();
}

} // namespace lens_optics
