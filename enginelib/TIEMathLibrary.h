#pragma once

namespace lx {

class TInferenceEngine;

// Registers the engine's math functions.
class TIEMathLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
