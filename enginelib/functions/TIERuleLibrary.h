#pragma once

#include "LxEnginelibExport.h"

namespace lx {

class TInferenceEngine;

// Registers the commands on rules, the agenda and watching.
class LX_ENGINELIB_EXPORT TIERuleLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
