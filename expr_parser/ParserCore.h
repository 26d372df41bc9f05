#pragma once
// Formula parser (filled in by its own change).
namespace expr_parser {}
