#include "expr_parser/ParserCore.h"
