/*
 * Builds list lines, counts and captions by joining fixed wording to numbers formatted by the
 * runtime. Lines of the form name(n)=value come from tableLine, so a change there shows in points,
 * roots and sums alike.
 */
#include "graph_intersections/logic/Texts.h"

#include "runtime/NumberText.h"

#include <charconv>
#include <cstring>

namespace graph_intersections::texts {

using runtime::FloatToStr;
using runtime::IntToStr;

// Built in one buffer: these lines are written tens of thousands of times per table.
std::string tableLine(const char* name, int n, double v) {
    // The name has to be short: 32 bytes must hold it, both parentheses, the equals sign and up to
    // 11 characters of n.
    char head[32];
    const std::size_t nameLength = std::strlen(name);
    std::memcpy(head, name, nameLength);
    char* p = head + nameLength;
    *p++ = '(';
    // The end passed here keeps two bytes back for the closing parenthesis and the equals sign.
    p = std::to_chars(p, head + sizeof head - 2, n).ptr;
    *p++ = ')';
    *p++ = '=';
    std::string s = FloatToStr(v);
    // Putting the prefix into the number's own string avoids a chain of temporary strings.
    s.insert(0, head, static_cast<std::size_t>(p - head));
    return s;
}

std::string pointLine(int g, double x, double y) {
    return tableLine("x", g, x) + "           " + tableLine("y", g, y);
}

std::string sameFormulaLine(int i, double x, double y) {
    return tableLine("x", i, x) + "      " + tableLine("y", i, y);
}

std::string rootLine(int g, double x) {
    return tableLine("x", g, x);
}

std::string sumLine(const char* name, int g, double v) {
    return tableLine(name, g, v);
}

std::string countOfFunction1(int n) {
    return "Кол-во значений 1-ой функции N1=" + IntToStr(n);
}
std::string countOfFunction2(int n) {
    return "Кол-во  значений 2-ой функции N2=" + IntToStr(n);
}
std::string countOfPoints(int g) {
    return "Количество точек пересечения: " + IntToStr(g);
}
std::string countOfPointsAndNear(int g) {
    return "Количество точек пересечения основных и приближенных:  " + IntToStr(g);
}
std::string countOfCoinciding(int plotted) {
    return "Количество точек пересечения  " + IntToStr(plotted);
}

std::string formulaRow(int side, int k, const std::string& formula) {
    // The parentheses matter: + binds tighter than ?:, so without them side 1 would yield only
    // "y1(".
    return (side == 1 ? "y1(" : "y2(") + IntToStr(k) + ")=" + formula;
}

std::string sideCaption(int side, const std::string& formula) {
    return (side == 1 ? "f1=" : "f2=") + formula;
}

std::string percent(int pct) {
    return IntToStr(pct) + "%";
}

} // namespace graph_intersections::texts
