// Fuzz target: compiles arbitrary text and evaluates it at a few arguments. Short texts
// are also read by the word-for-word grammar, and both readings must agree.
#include "LiteralGrammar.h"
#include "expr_parser/ParserCore.h"
#include "expr_parser/ParserRecognisers.h"
#include "runtime/Random.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace expr_parser;

namespace {

constexpr std::size_t kLiteralLimit = 12; // the word-for-word grammar is exponential

std::string fastReading(const std::string& text, const BuildTables& tables) {
    TermRecognisers terms(text, tables);
    try {
        const TermForm form = terms.classify(TextRange{0, static_cast<int>(text.size())});
        std::string r = "kind " + std::to_string(form.kind);
        if (form.kind >= kNegation) r += " [" + std::string(terms.view(form.first)) + "]";
        if (form.kind >= kNegation && !isOneOperandKind(form.kind))
            r += " [" + std::string(terms.view(form.second)) + "]";
        return r;
    } catch (const ESyntaxError& error) {
        return error.message();
    }
}

std::string literalReading(const std::string& text, const BuildTables& tables) {
    testing::LiteralGrammar grammar(tables);
    const testing::LiteralReading r = grammar.classify(text);
    if (!r.accepted) return r.message;
    std::string s = "kind " + std::to_string(r.kind);
    if (r.kind >= kNegation) s += " [" + r.first + "]";
    if (r.kind >= kNegation && !isOneOperandKind(r.kind)) s += " [" + r.second + "]";
    return s;
}

struct Tables {
    double cell = 0;
    TCustomParser::VariableTable variables;
    TCustomParser::FunctionTable one, two;
    Tables() {
        for (const char* name : {"A", "B", "C", "D", "E", "X", "Y", "T", "XDIVY"})
            variables.insert(name, &cell);
        for (const char* name : {"SIN", "COS", "LN", "SQRT", "ABS", "PH"})
            one.insert(name, nullptr);
        two.insert("MAX", nullptr);
        two.insert("MIN", nullptr);
    }
};

void compareReadings(const std::string& text, bool dot) {
    if (text.size() > kLiteralLimit || text.find(' ') != std::string::npos) return;
    static Tables t;
    const BuildTables tables{t.variables, t.one, t.two, dot};
    const std::string fast = fastReading(text, tables), literal = literalReading(text, tables);
    if (fast != literal) {
        std::fprintf(stderr, "readings differ for \"%s\": \"%s\" and \"%s\"\n", text.c_str(),
                     fast.c_str(), literal.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The formulas' random numbers start afresh for every input: an input takes the same path
    // whenever it runs, so a run repeats and a kept input shows its fault again.
    runtime::Random::fixSeed(1);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool dot = size % 2 == 0; // both number syntaxes
    compareReadings(upperCase(text), dot);
    TParser parser;
    parser.DotNumberformat = dot;
    try {
        parser.SetExpression(text);
    } catch (const EMathParserError&) {
        if (parser.Value() != 0) std::abort(); // a failed compile leaves no program
        return 0;
    }
    for (double x : {-2.5, 0.0, 1.0, 4e-15, 1e300}) {
        parser.SetX(x);
        try {
            parser.Value();
        } catch (const runtime::Exception&) {
        }
    }
    return 0;
}
