#pragma once
// Tables like the parser's for tests of the recognisers: the built-in variables and
// functions, optionally with extra variable names.
#include "expr_parser/ParserBuild.h"
#include "expr_parser/ParserRoutines.h"

#include <initializer_list>
#include <string>

namespace expr_parser::testing {

struct GrammarTables {
    explicit GrammarTables(std::initializer_list<const char*> extraVariables = {}, bool dot = true)
        : tables{variables, one, two, dot} {
        for (const char* name : {"A", "B", "C", "D", "E", "X", "Y", "T"})
            variables.insert(name, &cell);
        for (const char* name : extraVariables)
            variables.insert(name, &cell);
        for (const char* name : {"TAN", "SIN", "COS", "SINH", "COSH", "ARCTAN", "EXP", "LN", "SQRT",
                                 "ABS", "HEAV", "SIGN", "ZERO", "PH", "RND"})
            one.insert(name, routines::Sin);
        two.insert("MAX", routines::Max);
        two.insert("MIN", routines::Min);
    }
    double cell = 0;
    TCustomParser::VariableTable variables;
    TCustomParser::FunctionTable one, two;
    BuildTables tables;
};

} // namespace expr_parser::testing
