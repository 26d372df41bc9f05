#pragma once
// Conversion of a computed real to a whole number: nearest, halves to the even neighbour.

namespace runtime {

// Throws InvalidFloatOperation for NaN and for values outside the int range.
int Round(double x);

// Integer division and remainder that raise IntDivideByZero instead of trapping.
int Div(int a, int b);
int Mod(int a, int b);

} // namespace runtime
