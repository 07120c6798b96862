#pragma once

#include "LxEnginelibExport.h"

namespace lx {

class TInferenceEngine;

// Registers the functions and commands on templates, facts and deffacts, and the file ones.
class LX_ENGINELIB_EXPORT TIEFactLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
