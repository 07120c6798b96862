#pragma once

#include "LxEnginelibExport.h"

namespace lx {

class TIEParser;
class TInferenceEngine;

// Parses the defmodule construct. The knowledge base has one module, MAIN, which sees every
// construct: its definition may name export and import lists (which change nothing while
// it is the only module); another module is refused.
class LX_ENGINELIB_EXPORT TModuleParser
{
public:
    explicit TModuleParser(TIEParser &Parser);

    // After "(defmodule" has been consumed.
    void ParseDefmodule();

private:
    void ParseSpecification();

    TIEParser &FParser;
    TInferenceEngine &FEngine;
};

} // namespace lx
