#pragma once
// Window class TForm8.
// Focal-length laboratory ("Лабораторная работа по определению фокусного расстояния линзы"):
// the pupil builds a converging lens, places a lamp and a screen until the lamp's image is
// sharp, and measures the focal length in a series of three by the lens formula.
#include "lens_optics/Windows.h"
#include "lens_optics/logic/LabImage.h"
#include "lens_optics/logic/LabLens.h"
#include "lens_optics/logic/LabResults.h"
#include "lens_optics/logic/LabSeries.h"
#include "lens_optics/logic/LensGeometry.h"
#include "ui_kit/Kit.h"

#include <array>
#include <optional>
#include <vector>

namespace lens_optics {

// The pale upright bulb, and the note shown when none of it lies on the bench.
inline constexpr const char* VirtualLampSvg = ":/lens_optics/assets/lab-lamp-virtual.svg";
// Where the error band of a series begins.
inline constexpr int ErrorBandLeft = 324;
inline constexpr const char* BeyondBenchText = "Мнимое изображение лампочки за пределами стенда.";

class TForm8 : public kit::Form {
    Q_OBJECT
public:
    explicit TForm8(LensWindows& windows);
    ~TForm8() override;

    // Entering from the lens kinds menu: the d and f entries and the result are hidden and
    // the lamp goes back to its starting place.
    void resetForEntry();

    void Edit1Change();
    void Edit1Exit();
    void Image7Click();
    void Image6Click();
    void ComboBox1Change();
    void Image12Click();
    void svechaMouseDown(kit::MouseButton button, int x, int y);
    void svechaMouseMove(Qt::MouseButtons buttons, int x, int y);
    void svechaMouseUp(kit::MouseButton button, int x, int y);
    void ScreenMouseDown(kit::Picture* half, int x);
    void ScreenMouseMove(kit::Picture* half, int x);
    void ScreenMouseUp();
    void Edit2Change();
    void Edit4Change();
    void Image2Click();
    void Button1Click();
    void Image5Click();

    int RoundNumber() const { return series_.roundNumber(); }
    const lab::FocalSeries& series() const { return series_; }

private:
    // Bench, ruler and the lens entry.
    kit::Picture* Image1;
    kit::Picture* Image3;
    kit::Label* Label12;
    kit::Edit* Edit1;
    kit::Label* Label30;
    kit::Edit* Edit7;
    kit::Label* Label7; // the model focal length F, never shown
    // The pupil's d and f.
    kit::Label* Label13;
    kit::Edit* Edit2;
    kit::Label* Label15;
    kit::Edit* Edit4;
    // Information table.
    kit::Label* Label4;
    kit::Label* Label9;
    kit::Label* Label6;
    kit::Label* Label11;
    kit::Label* Label16;
    kit::Label* Label14;
    kit::Label* Label3;
    kit::Label* Label8;
    kit::Label* Label5;
    kit::Label* Label10;
    // Result, messages, optical power, error band and the counter.
    kit::Label* Label2;
    kit::Label* Label1;
    kit::Label* Label21;
    kit::Label* Label23;
    kit::Label* Label39;
    kit::Label* Label40; // the virtual image lies beyond the bench
    kit::Label* Label32;
    kit::Label* Label33;
    kit::Label* Label37;
    kit::Label* Label35;
    kit::Label* Label34;
    kit::Label* Label38;
    kit::Label* Label36;
    kit::Label* Label29;
    kit::Label* Label31;
    kit::Label* Label22;
    // Lamp, its images and the screen (two halves and its axis).
    kit::Picture* svechaM;
    kit::Picture* svecha;
    kit::Picture* Image4;
    kit::Picture* svechaD;
    kit::Picture* Image9;
    kit::Shape* Shape1;
    // Formulas and the results table.
    kit::Picture* Image8;
    kit::Picture* Image10;
    kit::Picture* Image11;
    kit::Label* Label24;
    kit::Label* Label25;
    kit::Label* Label26;
    kit::Label* Label18;
    kit::Label* Label17;
    kit::Label* Label20;
    kit::Label* Label19;
    // Steps and the way back.
    kit::Picture* Image7;
    kit::Picture* Image6;
    kit::ComboBox* ComboBox1;
    kit::Picture* Image12;
    kit::Picture* Image2;
    kit::PushButton* Button1;
    kit::Picture* Image5;

    void createEntryAndTable();
    void createResultsAndBand();
    void createBench();
    void createResultsTable();
    void createSteps();

    // Drawing on the window surface.
    void drawCirclePoints(const QColor& color);
    void drawLensRows(int penWidth);
    void redrawLensBody();
    void redrawLensBodyKeepingPen();
    void drawFocalMarks(int focalLength);
    // Draws the lens once more after the repaints the handler caused have cleared the surface.
    void repairLensAfterRepaint();

    // Lamp, image and screen.
    void putLampOnAxis();
    lab::LampImage showQuantities();
    void checkImage(const lab::LampImage& image);
    void showSharpImage(const lab::LampImage& image);
    void showVirtualImage(const lab::LampImage& image);
    void alignScreen(kit::Picture* leader);
    int objectDistance() const;
    int modelFocalLength() const;
    void setResultCaption(const QString& caption);
    void showThicknessEntry();
    void showErrorBand(const lab::SeriesAverages& averages);
    void hideErrorBand();
    std::array<kit::Label*, 9> errorBand() const;

    LensWindows& windows_;
    int radius_ = 0;                       // R of the last circles
    std::vector<LensRow> lensRows_;        // rows of the lens last built
    std::vector<lab::Stroke> lensStrokes_; // what redraws its body
    lab::FocalSeries series_;
    lab::LabResults results_; // every measurement of the lesson, for Ctrl+Shift+S
    bool lampDragging_ = false;
    int lampGrabX_ = 0;
    kit::Picture* screenDragging_ = nullptr;
    int screenGrabX_ = 0;
    unsigned lastRepair_ = 0;
    std::optional<int> marksToRepair_; // focal marks drawn by the current handler
};

} // namespace lens_optics
