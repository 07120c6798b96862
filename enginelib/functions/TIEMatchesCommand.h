#pragma once

#include "LxEnginelibExport.h"

namespace lx {

class TInferenceEngine;

// Registers the matches command: for a rule, the facts each of its patterns matches by
// itself, the partial matches of its leading conditions, and its activations, in the
// reference engine's layout.
class LX_ENGINELIB_EXPORT TIEMatchesCommand
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
