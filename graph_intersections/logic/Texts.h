#pragma once
// The fixed texts of the window and the lines written to its lists (UTF-8). Numbers are
// written in the general form with the decimal comma, counts as plain integers.
#include <string>

namespace graph_intersections::texts {

inline constexpr const char* kStartError = "Допущена ошибка ввода начального значения аргумента.";
inline constexpr const char* kEndError = "Допущена ошибка ввода конечного значения аргумента.";
inline constexpr const char* kToleranceError = "Допущена ошибка ввода погрешности.";
inline constexpr const char* kStoreFull =
    "Сохранено 200 уравнений. Нажмите \"Удалить графики\", чтобы начать заново.";
inline constexpr const char* kIntervalTooWide =
    "Слишком широкий промежуток: у функции может быть не более 20000 значений аргумента.";
inline constexpr const char* kNoPoints = "Точек пересечения нет";
inline constexpr const char* kNoRoots = "Корней уравнения нет";
inline constexpr const char* kWait = "Ждите!";

inline constexpr const char* kHeading1 = "Значение аргумента (х1) первой функции";
inline constexpr const char* kHeading2 = "Значение (y1)   первой функции";
inline constexpr const char* kHeading3 = "Значение аргумента (х2) второй функции";
inline constexpr const char* kHeading4 = "Значение (y2)    второй функции";

// "x1(7)=-4,994": a table line of an argument or a value.
std::string tableLine(const char* name, int n, double v);
// "x(g)=…           y(g)=…" (eleven blanks): an intersection point.
std::string pointLine(int g, double x, double y);
// "x(i)=…      y(i)=…" (six blanks): a sample listed when both sides are the same formula.
std::string sameFormulaLine(int i, double x, double y);
// "x(g)=…": a root of the equation.
std::string rootLine(int g, double x);
// "sx(g)=…", "sy(g)=…", "n(g)=…": the sums and the size of a point.
std::string sumLine(const char* name, int g, double v);

std::string countOfFunction1(int n);
std::string countOfFunction2(int n);
std::string countOfPoints(int g);           // merging search
std::string countOfPointsAndNear(int g);    // search with the entered tolerance
std::string countOfCoinciding(int plotted); // that search when the graphs coincide
// "y1(k)=sin(x)": a formula row; side is 1 or 2.
std::string formulaRow(int side, int k, const std::string& formula);
// "f1=sin(x)".
std::string sideCaption(int side, const std::string& formula);
// The progress box: "37%".
std::string percent(int pct);

} // namespace graph_intersections::texts
