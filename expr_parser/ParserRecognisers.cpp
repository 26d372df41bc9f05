#include "expr_parser/ParserRecognisers.h"

#include "runtime/Exception.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>

namespace expr_parser {

namespace {

constexpr int kNone = -1;
constexpr int kMaxDepth = 400; // verdicts nested deeper are evaluated from the top instead

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || c == '_'; }
bool isNameChar(char c) { return isLetter(c) || isDigit(c); }

// Every form starts with one of these and ends with one of the second set; tabs and
// commas only where the comma number syntax allows them in a number.
bool canStart(char c, bool dot) {
    return isNameChar(c) || c == '.' || c == '(' || c == '+' || c == '-' ||
           (!dot && (c == '\t' || c == ','));
}
bool canEnd(char c, bool dot) {
    return isNameChar(c) || c == '.' || c == ')' || (!dot && (c == '\t' || c == ','));
}

constexpr std::uint32_t bit(int form) { return 1u << form; }

// Forms whose check takes a few steps besides remembered verdicts of other forms.
constexpr std::uint32_t kCheapForms = bit(TermRecognisers::kV) | bit(TermRecognisers::kN) |
                                      bit(TermRecognisers::kB) | bit(TermRecognisers::kNeg) |
                                      bit(TermRecognisers::kF1) | bit(TermRecognisers::kPow) |
                                      bit(TermRecognisers::kAtom) | bit(TermRecognisers::kNegRest);

// Spreads every bit of a (begin, end) key over the table's index bits.
std::size_t slotOf(std::uint64_t key, std::size_t mask) {
    key ^= key >> 31;
    key *= 0x9E3779B97F4A7C15ull;
    key ^= key >> 29;
    return static_cast<std::size_t>(key) & mask;
}

struct FormSet {
    int count;
    TermRecognisers::Form forms[13];
};

using F = TermRecognisers;

// Members of each set of forms, cheapest first (only the verdict is asked of a set).
const FormSet& membersOf(TermRecognisers::Form set) {
    static const FormSet validTerm{13, {F::kN, F::kV, F::kB, F::kF1, F::kF2, F::kPow, F::kNeg,
                                        F::kDivOp, F::kModOp, F::kQuo, F::kPrd, F::kDif, F::kSum}};
    static const FormSet sumLeft{12, {F::kV, F::kN, F::kB, F::kF1, F::kF2, F::kPow, F::kNeg,
                                      F::kDivOp, F::kModOp, F::kQuo, F::kPrd, F::kDif}};
    static const FormSet sumRight{12, {F::kV, F::kN, F::kB, F::kF1, F::kF2, F::kPow, F::kDivOp,
                                       F::kModOp, F::kQuo, F::kPrd, F::kDif, F::kSum}};
    static const FormSet productRight{10, {F::kV, F::kN, F::kB, F::kF1, F::kF2, F::kPow,
                                           F::kDivOp, F::kModOp, F::kQuo, F::kPrd}};
    static const FormSet productLeft{10, {F::kV, F::kN, F::kB, F::kF1, F::kF2, F::kPow, F::kNeg,
                                          F::kDivOp, F::kModOp, F::kQuo}};
    static const FormSet quotientRight{6, {F::kV, F::kN, F::kB, F::kF1, F::kF2, F::kPow}};
    static const FormSet atom{5, {F::kV, F::kN, F::kB, F::kF1, F::kF2}};
    static const FormSet negRest{5, {F::kB, F::kV, F::kPow, F::kF1, F::kF2}};
    switch (set) {
    case F::kValidTerm: return validTerm;
    case F::kSumLeft: return sumLeft;
    case F::kSumRight: return sumRight;
    case F::kProductRight: return productRight;
    case F::kProductLeft: return productLeft;
    case F::kQuotientRight: return quotientRight;
    case F::kAtom: return atom;
    default: return negRest;
    }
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
}

// Pairs the brackets with a stack (no recursion), and records for every boundary the
// innermost pair around it.
void TermRecognisers::scanBrackets() {
    const auto size = static_cast<std::size_t>(n_);
    match_.assign(size, kNone);
    std::vector<int> stack;
    for (int i = 0; i < n_; ++i) {
        if (text_[i] == '(') stack.push_back(i);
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
        if (c == '(' && paired) stack.push_back(i);
        else if (c == ')' && paired) stack.pop_back();
        enclosure_[at + 1] = stack.empty() ? kNone : stack.back();
        unmatched_[at + 1] = unmatched_[at] + ((c == '(' || c == ')') && !paired ? 1 : 0);
        opens_[at + 1] = opens_[at] + (c == '(' ? 1 : 0);
        closes_[at + 1] = closes_[at] + (c == ')' ? 1 : 0);
        nonName_[at + 1] = nonName_[at] + (isNameChar(c) ? 0 : 1);
    }
    digitsEnd_.assign(size + 1, n_);
    for (int i = n_ - 1; i >= 0; --i)
        digitsEnd_[static_cast<std::size_t>(i)] =
            isDigit(text_[static_cast<std::size_t>(i)]) ? digitsEnd_[static_cast<std::size_t>(i) + 1] : i;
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
            if (p == 'E' && i + 1 < n_ && isDigit(at(i + 1))) sure = false;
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
        for (int op = 0; op < kOpCount; ++op) prev_[op][u + 1] = current[static_cast<std::size_t>(op)];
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

TermRecognisers::MemoEntry* TermRecognisers::lookup(std::uint64_t key) {
    const std::size_t mask = memo_.size() - 1;
    std::size_t i = slotOf(key, mask);
    while (true) {
        MemoEntry& entry = memo_[i];
        if (entry.key == key) return &entry;
        if (entry.key == ~0ull) return nullptr;
        i = (i + 1) & mask;
    }
}

void TermRecognisers::remember(std::uint64_t key, Form form, bool value) {
    if (MemoEntry* entry = lookup(key)) {
        entry->known |= bit(form);
        if (value) entry->value |= bit(form);
        return;
    }
    if ((memoUsed_ + 1) * 2 > memo_.size()) {
        std::vector<MemoEntry> old(memo_.size() * 2, MemoEntry{~0ull, 0, 0});
        old.swap(memo_);
        memoUsed_ = 0;
        for (const MemoEntry& entry : old)
            if (entry.key != ~0ull) {
                const std::size_t mask = memo_.size() - 1;
                std::size_t i = slotOf(entry.key, mask);
                while (memo_[i].key != ~0ull) i = (i + 1) & mask;
                memo_[i] = entry;
                ++memoUsed_;
            }
    }
    const std::size_t mask = memo_.size() - 1;
    std::size_t i = slotOf(key, mask);
    while (memo_[i].key != ~0ull) i = (i + 1) & mask;
    memo_[i] = MemoEntry{key, bit(form), value ? bit(form) : 0u};
    ++memoUsed_;
}

// The verdict of a form on [b, e), remembered. A check nested too deeply is deferred:
// every check then answers at once without being remembered, and matches() evaluates
// the deferred check first and then retries.
bool TermRecognisers::verdict(Form form, int b, int e) {
    if (deferred_ || !plausible(b, e)) return false;
    if (kCheapForms & bit(form)) {
        // Settled in a few steps from remembered verdicts: not worth remembering, and
        // never deferred (the remembered forms it asks for are).
        ++depth_;
        const bool value = compute(form, b, e);
        --depth_;
        return value && !deferred_;
    }
    const std::uint64_t key = (static_cast<std::uint64_t>(b) << 32) | static_cast<std::uint32_t>(e);
    if (const MemoEntry* entry = lookup(key); entry && (entry->known & bit(form)))
        return (entry->value & bit(form)) != 0;
    // A set of forms is deferred a little early, as a whole, rather than member by member.
    if (depth_ >= kMaxDepth || (form >= kValidTerm && depth_ >= kMaxDepth - 2)) {
        deferred_ = true;
        deferredCheck_ = DeepCheck{form, b, e};
        return false;
    }
    ++depth_;
    const bool value = signsFit(form, b, e) && tailFits(b, e) && compute(form, b, e);
    --depth_;
    if (deferred_) return false;
    remember(key, form, value);
    return value;
}

// Every form ends with an operand (a name, a number, a bracket or a call) that stands at
// its start or right after an operator; after the last operator of the level that
// operand is all that is left. So [b, e) has no form when that rest is no operand.
// The answer depends on e alone and is remembered per e.
bool TermRecognisers::tailFits(int b, int e) {
    int rest = kNone;
    for (Op op : {kOpPlus, kOpMinus, kOpStar, kOpSlash, kOpCaret})
        rest = std::max(rest, prevAt(op, e) + 1);
    for (Op op : {kOpDiv, kOpMod}) {
        if (op == kOpDiv ? namesHoldDiv_ : namesHoldMod_) continue; // names may hold the word
        int p = prevAt(op, e);
        if (p != kNone && p + 3 > e) p = prevAt(op, p);
        if (p != kNone) rest = std::max(rest, p + 3);
    }
    if (rest <= b) return true;
    signed char& known = tails_[static_cast<std::size_t>(e)];
    if (known >= 0) return known != 0;
    bool value = verdict(kAtom, rest, e);
    // A word inside a name may be an operator all the same: the rest after it counts too.
    for (Op op : {kOpDiv, kOpMod}) {
        if (!(op == kOpDiv ? namesHoldDiv_ : namesHoldMod_)) continue;
        for (int p = prevAt(op, e); !value && p != kNone && p >= rest; p = prevAt(op, p))
            if (p + 3 < e) value = verdict(kAtom, p + 3, e);
    }
    if (deferred_) return false;
    known = value ? 1 : 0;
    return value;
}

// Products, quotients, powers and negations hold no sure sign of a sum or difference past
// their first character, and the left operands of sums no sure "+".
bool TermRecognisers::signsFit(Form form, int b, int e) const {
    Op sign;
    switch (form) {
    case kPrd:
    case kDivOp:
    case kModOp:
    case kQuo:
    case kProductRight:
    case kProductLeft:
    case kQuotientRight: sign = kOpSureSign; break;
    case kDif:
    case kSumLeft: sign = kOpSurePlus; break;
    default: return true;
    }
    int p = nextAt(sign, b);
    if (p == b) p = nextAt(sign, b + 1);
    return p == kNone || p >= e;
}

bool TermRecognisers::matches(Form form, TextRange r) {
    std::vector<DeepCheck> pending{DeepCheck{form, r.begin, r.end}};
    bool value = false;
    while (!pending.empty()) {
        const DeepCheck check = pending.back();
        depth_ = 0;
        deferred_ = false;
        value = verdict(check.form, check.begin, check.end);
        if (deferred_) pending.push_back(deferredCheck_);
        else pending.pop_back();
    }
    deferred_ = false;
    return value;
}

bool TermRecognisers::compute(Form form, int b, int e) {
    const char first = text_[static_cast<std::size_t>(b)];
    const char last = text_[static_cast<std::size_t>(e - 1)];
    switch (form) {
    case kV: return isVariable(b, e, nullptr);
    case kN: return isNumber(b, e, nullptr);
    case kB:
        return first == '(' && match_[static_cast<std::size_t>(b)] == e - 1 &&
               verdict(kValidTerm, b + 1, e - 1);
    case kNeg: return first == '-' && verdict(kNegRest, b + 1, e);
    case kF1: {
        const int f = firstOpen(b, e);
        return f > b && last == ')' && match_[static_cast<std::size_t>(f)] == e - 1 &&
               functionName(tables_.functionsOne, b, f) && verdict(kValidTerm, f + 1, e - 1);
    }
    case kF2: return splitF2(b, e) != kNone;
    case kSum:
    case kDif:
    case kPrd:
    case kDivOp:
    case kModOp:
    case kQuo:
    case kPow: return splitAt(form, b, e) != kNone;
    default: {
        const FormSet& set = membersOf(form);
        for (int i = 0; i < set.count && !deferred_; ++i)
            if (verdict(set.forms[i], b, e)) return true;
        return false;
    }
    }
}

bool TermRecognisers::isVariable(int b, int e, double** cell) const {
    if (static_cast<std::size_t>(e - b) > tables_.variables.longestName()) return false;
    if (!isLetter(text_[static_cast<std::size_t>(b)])) return false;
    if (nonName_[static_cast<std::size_t>(e)] != nonName_[static_cast<std::size_t>(b)]) return false;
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
            if (!isDigit(c) && c != ',' && c != '+' && c != '-' && c != 'E' && c != '\t') return false;
        try {
            const double v = runtime::StrToFloat(std::string(term));
            if (value) *value = v;
            return true;
        } catch (const runtime::ConversionError&) {
            return false;
        }
    }
    const auto at = [&](int i) { return text_[static_cast<std::size_t>(i)]; };
    const auto digitsTo = [&](int i) { return std::min(digitsEnd_[static_cast<std::size_t>(i)], e); };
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

// The position of the operator that splits [b, e) by the two-operand recogniser, or
// kNone. Only positions that can pass are tried, in text order, so the first that
// passes is the one the left-to-right search would find.
int TermRecognisers::splitAt(Form form, int b, int e) {
    const char first = text_[static_cast<std::size_t>(b)];
    const auto at = [&](int i) { return text_[static_cast<std::size_t>(i)]; };
    // The next operator of a kind on the level of b, after position b.
    const auto after = [&](Op op) {
        const int p = nextAt(op, b);
        return p == b ? nextAt(op, b + 1) : p;
    };
    switch (form) {
    case kPrd: {
        // The left operand holds no "*" of its level, so only the first "*" can split.
        if (first == '*') return kNone;
        const int p = nextAt(kOpStar, b);
        if (p == kNone || p >= e - 1) return kNone;
        return verdict(kProductLeft, b, p) && verdict(kProductRight, p + 1, e) ? p : kNone;
    }
    case kQuo: {
        // The right operand holds no "/" of its level, so only the last "/" can split.
        if (first == '/') return kNone;
        const int p = prevAt(kOpSlash, e);
        if (p == kNone || p <= b || p >= e - 1) return kNone;
        return verdict(kProductLeft, b, p) && verdict(kQuotientRight, p + 1, e) ? p : kNone;
    }
    case kPow: {
        if (first == '^') return kNone;
        const int p = nextAt(kOpCaret, b);
        if (p == kNone || p >= e - 1) return kNone;
        return verdict(kAtom, b, p) && verdict(kAtom, p + 1, e) ? p : kNone;
    }
    case kDivOp:
    case kModOp: {
        const Op op = form == kDivOp ? kOpDiv : kOpMod;
        const bool inNames = form == kDivOp ? namesHoldDiv_ : namesHoldMod_;
        if (!inNames) {
            // The right operand holds no such word, so only the last one can split.
            const int p = prevAt(op, e);
            if (p == kNone || p <= b || p + 3 >= e) return kNone;
            return verdict(kProductLeft, b, p) && verdict(kQuotientRight, p + 3, e) ? p : kNone;
        }
        for (int p = after(op); p != kNone && p + 3 < e && !deferred_; p = nextAt(op, p + 1))
            if (verdict(kProductLeft, b, p) && verdict(kQuotientRight, p + 3, e)) return p;
        return kNone;
    }
    case kSum: {
        // The left operand holds no sure "+" of its level past its first character.
        if (first == '+') return kNone;
        const int sure = after(kOpSurePlus);
        const int last = sure == kNone || sure >= e ? e - 2 : std::min(sure, e - 2);
        for (int p = after(kOpPlus); p != kNone && p <= last && !deferred_; p = nextAt(kOpPlus, p + 1))
            if (verdict(kSumLeft, b, p) && verdict(kSumRight, p + 1, e)) return p;
        return kNone;
    }
    case kDif: {
        // The right operand holds no sure sign of its level past its first character,
        // the left operand no sure "+".
        if (first == '-') return kNone;
        const int sure = after(kOpSurePlus);
        const int last = sure == kNone || sure >= e ? e - 2 : std::min(sure, e - 2);
        const int lastSign = prevAt(kOpSureSign, e);
        int from = b;
        if (lastSign != kNone && lastSign > b) {
            const int p = lastSign - 1;
            if (p > b && p <= last && at(p) == '-' && verdict(kSumLeft, b, p) &&
                verdict(kProductRight, p + 1, e))
                return p;
            from = lastSign;
        }
        int p = nextAt(kOpMinus, from);
        if (p == b) p = nextAt(kOpMinus, b + 1);
        for (; p != kNone && p <= last && !deferred_; p = nextAt(kOpMinus, p + 1))
            if (verdict(kSumLeft, b, p) && verdict(kProductRight, p + 1, e)) return p;
        return kNone;
    }
    default: return kNone;
    }
}

// F2: a two-argument name, "(", two valid terms split at the first comma that works, ")".
// Returns the comma's position or kNone.
int TermRecognisers::splitF2(int b, int e) {
    const int f = firstOpen(b, e);
    if (f <= b || text_[static_cast<std::size_t>(e - 1)] != ')' ||
        match_[static_cast<std::size_t>(f)] != e - 1 || !functionName(tables_.functionsTwo, b, f))
        return kNone;
    const int inner = f + 1, close = e - 1;
    for (int c = nextAt(kOpComma, inner); c != kNone && c < close && !deferred_;
         c = nextAt(kOpComma, c + 1)) {
        if (c == inner || c == close - 1) return kNone;
        if (verdict(kValidTerm, inner, c) && verdict(kValidTerm, c + 1, close)) return c;
        if (tables_.dotNumbers) return kNone; // a valid term holds no comma of its level
    }
    return kNone;
}

bool TermRecognisers::isBracketTerm(TextRange r) { return matches(kB, r); }

TextRange TermRecognisers::stripBrackets(TextRange r) {
    while (isBracketTerm(r)) r = TextRange{r.begin + 1, r.end - 1};
    return r;
}

TermForm TermRecognisers::classify(TextRange r) {
    TermForm form;
    const int b = r.begin, e = r.end;
    if (!plausible(b, e)) raiseSyntaxError(r);
    if (isVariable(b, e, &form.variable)) {
        form.kind = kVariableLeaf;
        return form;
    }
    if (isNumber(b, e, &form.number)) {
        form.kind = kNumberLeaf;
        return form;
    }
    if (matches(kNeg, r)) {
        form.kind = kNegation;
        form.first = stripBrackets(TextRange{b + 1, e});
        return form;
    }
    static const struct {
        Form form;
        std::uint8_t kind;
        int width;
    } binaries[] = {{kSum, ParserKind::kSum, 1},      {kDif, ParserKind::kDifference, 1},
                    {kPrd, ParserKind::kProduct, 1},  {kDivOp, ParserKind::kDiv, 3},
                    {kModOp, ParserKind::kMod, 3},    {kQuo, ParserKind::kQuotient, 1},
                    {kPow, ParserKind::kRealPower, 1}};
    for (const auto& binary : binaries) {
        if (!matches(binary.form, r)) continue;
        const int p = splitAt(binary.form, b, e); // every check it makes is remembered
        form.kind = binary.kind;
        form.first = stripBrackets(TextRange{b, p});
        form.second = stripBrackets(TextRange{p + binary.width, e});
        double n = 0;
        if (binary.form == kPow && isNumber(form.second.begin, form.second.end, &n)) {
            // The kind of a power with a number exponent.
            const bool fits = n >= -2147483648.0 && n <= 2147483647.0;
            const double k = fits ? std::trunc(n) : 0.5;
            if (k != n) form.kind = kRealPower;
            else if (k == 2) form.kind = kSquare;
            else if (k == 3) form.kind = kCube;
            else if (k == 4) form.kind = kFourthPower;
            else form.kind = kIntegerPower;
        }
        return form;
    }
    if (matches(kF1, r)) {
        const int f = firstOpen(b, e);
        form.kind = kCall1;
        form.routine = functionName(tables_.functionsOne, b, f)->value;
        form.first = stripBrackets(TextRange{f + 1, e - 1});
        return form;
    }
    if (matches(kF2, r)) {
        const int f = firstOpen(b, e);
        const int c = splitF2(b, e);
        form.kind = kCall2;
        form.routine = functionName(tables_.functionsTwo, b, f)->value;
        form.first = stripBrackets(TextRange{f + 1, c});
        form.second = stripBrackets(TextRange{c + 1, e - 1});
        return form;
    }
    raiseSyntaxError(r);
}

// The syntax error of a term no recogniser accepts. Its operand texts are those the
// recognisers, tried in order, wrote last: the search is replayed as it goes, occurrence
// by occurrence, at every bracket level.
void TermRecognisers::raiseSyntaxError(TextRange r) {
    const int b = r.begin, e = r.end;
    const auto at = [&](int i) { return text_[static_cast<std::size_t>(i)]; };
    // The operand texts as ranges; an empty optional is the untouched single blank.
    std::optional<TextRange> first, second;
    if (b < e && at(b) == '-') first = TextRange{b + 1, e};
    struct Binary {
        const char* word;
        Form left;
    };
    static const Binary binaries[] = {{"+", kSumLeft},     {"-", kSumLeft},     {"*", kProductLeft},
                                      {"DIV", kProductLeft}, {"MOD", kProductLeft}, {"/", kProductLeft},
                                      {"^", kAtom}};
    const std::string_view term = view(r);
    for (const Binary& binary : binaries) {
        const std::string_view word(binary.word);
        const bool single = word.size() == 1;
        for (std::size_t p = term.find(word); p != std::string_view::npos; p = term.find(word, p + 1)) {
            if (single && (p == 0 || p == term.size() - 1)) break;
            if (p == 0) continue;
            const int split = b + static_cast<int>(p);
            const TextRange one{b, split}, two{split + static_cast<int>(word.size()), e};
            first = one;
            second = two;
            // An accepted left operand that is a bracket term gives way to its inner
            // text; the right operand fails, or the term would have been accepted.
            if (balanced(one.begin, one.end) && balanced(two.begin, two.end) &&
                matches(binary.left, one) && isBracketTerm(one))
                first = stripBrackets(one);
        }
    }
    // F1 and F2 write only when the name before the first "(" is theirs.
    const std::size_t open = term.find('(');
    if (open != std::string_view::npos && open >= 1) {
        const int f = b + static_cast<int>(open);
        if (functionName(tables_.functionsOne, b, f)) first = TextRange{f, e};
        if (at(e - 1) == ')' && functionName(tables_.functionsTwo, b, f)) {
            const int inner = f + 1, close = e - 1;
            for (int c = inner; c < close; ++c) {
                if (at(c) != ',') continue;
                if (c == inner || c == close - 1) break;
                const TextRange part{inner, c};
                first = part;
                if (balanced(inner, c) && balanced(c + 1, close) && matches(kValidTerm, part)) {
                    first = stripBrackets(part);
                    second = TextRange{c + 1, close};
                }
            }
        }
    }
    const auto shown = [&](const std::optional<TextRange>& t) {
        return t ? std::string(view(*t)) : std::string(" ");
    };
    std::string message = "Error parsing expression:\r";
    if (first || second) message += shown(first) + "\r" + shown(second);
    else message += std::string(term);
    throw ESyntaxError(message);
}

} // namespace expr_parser
