#include "expr_parser/ParserRecognisers.h"

#include <algorithm>
#include <cmath>

namespace expr_parser {

namespace {

constexpr int kMaxDepth = 400; // verdicts nested deeper are evaluated from the top instead
// Work limits, far above what any formula that can compile needs (such a formula has at
// most 1000 operations); a 100,000-character chain takes about a fifth of them.
constexpr std::uint64_t kCheckBudget = 24'000'000;
constexpr std::size_t kRememberedBudget = 4'000'000;

constexpr std::uint32_t bit(int form) {
    return 1u << form;
}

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
    static const FormSet validTerm{13,
                                   {F::kN, F::kV, F::kB, F::kF1, F::kF2, F::kPow, F::kNeg,
                                    F::kDivOp, F::kModOp, F::kQuo, F::kPrd, F::kDif, F::kSum}};
    static const FormSet sumLeft{12,
                                 {F::kV, F::kN, F::kB, F::kF1, F::kF2, F::kPow, F::kNeg, F::kDivOp,
                                  F::kModOp, F::kQuo, F::kPrd, F::kDif}};
    static const FormSet sumRight{12,
                                  {F::kV, F::kN, F::kB, F::kF1, F::kF2, F::kPow, F::kDivOp,
                                   F::kModOp, F::kQuo, F::kPrd, F::kDif, F::kSum}};
    static const FormSet productRight{
        10, {F::kV, F::kN, F::kB, F::kF1, F::kF2, F::kPow, F::kDivOp, F::kModOp, F::kQuo, F::kPrd}};
    static const FormSet productLeft{
        10, {F::kV, F::kN, F::kB, F::kF1, F::kF2, F::kPow, F::kNeg, F::kDivOp, F::kModOp, F::kQuo}};
    static const FormSet quotientRight{6, {F::kV, F::kN, F::kB, F::kF1, F::kF2, F::kPow}};
    static const FormSet atom{5, {F::kV, F::kN, F::kB, F::kF1, F::kF2}};
    static const FormSet negRest{5, {F::kB, F::kV, F::kPow, F::kF1, F::kF2}};
    static const FormSet productTail{
        9, {F::kV, F::kN, F::kB, F::kF1, F::kF2, F::kPow, F::kDivOp, F::kModOp, F::kQuo}};
    switch (set) {
    case F::kValidTerm:
        return validTerm;
    case F::kSumLeft:
        return sumLeft;
    case F::kSumRight:
        return sumRight;
    case F::kProductRight:
        return productRight;
    case F::kProductLeft:
        return productLeft;
    case F::kQuotientRight:
        return quotientRight;
    case F::kAtom:
        return atom;
    case F::kProductTail:
        return productTail;
    default:
        return negRest;
    }
}

} // namespace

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
        if (memoUsed_ >= kRememberedBudget) throw EExpressionTooComplex();
        std::vector<MemoEntry> old(memo_.size() * 2, MemoEntry{~0ull, 0, 0});
        old.swap(memo_);
        memoUsed_ = 0;
        for (const MemoEntry& entry : old)
            if (entry.key != ~0ull) {
                const std::size_t mask = memo_.size() - 1;
                std::size_t i = slotOf(entry.key, mask);
                while (memo_[i].key != ~0ull)
                    i = (i + 1) & mask;
                memo_[i] = entry;
                ++memoUsed_;
            }
    }
    const std::size_t mask = memo_.size() - 1;
    std::size_t i = slotOf(key, mask);
    while (memo_[i].key != ~0ull)
        i = (i + 1) & mask;
    memo_[i] = MemoEntry{key, bit(form), value ? bit(form) : 0u};
    ++memoUsed_;
}

// The verdict of a form on [b, e), remembered. A check nested too deeply is deferred:
// every check then answers at once without being remembered, and matches() evaluates
// the deferred check first and then retries.
bool TermRecognisers::verdict(Form form, int b, int e) {
    // Texts far beyond any formula that can compile may need more checks than a compile
    // should take; they are refused as too complex.
    if (++checks_ > kCheckBudget) throw EExpressionTooComplex();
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
    case kQuotientRight:
        sign = kOpSureSign;
        break;
    case kDif:
    case kSumLeft:
        sign = kOpSurePlus;
        break;
    default:
        return true;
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
        if (deferred_)
            pending.push_back(deferredCheck_);
        else
            pending.pop_back();
    }
    deferred_ = false;
    return value;
}

bool TermRecognisers::compute(Form form, int b, int e) {
    const char first = text_[static_cast<std::size_t>(b)];
    const char last = text_[static_cast<std::size_t>(e - 1)];
    switch (form) {
    case kV:
        return isVariable(b, e, nullptr);
    case kN:
        return isNumber(b, e, nullptr);
    case kB:
        return first == '(' && match_[static_cast<std::size_t>(b)] == e - 1 &&
               verdict(kValidTerm, b + 1, e - 1);
    case kNeg:
        return first == '-' && verdict(kNegRest, b + 1, e);
    case kF1: {
        const int f = firstOpen(b, e);
        return f > b && last == ')' && match_[static_cast<std::size_t>(f)] == e - 1 &&
               functionName(tables_.functionsOne, b, f) && verdict(kValidTerm, f + 1, e - 1);
    }
    case kF2:
        return splitF2(b, e) != kNone;
    case kSum:
    case kDif:
    case kPrd:
    case kDivOp:
    case kModOp:
    case kQuo:
    case kPow:
        return splitAt(form, b, e) != kNone;
    default: {
        const FormSet& set = membersOf(form);
        for (int i = 0; i < set.count && !deferred_; ++i)
            if (verdict(set.forms[i], b, e)) return true;
        return false;
    }
    }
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
        // The left operand holds no "*" of its level, so only the first "*" can split, and
        // the right operand is a product only when every factor between the "*" of the
        // level is a left operand of a product and the last factor a product's tail.
        if (first == '*') return kNone;
        const int p = nextAt(kOpStar, b);
        const int q = prevAt(kOpStar, e);
        if (p == kNone || p >= e - 1 || q >= e - 1 || !verdict(kProductLeft, b, p)) return kNone;
        if (q > p) {
            const int bad = firstBadFactor(p);
            if (deferred_ || (bad != kNone && bad < q)) return kNone;
        }
        return verdict(kProductTail, q + 1, e) ? p : kNone;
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
        for (int p = after(kOpPlus); p != kNone && p <= last && !deferred_;
             p = nextAt(kOpPlus, p + 1))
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
        // Nor a factor before its last "*" that is no left operand of a product.
        const int lastStar = prevAt(kOpStar, e);
        if (lastStar != kNone && lastStar > from) {
            const int bad = lastBadFactor(lastStar);
            if (deferred_) return kNone;
            if (bad != kNone && bad >= from) from = bad + 1;
        }
        int p = nextAt(kOpMinus, from);
        if (p == b) p = nextAt(kOpMinus, b + 1);
        for (; p != kNone && p <= last && !deferred_; p = nextAt(kOpMinus, p + 1))
            if (verdict(kSumLeft, b, p) && verdict(kProductRight, p + 1, e)) return p;
        return kNone;
    }
    default:
        return kNone;
    }
}

// The first "*" of the level, from the one at star on, whose following factor (up to the
// next "*") is no left operand of a product; kNone when every following factor is one.
// Remembered per "*", found by walking the level's "*" without recursion.
int TermRecognisers::firstBadFactor(int star) {
    int answer = kNone, at = star;
    while (true) {
        const int known = badFactor_[static_cast<std::size_t>(at)];
        if (known != kUnknownFactor) {
            answer = known;
            break;
        }
        const int next = nextAt(kOpStar, at + 1);
        if (next == kNone) break;
        const bool fits = verdict(kProductLeft, at + 1, next);
        if (deferred_) return kNone;
        if (!fits) {
            answer = at;
            break;
        }
        at = next;
    }
    for (int s = star; s != kNone; s = nextAt(kOpStar, s + 1)) {
        int& known = badFactor_[static_cast<std::size_t>(s)];
        if (known != kUnknownFactor) break;
        known = answer;
        if (s == answer) break;
    }
    return answer;
}

// The last "*" of the level before the one at star that is followed by a factor (up to
// the next "*") that is no left operand of a product; kNone when there is none.
// Remembered per "*", found by walking back along the level's "*".
int TermRecognisers::lastBadFactor(int star) {
    int answer = kNone, at = star;
    while (true) {
        const int known = badBefore_[static_cast<std::size_t>(at)];
        if (known != kUnknownFactor) {
            answer = known;
            break;
        }
        const int before = prevAt(kOpStar, at);
        if (before == kNone) break;
        const bool fits = verdict(kProductLeft, before + 1, at);
        if (deferred_) return kNone;
        if (!fits) {
            answer = before;
            break;
        }
        at = before;
    }
    for (int s = star; s != kNone && s != answer; s = prevAt(kOpStar, s)) {
        int& known = badBefore_[static_cast<std::size_t>(s)];
        if (known != kUnknownFactor) break;
        known = answer;
    }
    return answer;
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

bool TermRecognisers::isBracketTerm(TextRange r) {
    return matches(kB, r);
}

TextRange TermRecognisers::stripBrackets(TextRange r) {
    while (isBracketTerm(r))
        r = TextRange{r.begin + 1, r.end - 1};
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
            if (k != n)
                form.kind = kRealPower;
            else if (k == 2)
                form.kind = kSquare;
            else if (k == 3)
                form.kind = kCube;
            else if (k == 4)
                form.kind = kFourthPower;
            else
                form.kind = kIntegerPower;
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

} // namespace expr_parser
