#pragma once

#include "LxEnginelibExport.h"

namespace lx {

class TInferenceEngine;

// Registers the input and output functions.
class LX_ENGINELIB_EXPORT TIEIOLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
