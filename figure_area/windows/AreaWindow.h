#pragma once
// TForm1 (Form1): the figure area window: two functions typed on a keypad, their graphs and
// crossings, the limits of the figure between them, its hatching, its area by Monte Carlo and by
// filling, and a figure drawn with the mouse. The window holds the axes, the function entry and
// the plotting; the keypad, the result columns, the limit marker and the three ways to an area
// are parts built into it.
#include "expr_parser/ParserCore.h"
#include "figure_area/logic/Crossings.h"
#include "figure_area/logic/Sampling.h"
#include "figure_area/windows/AreaByFilling.h"
#include "figure_area/windows/DrawnFigure.h"
#include "figure_area/windows/KeypadRow.h"
#include "figure_area/windows/LimitMarker.h"
#include "figure_area/windows/MonteCarloRun.h"
#include "figure_area/windows/PromptedEntry.h"
#include "figure_area/windows/ResultColumns.h"
#include "ui_kit/Kit.h"

#include <array>

namespace figure_area {

class TForm1 : public kit::Form {
    Q_OBJECT
public:
    TForm1();

    // Function entry and plotting.
    void Label1Click();
    void Edit1Change();
    void Label2Click();
    void Edit2Change();
    void Label3Click();
    void Edit3Change();
    void Label4Click();
    void Edit4Change();
    void SpeedButton1Click();
    void Combobox1Change();
    void Label11Click();
    void Label12Click();
    void Label21Click();
    void Button2Click();
    void Button9Click();

    // The parts, and what the last plotting found.
    KeypadRow& keypad() { return keypad_; }
    ResultColumns& columns() { return columns_; }
    MonteCarloBlock& monteCarlo() { return monteCarlo_; }
    FillingBlock& filling() { return filling_; }
    LimitMarker& marker() { return marker_; }
    DrawnFigureBlock& drawnFigure() { return drawn_; }
    const GraphSamples& samples() const { return Samples; }
    const Crossings& crossings() const { return Found; }
    // Pixel sums of the last filling or of the drawn figure.
    double rectPixels() const { return RectPixels; }
    double figurePixels() const { return FigurePixels; }

private:
    friend class MonteCarloBlock;
    friend class FillingBlock;
    friend class LimitMarker;
    friend class DrawnFigureBlock;

    void createControls();
    void buildAxes();
    void buildEntries();
    void buildActions();
    void buildCrossings();
    // The seven entries in the lesson's order: the functions, the range, the limits, the
    // number of points.
    std::array<PromptedEntry*, 7> entries();
    void hideEntries();
    // Every prompt but the first function's.
    void hideLaterPrompts();

    Evaluator evaluatorOf(expr_parser::TParser& parser);
    Function functionOf(expr_parser::TParser& parser);
    void sampleBothGraphs();
    // Limits the window's drawing to the free part of the axes picture, as it is now.
    void clipToPicture();
    // Both graphs as pixels from the stored samples, events processed after each point.
    void drawGraphs();
    void searchCrossings();

    KeypadRow keypad_;
    PromptedEntry function1_{Entry::Function1}, function2_{Entry::Function2};
    PromptedEntry argStart_{Entry::ArgStart}, argEnd_{Entry::ArgEnd};
    ResultColumns columns_;
    MonteCarloBlock monteCarlo_{*this};
    FillingBlock filling_{*this};
    LimitMarker marker_{*this};
    DrawnFigureBlock drawn_{*this};

    kit::ListBox* ListBox9 = nullptr;
    kit::Picture *Image1 = nullptr, *Image2 = nullptr;
    kit::Shape* Shape3 = nullptr;
    kit::ComboBox* Combobox1 = nullptr;
    kit::SpeedButton* SpeedButton1 = nullptr;
    kit::PushButton *Button2 = nullptr, *Button9 = nullptr;
    kit::Label *Label11 = nullptr, *Label12 = nullptr, *Label21 = nullptr;
    kit::StaticText* StaticText1 = nullptr;
    kit::ListBox* ListBox1 = nullptr;

    expr_parser::TParser Parser1, Parser2;
    double ArgStart = 0, ArgEnd = 0;
    PlotOrigin Origin{0, 0};
    double SampleStep = 0;
    GraphSamples Samples;
    Crossings Found;
    // Shared by the marker and the drawing field: a press is being followed.
    bool MarkerDragging = false;
    // Pixel sums of the last filling or of the drawn figure.
    double RectPixels = 0, FigurePixels = 0;
};

// Messages of the window.
inline constexpr const char* kStartValueError =
    "Допущена ошибка ввода начального значения аргумента.";
inline constexpr const char* kEndValueError = "Допущена ошибка ввода конечного значения аргумента.";
inline constexpr const char* kRangeOrderError =
    "Допущена ошибка: Начальное значение аргумента должно быть < конечного.";
inline constexpr const char* kLeftLimitError = "Допущена ошибка ввода левого предела заливки.";
inline constexpr const char* kRightLimitError = "Допущена ошибка ввода правого предела заливки.";
inline constexpr const char* kLimitOrderError =
    "Допущена ошибка: Значение левого предела должно быть < правого.";
inline constexpr const char* kLimitsOutsidePlotError =
    "Допущена ошибка: пределы заливки должны лежать в промежутке, на котором построены графики "
    "(от %1 до %2).";
// The message above for the plotted range argStart … argEnd.
QString limitsOutsidePlotError(double argStart, double argEnd);
inline constexpr const char* kPointCountError = "Допущена ошибка ввода числа Монте-Карло.";
inline constexpr const char* kStrokeTooSmall =
    "Фигура не получилась: нарисуйте мышкой замкнутую линию, охватывающую часть плоскости.";

} // namespace figure_area
