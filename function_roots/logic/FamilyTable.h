#pragma once
// Recognition of the school function families from the exact spelling of the function text.
#include <optional>
#include <string>
#include <vector>

namespace function_roots {

// The explanatory cards, named after the picture controls that show them.
enum class Card {
    Linear,      // Image2
    Exponential, // Image3
    Zero,        // Image4
    Quadratic,   // Image5
    Power,       // Image6
    Sine,        // Image7
    Cosine,      // Image8
    Tangent,     // Image9
    Logarithm,   // Image10
    Reciprocal,  // Image11
};

// The control name of a card ("Image2" … "Image11").
std::string cardControl(Card card);

// What the matching rows of the table did, applied in the order of the rows.
struct Recognition {
    std::optional<std::string> familyText;   // the last text a row wrote, if any
    std::vector<Card> cards;                 // cards shown, in the order of the rows
    double xStart = -4.8;                    // start of the argument interval
    std::optional<std::string> rootsHeading; // heading of the roots list, if a row set it
    bool zeroSearch = false;                 // the function y = 0: its own search button
};

// Compares the whole text exactly and case-sensitively with the spellings of every row.
Recognition recogniseFamily(const std::string& text);

// The whole-number constants whose roots heading reads "y=" followed by the text.
bool isConstantSpelling(const std::string& text);

} // namespace function_roots
