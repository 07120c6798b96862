#pragma once

#include "LxEnginelibExport.h"

namespace lx {

class TInferenceEngine;

// Registers the engine's string functions.
class LX_ENGINELIB_EXPORT TIEStringLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
