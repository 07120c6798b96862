#pragma once

#include "LxEnginelibExport.h"

namespace lx {

class TInferenceEngine;

// Registers the engine's command functions.
class LX_ENGINELIB_EXPORT TIECommandLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
