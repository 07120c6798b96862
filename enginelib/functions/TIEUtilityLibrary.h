#pragma once

#include "LxEnginelibExport.h"

namespace lx {

class TInferenceEngine;

// Registers the functions that work on other functions and on sequences (sort, funcall,
// expand$, the sequence-operator switch), random numbers and time, and the older names
// CLIPS still answers to (member, nth, subset, mv-append and the like).
class LX_ENGINELIB_EXPORT TIEUtilityLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
