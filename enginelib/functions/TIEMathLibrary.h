#pragma once

#include "LxEnginelibExport.h"

namespace lx {

class TInferenceEngine;

// Registers the engine's math functions.
class LX_ENGINELIB_EXPORT TIEMathLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
