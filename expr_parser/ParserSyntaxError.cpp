#include "expr_parser/ParserRecognisers.h"

#include <optional>
#include <string>

namespace expr_parser {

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
    static const Binary binaries[] = {
        {"+", kSumLeft},       {"-", kSumLeft},     {"*", kProductLeft}, {"DIV", kProductLeft},
        {"MOD", kProductLeft}, {"/", kProductLeft}, {"^", kAtom}};
    const std::string_view term = view(r);
    for (const Binary& binary : binaries) {
        const std::string_view word(binary.word);
        const bool single = word.size() == 1;
        for (std::size_t p = term.find(word); p != std::string_view::npos;
             p = term.find(word, p + 1)) {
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
    if (first || second)
        message += shown(first) + "\r" + shown(second);
    else
        message += std::string(term);
    throw ESyntaxError(message);
}

} // namespace expr_parser
