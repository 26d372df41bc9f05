/*
 * Matches a function's text against a fixed table of spellings and collects what the matching rows
 * say. recogniseFamily walks the whole table and lets later rows overwrite earlier texts, while
 * cards add up. The order of the rows is therefore part of the result. isConstantSpelling reads
 * the same table, so the constants are listed in one place.
 */
#include "function_roots/logic/FamilyTable.h"

#include <algorithm>

namespace function_roots {

namespace {

const std::string kPrefix = "Запись функции с коэффициентами:";

struct Row {
    std::vector<std::string> spellings;
    std::string text; // empty: the row leaves the family text as it is
    std::optional<Card> card;
    // The logarithm's row starts at 0.001 instead, because the logarithm has no value at 0 or
    // below.
    double xStart = -4.8;
    bool constantHeading = false; // heading "y=" + text
    bool zeroSearch = false;
};

// Built on the first call and shared afterwards, so the references handed out stay valid.
const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {{"x", "X"}, kPrefix + " ay=bx+c", Card::Linear},
        {{"sin(x)", "Sin(x)", "Sinx", "sinx"}, kPrefix + " y=aSin(x+b)+c", Card::Sine},
        {{"cos(x)", "Cos(x)", "Cosx", "cosx"}, kPrefix + "  y=aCos(x+b)+c", Card::Cosine},
        {{"tg(x)", "Tg(x)", "tan(x)", "Tan(x)"}, kPrefix + " y=aTg(x+b)+c", Card::Tangent},
        {{"ctg(x)", "Ctg(x)", "Ctgx", "ctgx", "1/tan(x)"},
         kPrefix + " y=aCtg(x+b)+c",
         std::nullopt},
        {{"x*x", "X*X", "X^2", "x^2"}, kPrefix + " y=ax^2+bx+c", Card::Quadratic},
        {{"|x|", "|X|", "abs(X)", "abs(x)"}, kPrefix + " y=a|x-b|+c", std::nullopt},
        {{"1/x", "1/X"}, kPrefix + " y=(a/x)+c", Card::Reciprocal},
        {{"2^x", "3^x", "4^x", "5^x", "6^x", "7^x", "8^x", "9 ^x", "10^x"},
         kPrefix + " y=(a^x)+c",
         Card::Exponential},
        {{"x^2", "x^3", "x^4", "x^5", "x^6", "x^7", "x^8", "x^9", "x^10"},
         kPrefix + " y=(a^x)+c",
         Card::Power},
        {{"ln(x)", "Ln(x)"}, kPrefix + " y=aln(x+b)", Card::Logarithm, 0.001},
        {{"1", "2", "3", "4", "-1", "-2", "-3", "-4", "-5", "5"},
         kPrefix + " y=",
         std::nullopt,
         -4.8,
         true},
        {{"0"}, "", Card::Zero, -4.8, true, true},
    };
    return table;
}

bool contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

} // namespace

// These names must match the picture controls; a new card needs its own case, or it falls through
// to the empty string.
std::string cardControl(Card card) {
    switch (card) {
    case Card::Linear:
        return "Image2";
    case Card::Exponential:
        return "Image3";
    case Card::Zero:
        return "Image4";
    case Card::Quadratic:
        return "Image5";
    case Card::Power:
        return "Image6";
    case Card::Sine:
        return "Image7";
    case Card::Cosine:
        return "Image8";
    case Card::Tangent:
        return "Image9";
    case Card::Logarithm:
        return "Image10";
    case Card::Reciprocal:
        return "Image11";
    }
    return {};
}

Recognition recogniseFamily(const std::string& text) {
    Recognition r;
    for (const Row& row : rows()) {
        // The search goes on after a match. For "x^2" the quadratic row adds its card and text,
        // then the power row adds a second card and replaces the text.
        if (!contains(row.spellings, text)) continue;
        // Constants finish the text with the typed number: "-3" ends it in " y=-3". The row of "0"
        // has no text, so familyText stays unset.
        if (!row.text.empty()) r.familyText = row.constantHeading ? row.text + text : row.text;
        if (row.card) r.cards.push_back(*row.card);
        r.xStart = row.xStart;
        if (row.constantHeading) r.rootsHeading = "y=" + text;
        if (row.zeroSearch) r.zeroSearch = true;
    }
    return r;
}

// "0" has a constant heading too, but its zeroSearch flag keeps it out.
bool isConstantSpelling(const std::string& text) {
    return std::any_of(rows().begin(), rows().end(), [&](const Row& row) {
        return row.constantHeading && !row.zeroSearch && contains(row.spellings, text);
    });
}

} // namespace function_roots
