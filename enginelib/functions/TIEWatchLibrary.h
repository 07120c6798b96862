#pragma once

#include "LxEnginelibExport.h"

namespace lx {

class TInferenceEngine;

// Registers watch, unwatch, list-watch-items and get-watch-item, ppdefmodule and
// list-defmodules, and the focus commands of a
// knowledge base with the MAIN module only (focus, pop-focus, clear-focus-stack,
// list-focus-stack). Watch items of the object system are known and stay off: nothing
// they would show exists here.
class LX_ENGINELIB_EXPORT TIEWatchLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
