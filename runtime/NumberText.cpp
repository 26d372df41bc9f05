/*
 * Converts integers and real numbers to text and back, with a comma as the decimal mark. Reading
 * walks through the text by hand, and whatever does not fit ends in a ConversionError that quotes
 * the text as given, so a caller gets a number or an exception. Writing a real number rounds it to
 * 15 significant digits first and then picks plain or exponent form, so reading the text back may
 * give a slightly different double. No state is kept between calls.
 */
#include "runtime/NumberText.h"

#include "runtime/Exception.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace runtime {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

[[noreturn]] void badInteger(const std::string& text) {
    throw ConversionError("'" + text + "' is not a valid integer value");
}

[[noreturn]] void badFloat(const std::string& text) {
    throw ConversionError("'" + text + "' is not a valid floating point value");
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string IntToStr(long long value) {
    return std::to_string(value);
}

// Blanks are skipped in front only: " 42" gives 42, while "42 " is rejected at the last character.
int StrToInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Catches empty text, blanks alone and a sign without digits.
    if (i == text.size()) badInteger(text);
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) badInteger(text);
        value = value * 10 + (text[i] - '0');
        // The limit is one above the largest int, so that "-2147483648" gets through before its
        // sign is applied; without a minus the range check below rejects it. Testing after each
        // digit also keeps a long text from overflowing the 64-bit value.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) badInteger(text);
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        badInteger(text);
    return static_cast<int>(value);
}

// Blanks are dropped at both ends here. "12,5" is copied as "12.5" for the library, while "1.5" is
// rejected because the scan stops at the point.
double StrToFloat(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    // Check the shape first, then let the library convert the same text with a point.
    std::string plain;
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int mantissaDigits = 0;
    while (i < end && isDigit(text[i]))
        plain += text[i++], ++mantissaDigits;
    if (i < end && text[i] == ',') {
        plain += '.';
        ++i;
        while (i < end && isDigit(text[i]))
            plain += text[i++], ++mantissaDigits;
    }
    // One digit on either side of the comma is enough: ",5" and "5," pass, a lone "," does not.
    if (mantissaDigits == 0) badFloat(text);
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        int exponentDigits = 0;
        while (i < end && isDigit(text[i]))
            plain += text[i++], ++exponentDigits;
        if (exponentDigits == 0) badFloat(text);
    }
    if (i != end) badFloat(text);
    const char* first = plain.c_str();
    // std::from_chars accepts a leading minus but no plus.
    if (*first == '+') ++first;
    double value = 0;
    const auto result = std::from_chars(first, plain.c_str() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large is an error; too small is zero, as the platform reads it.
        if (std::strtod(first, nullptr) == 0.0) return 0.0;
        badFloat(text);
    }
    if (result.ec != std::errc()) badFloat(text);
    return value;
}

std::string FloatToStr(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    // Negative zero compares equal as well, so it is written without a sign.
    if (value == 0.0) return "0";
    // 15 significant digits: d.dddddddddddddde±x
    char buffer[40];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, 14);
    *written.ptr = '\0';
    // buffer holds [-]d.dddddddddddddde[+-]x; the result is assembled into `out`.
    const char* p = buffer;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[16];
    int n = 0;
    digits[n++] = p[0];
    for (const char* q = p + 2; *q != 'e'; ++q)
        digits[n++] = *q;
    // Trailing zeros go, but one digit stays: 100 is kept as "1" with exponent 2.
    while (n > 1 && digits[n - 1] == '0')
        --n;
    const int exponent = std::atoi(std::strchr(p, 'e') + 1);

    char out[48];
    int k = 0;
    if (negative) out[k++] = '-';
    // Plain form covers exponents -5 to 14: 0.00001 becomes "0,00001" and 0.000001 becomes "1E-6";
    // 1e15 becomes "1E15".
    if (exponent >= 15 || exponent < -5) {
        out[k++] = digits[0];
        if (n > 1) {
            out[k++] = ',';
            for (int i = 1; i < n; ++i)
                out[k++] = digits[i];
        }
        k += std::snprintf(out + k, sizeof out - static_cast<std::size_t>(k), "E%d", exponent);
    } else if (exponent < 0) {
        out[k++] = '0';
        out[k++] = ',';
        for (int i = 0; i < -exponent - 1; ++i)
            out[k++] = '0';
        for (int i = 0; i < n; ++i)
            out[k++] = digits[i];
    } else {
        // For 1234.5 the exponent is 3, so four digits stand before the comma. When the digits run
        // out, zeros fill up: "1" with exponent 2 becomes "100".
        const int intLen = exponent + 1;
        for (int i = 0; i < intLen; ++i)
            out[k++] = i < n ? digits[i] : '0';
        if (n > intLen) {
            out[k++] = ',';
            for (int i = intLen; i < n; ++i)
                out[k++] = digits[i];
        }
    }
    return std::string(out, static_cast<std::size_t>(k));
}

} // namespace runtime
