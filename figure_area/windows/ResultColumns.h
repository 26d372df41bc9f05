#pragma once
// The result columns under the axes: a head over each list of result lines. The Monte Carlo
// runs fill the first four, the fillings the fifth; the hand-drawn figure uses the fourth and
// fifth for its curves' tables and adds its own two over them. Two heads are also the keys tg
// and ctg of the second function.
#include "figure_area/windows/KeypadRow.h"

namespace figure_area {

class ResultColumns {
public:
    void build(QWidget* window, KeypadRow& keypad);

    void Label14Click();
    void Label15Click();
    // The fourth and fifth heads name the areas again (the drawn figure named its curves).
    void nameAreaColumns();
    // The fourth and fifth heads name the drawn figure's curves.
    void nameCurveColumns();
    // Every list and every head, in the order of their numbers.
    void hideLists() const;
    void hideHeads() const;

    // Heads and lists by their names in the layout: points of the rectangle, points of the
    // figure, the rectangle's area, the Monte Carlo area, the filled area, and the drawn
    // figure's rectangle and area.
    kit::Label *Label20 = nullptr, *Label14 = nullptr, *Label8 = nullptr, *Label15 = nullptr;
    kit::Label *Label9 = nullptr, *Label18 = nullptr, *Label17 = nullptr;
    kit::ListBox *ListBox8 = nullptr, *ListBox2 = nullptr, *ListBox4 = nullptr;
    kit::ListBox *ListBox3 = nullptr, *ListBox5 = nullptr, *ListBox6 = nullptr;
    kit::ListBox* ListBox7 = nullptr;

private:
    KeypadRow* keypad_ = nullptr;
};

inline constexpr const char* kMonteCarloAreaHead = "Площадь фигуры методом Монте-Карло";
inline constexpr const char* kFillAreaHead = "Площадь фигуры методом заливки";

} // namespace figure_area
