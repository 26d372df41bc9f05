#include "expr_parser/ParserBuild.h"

namespace expr_parser {

std::unique_ptr<ParserProgram> compileFormula(std::string_view text, const BuildTables&) {
    throw ESyntaxError("Error parsing expression:\r" + std::string(text));
}

} // namespace expr_parser
