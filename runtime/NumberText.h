#pragma once
// Number text as the pupil types and reads it: the decimal separator is always the comma.
#include <string>

namespace runtime {

std::string IntToStr(long long value);

// Optional blanks, optional sign, digits; anything else raises ConversionError
// "'<text>' is not a valid integer value".
int StrToInt(const std::string& text);

// Optional blanks around, sign, digits with one comma, optional exponent (E or e);
// a point is not a separator. Errors: "'<text>' is not a valid floating point value".
double StrToFloat(const std::string& text);

// Up to 15 significant digits, no trailing zeros, comma separator; the fixed form for
// 1e-5 <= |v| < 1e15, otherwise the exponent form ("1E20", "4,44089209850063E-15").
std::string FloatToStr(double value);

} // namespace runtime
