#pragma once

#include "LxEnginelibExport.h"

namespace lx {

class TInferenceEngine;

// Registers the fuzzy functions: defuzzification, the accessors of fuzzy values and the
// fuzzy inference settings.
class LX_ENGINELIB_EXPORT TIEFuzzyLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
