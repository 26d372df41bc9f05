#pragma once
// The grammar read word for word: every recogniser splits at every occurrence and checks
// its operands recursively. Exponential on some texts, so only for short ones; the tests
// compare the parser's fast recognisers with it.
#include "expr_parser/ParserBuild.h"

#include <cstdint>
#include <string>

namespace expr_parser::testing {

struct LiteralReading {
    bool accepted = false;
    std::uint8_t kind = 0;   // as the parser's kinds; powers give 9 to 13
    std::string first = " "; // operand texts as the recognisers left them
    std::string second = " ";
    std::string message; // the syntax error's message when not accepted
};

class LiteralGrammar {
public:
    explicit LiteralGrammar(const BuildTables& tables) : tables_(tables) {}
    // Classifies a term as the tree builder does.
    LiteralReading classify(const std::string& term);
    // Recogniser T.
    bool validTerm(std::string term) { return T(term); }

private:
    enum Form { V, N, B, NEG, SUM, DIF, PRD, DIVF, MODF, QUO, POW, F1, F2 };
    bool anyOf(std::initializer_list<Form> forms, std::string& text);
    bool is(Form form, std::string& text);
    bool isVariable(const std::string& s) const;
    bool isNumber(const std::string& s, double* value) const;
    bool bracket(std::string& s);
    bool T(std::string& s);
    bool negation(const std::string& s, std::string& a);
    bool binary(Form form, const std::string& s, std::string& a, std::string& b);
    bool call1(const std::string& s, std::string& a);
    bool call2(const std::string& s, std::string& a, std::string& b);

    const BuildTables& tables_;
};

} // namespace expr_parser::testing
