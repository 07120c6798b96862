#pragma once

#include "LxEnginelibExport.h"

namespace lx {

class TInferenceEngine;

// Registers the functions of one number with a domain (square root, logarithms, the
// trigonometric and hyperbolic functions and their inverses, angle conversions): outside
// its domain a function fails with EMATHFUN1, at an asymptote with EMATHFUN3.
class LX_ENGINELIB_EXPORT TIETrigLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
