#pragma once
// The recognisers of the formula grammar. Each decides whether a stretch of the
// (upper-case, blank-free) formula text has one form and where its operands lie.
//
// A recogniser's verdict depends on the stretch alone, so verdicts are remembered per
// stretch; bracket pairs and the operators of each bracket level are found once, up
// front, so a recogniser looks only at the few operator positions that can split its
// stretch. Deep chains of checks are evaluated from their far end, without deep recursion.
#include "expr_parser/ParserBuild.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace expr_parser {

// A stretch [begin, end) of the formula text.
struct TextRange {
    int begin = 0;
    int end = 0;
    int size() const { return end - begin; }
};

// How a term reads: its kind and operands, as the tree builder needs them.
struct TermForm {
    std::uint8_t kind = kVariableLeaf;
    TextRange first;                 // operand texts, brackets already stripped
    TextRange second;                // two-operand kinds only
    double* variable = nullptr;      // kind 0
    double number = 0;               // kind 1
    ParserRoutine routine = nullptr; // kinds 14 and 15
};

class TermRecognisers {
public:
    TermRecognisers(std::string text, const BuildTables& tables);

    const std::string& text() const { return text_; }
    std::string_view view(TextRange r) const {
        return std::string_view(text_).substr(static_cast<std::size_t>(r.begin),
                                              static_cast<std::size_t>(r.size()));
    }

    // The whole text is a bracket term.
    bool isBracketTerm(TextRange r);
    // The operand of a bracket term: its inner text without further enclosing brackets.
    TextRange stripBrackets(TextRange r);
    // Classifies a term by V, N, NEG, SUM, DIF, PRD, DIV, MOD, QUO, POW, F1, F2 in this
    // order; raises ESyntaxError when none matches.
    TermForm classify(TextRange r);

    // The forms and sets of forms that are checked; public for the tests of the grammar.
    enum Form : int {
        kV,
        kN,
        kB,
        kNeg,
        kSum,
        kDif,
        kPrd,
        kDivOp,
        kModOp,
        kQuo,
        kPow,
        kF1,
        kF2,
        kValidTerm,     // T: N V NEG SUM DIF PRD DIV MOD QUO POW F2 F1 B
        kSumLeft,       // V N B NEG DIF PRD DIV MOD QUO POW F1 F2
        kSumRight,      // V N B SUM DIF PRD DIV MOD QUO POW F1 F2
        kProductRight,  // V N B PRD DIV MOD QUO POW F1 F2 (also the right of DIF)
        kProductLeft,   // V N B NEG DIV MOD QUO POW F1 F2 (also the left of DIV, MOD, QUO)
        kQuotientRight, // V N B POW F1 F2
        kAtom,          // V N B F1 F2 (both sides of POW)
        kNegRest,       // B V POW F1 F2
        kProductTail,   // V N B POW F1 F2 DIV MOD QUO (the last factor of a product)
        kFormCount
    };
    bool matches(Form form, TextRange r);
    // The checks made so far: the work of the recognisers, independent of the machine.
    std::uint64_t checks() const { return checks_; }

private:
    static constexpr int kNone = -1;
    static constexpr int kUnknownFactor = -2;
    enum Op : int {
        kOpPlus,
        kOpMinus,
        kOpStar,
        kOpSlash,
        kOpCaret,
        kOpComma,
        kOpDiv,
        kOpMod,
        kOpOpen,
        kOpSurePlus,
        kOpSureSign,
        kOpCount
    };
    struct MemoEntry {
        std::uint64_t key;
        std::uint32_t known;
        std::uint32_t value;
    };
    struct DeepCheck {
        Form form;
        int begin, end;
    };

    void scanBrackets();
    void scanLevels();
    bool mayBeExponentSign(int i) const;
    bool wellFormed(int b, int e) const;
    bool plausible(int b, int e) const;
    bool verdict(Form form, int b, int e);
    bool tailFits(int b, int e);
    bool signsFit(Form form, int b, int e) const;
    bool compute(Form form, int b, int e);
    bool isVariable(int b, int e, double** cell) const;
    bool isNumber(int b, int e, double* value) const;
    int firstOpen(int b, int e) const;
    const TCustomParser::FunctionTable::Entry*
    functionName(const TCustomParser::FunctionTable& table, int b, int f) const;
    int splitAt(Form form, int b, int e);
    int splitF2(int b, int e);
    int firstBadFactor(int star);
    int lastBadFactor(int star);
    int nextAt(Op op, int from) const { return next_[op][static_cast<std::size_t>(from)]; }
    int prevAt(Op op, int at) const { return prev_[op][static_cast<std::size_t>(at)]; }
    bool balanced(int b, int e) const;
    [[noreturn]] void raiseSyntaxError(TextRange r);

    MemoEntry* lookup(std::uint64_t key);
    void remember(std::uint64_t key, Form form, bool value);

    std::string text_;
    const BuildTables& tables_;
    int n_;
    bool namesHoldDiv_ = false, namesHoldMod_ = false;
    std::vector<int> match_;          // partner of a matched bracket, else -1
    std::vector<int> enclosure_;      // per boundary: innermost matched "(" around it, else -1
    std::vector<int> unmatched_;      // prefix count of unmatched brackets
    std::vector<int> opens_, closes_; // prefix counts of "(" and ")"
    std::vector<int> nonName_;        // prefix count of characters that cannot be in a name
    std::vector<int> digitsEnd_;      // first non-digit at or after each position
    std::vector<int> next_[kOpCount]; // first operator at or after a boundary, same level
    std::vector<int> prev_[kOpCount]; // last operator before a boundary, same level
    std::vector<MemoEntry> memo_;
    std::vector<signed char> tails_; // per end: the operand after the last operator fits
    std::vector<int> badFactor_;     // per "*": the first "*" from it followed by a bad factor
    std::vector<int> badBefore_;     // per "*": the last "*" before it followed by one
    std::size_t memoUsed_ = 0;
    int depth_ = 0;
    std::uint64_t checks_ = 0;
    bool deferred_ = false;
    DeepCheck deferredCheck_{};
};

} // namespace expr_parser
