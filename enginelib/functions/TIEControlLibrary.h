#pragma once

#include "LxEnginelibExport.h"

namespace lx {

class TInferenceEngine;

// Registers the engine's control functions.
class LX_ENGINELIB_EXPORT TIEControlLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
