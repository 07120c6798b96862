#pragma once

#include "LxEnginelibExport.h"

#include "TIEValue.h"

namespace lx {

enum TIETokenKind {
    tkEndOfInput,
    tkLeftParen,
    tkRightParen,
    tkSymbol,
    tkString,
    tkInteger,
    tkFloat,
    tkVariable,        // ?x
    tkMultiVariable,   // $?x
    tkGlobal,          // ?*x*
    tkMultiGlobal,     // $?*x*
    tkWildcard,        // ?
    tkMultiWildcard,   // $?
    tkAnd,             // &
    tkOr,              // |
    tkNot              // ~
};

// One token of knowledge-base text with where it starts.
struct LX_ENGINELIB_EXPORT TIEStreamToken
{
    TIETokenKind Kind = tkEndOfInput;
    TIEValue Value;    // the constant, or the variable's name as a symbol
    QString Text;      // the text as the engine prints it
    int Line = 0;
    int Column = 0;
    int Offset = 0;
    bool Overflow = false;   // an integer beyond 64 bits, clamped to the nearest limit
};

} // namespace lx
