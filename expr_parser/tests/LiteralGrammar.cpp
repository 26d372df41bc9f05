/*
 * Recognises formula texts by trying the grammar's forms directly, and names the outermost
 * operation of a term. classify tries variable, number, negation, the binary operators from
 * loosest to tightest and then calls; T asks only whether some form fits. Both call the
 * recognisers again on the operands through anyOf and is, until variables and numbers end the
 * recursion. Operand strings go by reference: an accepted bracket is stripped in place, and
 * refused splits leave their texts behind for the error message.
 */
#include "LiteralGrammar.h"

#include "runtime/Exception.h"
#include "runtime/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace expr_parser::testing {

namespace {

// Compares counts, not order, so ")X(" passes. A split inside a bracket, as at the plus of
// "(A+B)", leaves "(A" and is refused.
bool balanced(const std::string& s) {
    int opens = 0, closes = 0;
    for (char c : s) {
        opens += c == '(';
        closes += c == ')';
    }
    return opens == closes;
}

bool digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool LiteralGrammar::isVariable(const std::string& s) const {
    return tables_.variables.find(s) != nullptr;
}

bool LiteralGrammar::isNumber(const std::string& s, double* value) const {
    double v = 0;
    if (s == "PI" || s == "-PI") {
        v = s[0] == '-' ? -3.141592653589793 : 3.141592653589793;
    } else if (!tables_.dotNumbers) {
        try {
            v = runtime::StrToFloat(s);
        } catch (const runtime::ConversionError&) {
            return false;
        }
    } else {
        std::size_t i = 0;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (i == s.size()) return false;
        int digits = 0;
        while (i < s.size() && digit(s[i]))
            ++i, ++digits;
        if (i < s.size() && s[i] == '.') {
            ++i;
            while (i < s.size() && digit(s[i]))
                ++i, ++digits;
        }
        if (i < s.size() && s[i] == 'E') {
            ++i;
            if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
            std::size_t j = i;
            while (j < s.size() && digit(s[j]))
                ++j;
            // An exponent letter needs digits: "2E" is no number, and "E" alone stays free to be a
            // variable.
            if (j == i) return false;
            i = j;
        }
        if (i != s.size()) return false;
        if (digits > 0) {
            v = std::strtod(s.c_str(), nullptr);
            if (std::isinf(v)) return false;
        }
    }
    if (value) *value = v;
    return true;
}

// On success s loses its brackets, nested ones too: for "((X))" T first strips the inner "(X)", so
// s ends as "X". On failure s is unchanged.
bool LiteralGrammar::bracket(std::string& s) {
    if (s.size() < 2 || s.front() != '(' || s.back() != ')') return false;
    std::string inner = s.substr(1, s.size() - 2);
    if (!T(inner)) return false;
    s = inner;
    return true;
}

bool LiteralGrammar::T(std::string& s) {
    std::string a = " ", b = " ";
    if (isNumber(s, nullptr) || isVariable(s) || negation(s, a)) return true;
    for (Form f : {SUM, DIF, PRD, DIVF, MODF, QUO, POW})
        if (binary(f, s, a, b)) return true;
    return call2(s, a, b) || call1(s, a) || bracket(s);
}

bool LiteralGrammar::is(Form form, std::string& text) {
    std::string a = " ", b = " ";
    switch (form) {
    case V:
        return isVariable(text);
    case N:
        return isNumber(text, nullptr);
    case B:
        return bracket(text);
    case NEG:
        return negation(text, a);
    case F1:
        return call1(text, a);
    case F2:
        return call2(text, a, b);
    default:
        return binary(form, text, a, b);
    }
}

bool LiteralGrammar::anyOf(std::initializer_list<Form> forms, std::string& text) {
    for (Form f : forms)
        if (is(f, text)) return true;
    return false;
}

bool LiteralGrammar::negation(const std::string& s, std::string& a) {
    if (s.empty() || s[0] != '-') return false;
    a = s.substr(1);
    // Products are left out: "-X^2" negates the power, while "-X*Y" is refused here and read as a
    // product whose left side is "-X".
    return anyOf({B, V, POW, F1, F2}, a);
}

bool LiteralGrammar::binary(Form form, const std::string& s, std::string& a, std::string& b) {
    // Indexed by Form from V to POW, so the order must follow the enum; the first four entries are
    // never looked up.
    const char* words[] = {"", "", "", "", "+", "-", "*", "DIV", "MOD", "/", "^"};
    const std::string op = words[form];
    const bool single = op.size() == 1;
    // "1E+5+X" shows why later occurrences are tried: the first plus leaves "1E", which is
    // refused, the second leaves "1E+5" and "X".
    for (std::size_t p = s.find(op); p != std::string::npos; p = s.find(op, p + 1)) {
        // A one-character operator at either end stops the search, so "-X-1" is no difference even
        // though a second minus follows.
        if (single && (p == 0 || p == s.size() - 1)) return false;
        if (p == 0) continue;
        a = s.substr(0, p);
        b = s.substr(p + op.size());
        if (!balanced(a) || !balanced(b)) continue;
        bool left = false, right = false;
        // The lists set how chains group. A sum may stand right of a plus but no difference right
        // of a minus, so A-B-C splits at its second minus into A-B and C. A power admits no bare
        // power on either side, so A^B^C fails.
        switch (form) {
        case SUM:
            left = anyOf({V, N, B, NEG, DIF, PRD, DIVF, MODF, QUO, POW, F1, F2}, a);
            right = left && anyOf({V, N, B, SUM, DIF, PRD, DIVF, MODF, QUO, POW, F1, F2}, b);
            break;
        case DIF:
            left = anyOf({V, N, B, NEG, DIF, PRD, DIVF, MODF, QUO, POW, F1, F2}, a);
            right = left && anyOf({V, N, B, PRD, DIVF, MODF, QUO, POW, F1, F2}, b);
            break;
        case PRD:
            left = anyOf({V, N, B, NEG, DIVF, MODF, QUO, POW, F1, F2}, a);
            right = left && anyOf({V, N, B, PRD, DIVF, MODF, QUO, POW, F1, F2}, b);
            break;
        case POW:
            left = anyOf({V, N, B, F1, F2}, a);
            right = left && anyOf({N, V, B, F1, F2}, b);
            break;
        default:
            left = anyOf({V, N, B, NEG, DIVF, MODF, QUO, POW, F1, F2}, a);
            right = left && anyOf({V, N, B, POW, F1, F2}, b);
            break;
        }
        if (right) return true;
    }
    return false;
}

bool LiteralGrammar::call1(const std::string& s, std::string& a) {
    const std::size_t f = s.find('(');
    if (f == std::string::npos || f < 1 || !tables_.functionsOne.find(s.substr(0, f))) return false;
    a = s.substr(f);
    return bracket(a);
}

bool LiteralGrammar::call2(const std::string& s, std::string& a, std::string& b) {
    const std::size_t f = s.find('(');
    if (f == std::string::npos || f < 1 || s.back() != ')' ||
        !tables_.functionsTwo.find(s.substr(0, f)))
        return false;
    const std::string inner = s.substr(f + 1, s.size() - f - 2);
    // With comma decimals "MAX(1,5,2)" splits into 1 and 5,2 at the first comma. In
    // "MAX(MIN(X,1),0)" the inner comma fails the balance test and the outer one is taken.
    for (std::size_t p = inner.find(','); p != std::string::npos; p = inner.find(',', p + 1)) {
        if (p == 0 || p == inner.size() - 1) return false;
        a = inner.substr(0, p);
        const std::string rest = inner.substr(p + 1);
        if (!balanced(a) || !balanced(rest) || !T(a)) continue;
        b = rest;
        if (T(b)) return true;
    }
    return false;
}

// A term wholly in brackets has no kind here, so "(X)" is refused although T accepts it.
LiteralReading LiteralGrammar::classify(const std::string& term) {
    LiteralReading r;
    r.accepted = true;
    if (isVariable(term)) return r.kind = 0, r;
    if (isNumber(term, nullptr)) return r.kind = 1, r;
    if (negation(term, r.first)) return r.kind = 2, r;
    const std::pair<Form, std::uint8_t> binaries[] = {{SUM, 3},  {DIF, 4}, {PRD, 5}, {DIVF, 8},
                                                      {MODF, 7}, {QUO, 6}, {POW, 10}};
    for (const auto& [form, kind] : binaries) {
        if (!binary(form, term, r.first, r.second)) continue;
        r.kind = kind;
        double n = 0;
        if (form == POW && isNumber(r.second, &n)) {
            // Only whole exponents within the 32-bit integer range get a kind other than 10; 0.5
            // cannot equal an n outside it. Brackets are already stripped, so X^(2) gives 11, X^-1
            // gives 9 and X^2.5 gives 10.
            const bool fits = n >= -2147483648.0 && n <= 2147483647.0;
            const double k = fits ? std::trunc(n) : 0.5;
            r.kind = k != n ? 10 : k == 2 ? 11 : k == 3 ? 12 : k == 4 ? 13 : 9;
        }
        return r;
    }
    if (call1(term, r.first)) return r.kind = 14, r;
    if (call2(term, r.first, r.second)) return r.kind = 15, r;
    r.accepted = false;
    r.message = "Error parsing expression:\r";
    // Both operands still blank means no recogniser got as far as an operand, so the whole term is
    // shown; "-X-1" leaves "X-1" and a blank.
    if (r.first != " " || r.second != " ")
        r.message += r.first + "\r" + r.second;
    else
        r.message += term;
    return r;
}

} // namespace expr_parser::testing
