#include "expr_parser/ParserRecognisers.h"

#include "runtime/Exception.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numbers>

// The text's brackets and operator levels, found once per compile, and the recognisers
// of names and numbers.
namespace expr_parser {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || c == '_';
}
bool isNameChar(char c) {
    return isLetter(c) || isDigit(c);
}

// Every form starts with one of these and ends with one of the second set; tabs and
// commas only where the comma number syntax allows them in a number.
bool canStart(char c, bool dot) {
    return isNameChar(c) || c == '.' || c == '(' || c == '+' || c == '-' ||
           (!dot && (c == '\t' || c == ','));
}
bool canEnd(char c, bool dot) {
    return isNameChar(c) || c == '.' || c == ')' || (!dot && (c == '\t' || c == ','));
}

} // namespace

TermRecognisers::TermRecognisers(std::string text, const BuildTables& tables)
    : text_(std::move(text)), tables_(tables), n_(static_cast<int>(text_.size())) {
    const auto holds = [](const auto& table, std::string_view word) {
        for (const auto& entry : table.entries())
            if (entry.name.find(word) != std::string::npos) return true;
        return false;
    };
    namesHoldDiv_ = holds(tables.variables, "DIV") || holds(tables.functionsOne, "DIV") ||
                    holds(tables.functionsTwo, "DIV");
    namesHoldMod_ = holds(tables.variables, "MOD") || holds(tables.functionsOne, "MOD") ||
                    holds(tables.functionsTwo, "MOD");
    scanBrackets();
    scanLevels();
    memo_.assign(1024, MemoEntry{~0ull, 0, 0});
    tails_.assign(static_cast<std::size_t>(n_) + 1, -1);
    badFactor_.assign(static_cast<std::size_t>(n_) + 1, kUnknownFactor);
    badBefore_.assign(static_cast<std::size_t>(n_) + 1, kUnknownFactor);
}

// Pairs the brackets with a stack (no recursion), and records for every boundary the
// innermost pair around it.
void TermRecognisers::scanBrackets() {
    const auto size = static_cast<std::size_t>(n_);
    match_.assign(size, kNone);
    std::vector<int> stack;
    for (int i = 0; i < n_; ++i) {
        if (text_[i] == '(')
            stack.push_back(i);
        else if (text_[i] == ')' && !stack.empty()) {
            match_[static_cast<std::size_t>(i)] = stack.back();
            match_[static_cast<std::size_t>(stack.back())] = i;
            stack.pop_back();
        }
    }
    enclosure_.assign(size + 1, kNone);
    unmatched_.assign(size + 1, 0);
    opens_.assign(size + 1, 0);
    closes_.assign(size + 1, 0);
    nonName_.assign(size + 1, 0);
    stack.clear();
    for (int i = 0; i < n_; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const char c = text_[at];
        const bool paired = match_[at] != kNone;
        if (c == '(' && paired)
            stack.push_back(i);
        else if (c == ')' && paired)
            stack.pop_back();
        enclosure_[at + 1] = stack.empty() ? kNone : stack.back();
        unmatched_[at + 1] = unmatched_[at] + ((c == '(' || c == ')') && !paired ? 1 : 0);
        opens_[at + 1] = opens_[at] + (c == '(' ? 1 : 0);
        closes_[at + 1] = closes_[at] + (c == ')' ? 1 : 0);
        nonName_[at + 1] = nonName_[at] + (isNameChar(c) ? 0 : 1);
    }
    digitsEnd_.assign(size + 1, n_);
    for (int i = n_ - 1; i >= 0; --i)
        digitsEnd_[static_cast<std::size_t>(i)] = isDigit(text_[static_cast<std::size_t>(i)])
                                                      ? digitsEnd_[static_cast<std::size_t>(i) + 1]
                                                      : i;
}

// A sign between "E" and a digit is the sign of an exponent only inside a number that is
// a whole operand: it begins after an operator, a bracket, a comma or the text's start,
// and it ends before one. (With the comma syntax any such sign may be one.)
bool TermRecognisers::mayBeExponentSign(int i) const {
    if (!tables_.dotNumbers) return true;
    const auto at = [&](int k) { return text_[static_cast<std::size_t>(k)]; };
    const auto word = [&](int k, const char* w) {
        return k >= 0 && k + 3 <= n_ && at(k) == w[0] && at(k + 1) == w[1] && at(k + 2) == w[2];
    };
    const int end = digitsEnd_[static_cast<std::size_t>(i) + 1];
    if (end < n_ && (isNameChar(at(end)) || at(end) == '.' || at(end) == '(') &&
        !word(end, "DIV") && !word(end, "MOD"))
        return false;
    int start = i - 1; // the "E"; the mantissa before it: digits, ".", digits
    while (start > 0 && isDigit(at(start - 1)))
        --start;
    if (start > 0 && at(start - 1) == '.') {
        --start;
        while (start > 0 && isDigit(at(start - 1)))
            --start;
    }
    if (start == 0) return true;
    // A sign before the digits is an operator or the number's own: either way the number
    // can begin there.
    const char before = at(start - 1);
    return !(isNameChar(before) || before == '.' || before == ')') || word(start - 3, "DIV") ||
           word(start - 3, "MOD");
}

// For every boundary and operator kind: the next and the previous operator of that kind
// on the same bracket level.
void TermRecognisers::scanLevels() {
    const auto size = static_cast<std::size_t>(n_);
    std::vector<std::uint16_t> kinds(size, 0);
    const auto at = [&](int i) { return text_[static_cast<std::size_t>(i)]; };
    const auto follows = [&](int i, const char* word) {
        return i >= 3 && at(i - 3) == word[0] && at(i - 2) == word[1] && at(i - 1) == word[2];
    };
    for (int i = 0; i < n_; ++i) {
        const char c = at(i);
        std::uint16_t k = 0;
        if (c == '+') k |= 1u << kOpPlus;
        if (c == '-') k |= 1u << kOpMinus;
        if (c == '*') k |= 1u << kOpStar;
        if (c == '/') k |= 1u << kOpSlash;
        if (c == '^') k |= 1u << kOpCaret;
        if (c == ',') k |= 1u << kOpComma;
        if (c == '(') k |= 1u << kOpOpen;
        if (i + 2 < n_ && c == 'D' && at(i + 1) == 'I' && at(i + 2) == 'V') k |= 1u << kOpDiv;
        if (i + 2 < n_ && c == 'M' && at(i + 1) == 'O' && at(i + 2) == 'D') k |= 1u << kOpMod;
        if ((c == '+' || c == '-') && i > 0) {
            // A sign after a name, a number or a closing bracket can only be an operator
            // of a sum or difference: inside a product, a quotient or a power a sign
            // follows an operator, or is the sign of an exponent.
            const char p = at(i - 1);
            bool sure = isNameChar(p) || p == '.' || p == ')';
            if (p == 'E' && i + 1 < n_ && isDigit(at(i + 1)) && mayBeExponentSign(i)) sure = false;
            if (follows(i, "DIV") || follows(i, "MOD")) sure = false;
            if (sure) k |= 1u << kOpSureSign;
            if (sure && c == '+') k |= 1u << kOpSurePlus;
        }
        kinds[static_cast<std::size_t>(i)] = k;
    }
    for (int op = 0; op < kOpCount; ++op) {
        next_[op].assign(size + 1, kNone);
        prev_[op].assign(size + 1, kNone);
    }
    std::vector<std::array<int, kOpCount>> saved;
    std::array<int, kOpCount> current;
    current.fill(kNone);
    for (int i = n_ - 1; i >= 0; --i) {
        const auto u = static_cast<std::size_t>(i);
        const bool paired = match_[u] != kNone;
        if (at(i) == ')' && paired) {
            saved.push_back(current);
            current.fill(kNone);
        } else if (at(i) == '(' && paired) {
            current = saved.back();
            saved.pop_back();
        }
        for (int op = 0; op < kOpCount; ++op) {
            if (kinds[u] & (1u << op)) current[static_cast<std::size_t>(op)] = i;
            next_[op][u] = current[static_cast<std::size_t>(op)];
        }
    }
    saved.clear();
    current.fill(kNone);
    for (int i = 0; i < n_; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const bool paired = match_[u] != kNone;
        if (at(i) == '(' && paired) {
            saved.push_back(current);
            current.fill(kNone);
        } else if (at(i) == ')' && paired) {
            current = saved.back();
            saved.pop_back();
        } else {
            for (int op = 0; op < kOpCount; ++op)
                if (kinds[u] & (1u << op)) current[static_cast<std::size_t>(op)] = i;
        }
        for (int op = 0; op < kOpCount; ++op)
            prev_[op][u + 1] = current[static_cast<std::size_t>(op)];
    }
}

bool TermRecognisers::wellFormed(int b, int e) const {
    const auto ub = static_cast<std::size_t>(b), ue = static_cast<std::size_t>(e);
    return unmatched_[ub] == unmatched_[ue] && enclosure_[ub] == enclosure_[ue];
}

bool TermRecognisers::plausible(int b, int e) const {
    return b < e && canStart(text_[static_cast<std::size_t>(b)], tables_.dotNumbers) &&
           canEnd(text_[static_cast<std::size_t>(e - 1)], tables_.dotNumbers) && wellFormed(b, e);
}

bool TermRecognisers::balanced(int b, int e) const {
    const auto ub = static_cast<std::size_t>(b), ue = static_cast<std::size_t>(e);
    return opens_[ue] - opens_[ub] == closes_[ue] - closes_[ub];
}

bool TermRecognisers::isVariable(int b, int e, double** cell) const {
    if (static_cast<std::size_t>(e - b) > tables_.variables.longestName()) return false;
    if (!isLetter(text_[static_cast<std::size_t>(b)])) return false;
    if (nonName_[static_cast<std::size_t>(e)] != nonName_[static_cast<std::size_t>(b)])
        return false;
    const auto* entry = tables_.variables.find(view({b, e}));
    if (entry && cell) *cell = entry->value;
    return entry != nullptr;
}

// Recogniser N. With the point syntax: an optional sign, digits, optionally "." and
// digits, optionally "E", an optional sign and at least one digit; "PI" and "-PI".
// A number too large for a 64-bit float is not a number.
bool TermRecognisers::isNumber(int b, int e, double* value) const {
    const std::string_view term = view({b, e});
    if (term == "PI" || term == "-PI") {
        if (value) *value = term[0] == '-' ? -std::numbers::pi : std::numbers::pi;
        return true;
    }
    if (!tables_.dotNumbers) {
        for (char c : term)
            if (!isDigit(c) && c != ',' && c != '+' && c != '-' && c != 'E' && c != '\t')
                return false;
        try {
            const double v = runtime::StrToFloat(std::string(term));
            if (value) *value = v;
            return true;
        } catch (const runtime::ConversionError&) {
            return false;
        }
    }
    const auto at = [&](int i) { return text_[static_cast<std::size_t>(i)]; };
    const auto digitsTo = [&](int i) {
        return std::min(digitsEnd_[static_cast<std::size_t>(i)], e);
    };
    int i = b;
    if (at(i) == '+' || at(i) == '-') ++i;
    if (i == e) return false; // a sign alone is no number
    const int mantissa = i;
    i = digitsTo(i);
    int digits = i - mantissa;
    if (i < e && at(i) == '.') {
        const int fraction = i + 1;
        i = fraction < e ? digitsTo(fraction) : e;
        digits += i - fraction;
    }
    if (i < e && at(i) == 'E') {
        ++i;
        if (i < e && (at(i) == '+' || at(i) == '-')) ++i;
        if (i == e) return false;
        const int exponent = digitsTo(i);
        if (exponent == i) return false;
        i = exponent;
    }
    if (i != e) return false;
    if (digits == 0) { // "." and "E5" read as 0
        if (value) *value = 0;
        return true;
    }
    const char* from = text_.data() + b + (at(b) == '+' ? 1 : 0);
    const char* to = text_.data() + e;
    double v = 0;
    const auto read = std::from_chars(from, to, v);
    if (read.ec == std::errc::result_out_of_range) {
        v = std::strtod(std::string(from, to).c_str(), nullptr);
        if (std::isinf(v)) return false;
    } else if (read.ec != std::errc() || read.ptr != to) {
        return false;
    }
    if (value) *value = v;
    return true;
}

int TermRecognisers::firstOpen(int b, int e) const {
    const int f = nextAt(kOpOpen, b);
    return f != kNone && f < e ? f : kNone;
}

const TCustomParser::FunctionTable::Entry*
TermRecognisers::functionName(const TCustomParser::FunctionTable& table, int b, int f) const {
    if (static_cast<std::size_t>(f - b) > table.longestName()) return nullptr;
    return table.find(view({b, f}));
}

} // namespace expr_parser
