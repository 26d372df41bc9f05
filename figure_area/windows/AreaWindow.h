#pragma once
// TForm1 (Form1): the figure area window: two functions typed on a keypad, their graphs and
// crossings, the limits of the figure between them, its hatching, its area by Monte Carlo and by
// filling, and a figure drawn with the mouse.
#include "expr_parser/ParserCore.h"
#include "figure_area/logic/Crossings.h"
#include "figure_area/logic/DrawnFigure.h"
#include "figure_area/logic/Hatching.h"
#include "figure_area/logic/MonteCarlo.h"
#include "figure_area/logic/Sampling.h"
#include "ui_kit/Kit.h"

#include <array>
#include <string>

namespace figure_area {

// The entry the keypad writes into: the two functions, the argument range, the limits of
// the figure and the number of Monte Carlo points, in the lesson's order.
enum class Entry {
    None,
    Function1,
    Function2,
    ArgStart,
    ArgEnd,
    LeftLimit,
    RightLimit,
    PointCount
};

class TForm1 : public kit::Form {
    Q_OBJECT
public:
    TForm1();

    // Controls, by their names in the layout.
    kit::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    kit::Label *Label11, *Label12, *Label13, *Label14, *Label15, *Label17, *Label18, *Label19;
    kit::Label *Label20, *Label21;
    kit::StaticText* StaticText1;
    kit::Edit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    kit::Panel* Panel1;
    std::array<kit::SpeedButton*, 10> DigitKeys; // SpeedButton13 … SpeedButton22
    kit::SpeedButton *SpeedButton12, *SpeedButton23, *SpeedButton1;
    kit::ComboBox* Combobox1;
    kit::PushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7;
    kit::PushButton *Button8, *Button9, *Button11;
    kit::Picture *Image1, *Image2, *Image3;
    kit::ListBox *ListBox1, *ListBox2, *ListBox3, *ListBox4, *ListBox5, *ListBox6, *ListBox7;
    kit::ListBox *ListBox8, *ListBox9;
    kit::Shape *Shape1, *Shape2, *Shape3;
    expr_parser::TParser Parser1, Parser2;

    // Window state read by tests and tools.
    Entry EntryMode = Entry::None;
    std::string EntryBuffer;
    double ArgStart = 0, ArgEnd = 0;
    PlotOrigin Origin{0, 0};
    double SampleStep = 0;
    double MatchTolerance = 0;
    GraphSamples Samples;
    Crossings Found;
    double MarkerX = 0;
    bool MarkerDragging = false;
    int DragStartX = 0;
    int FillIndexLeft = 0, FillIndexRight = 0, FillIndexSpan = 0;
    MonteCarlo Points;
    int PointCount = 0, InsideCount = 0, MonteCarloRun = 0, LastRunPoints = 0;
    double RectArea = 0, MonteCarloArea = 0;
    double RectPixels = 0, FigurePixels = 0, FillArea = 0;
    int FillRun = 0;
    Stroke DrawnStroke;
    QPoint StrokeStart;
    int StrokeDrawn = 0; // points recorded between the press and the release
    Extremes StrokeBounds;
    Halves Curves;
    double DrawnArea = 0;
    int DrawnRun = 0;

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
    void KeypadClick(const QString& key, bool digit);
    void Combobox1Change();
    void Label11Click();
    void Label12Click();
    void Label21Click();
    void Label14Click();
    void Label15Click();
    void Shape1MouseDown(int x, int y);
    void Shape1MouseMove(int x, int y);
    void Shape1MouseUp();
    void Button2Click();
    void Button9Click();
    // Limits, hatching and area by filling.
    void Label5Click();
    void Edit5Change();
    void Label6Click();
    void Edit6Change();
    void Button1Click();
    void Button4Click();
    void Button5Click();
    void Button11Click();
    // Monte Carlo.
    void Label7Click();
    void Edit7Change();
    void Button3Click();
    void Label19Click();
    // The hand-drawn figure.
    void Button7Click();
    void Image3MouseDown(int x, int y);
    void Image3MouseMove(int x, int y);
    void Image3MouseUp();
    void Button6Click();
    void Button8Click();

private:
    void createControls();
    void buildKeypad();
    void buildActions();
    void buildResultColumns();
    void buildMarkers();
    // A keypad key: typed into the edit of EntryMode when the mode comes up to `last`.
    void typeKey(const QString& key, Entry last);
    kit::Edit* editOf(Entry mode) const;
    void emptyAndShow(kit::Edit* edit);

    Evaluator evaluatorOf(expr_parser::TParser& parser);
    Function functionOf(expr_parser::TParser& parser);
    void sampleBothGraphs();
    // Limits the window's drawing to the free part of the axes picture, as it is now.
    void clipToPicture();
    // Both graphs as pixels from the stored samples, events processed after each point.
    void drawGraphs();
    void searchCrossings();

    // Limits as sample indices, read from the two limit edits now.
    void computeFillIndices();
    void setHatchColour();
    // Vertical strokes between the graphs at the stored samples of first … last.
    void hatch(int first, int last);
    void areaByFilling(bool multicoloured);
    double leftLimit() const;
    double rightLimit() const;

    void processStroke();
    void drawCurves();
    void hatchDrawnFigure();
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
inline constexpr const char* kMonteCarloAreaHead = "Площадь фигуры методом Монте-Карло";
inline constexpr const char* kFillAreaHead = "Площадь фигуры методом заливки";
inline constexpr const char* kStrokeTooSmall =
    "Фигура не получилась: нарисуйте мышкой замкнутую линию, охватывающую часть плоскости.";

} // namespace figure_area
