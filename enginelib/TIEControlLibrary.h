#pragma once

namespace lx {

class TInferenceEngine;

// Registers the engine's control functions.
class TIEControlLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
