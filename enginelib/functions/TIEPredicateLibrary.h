#pragma once

#include "LxEnginelibExport.h"

namespace lx {

class TInferenceEngine;

// Registers the engine's predicate functions.
class LX_ENGINELIB_EXPORT TIEPredicateLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
