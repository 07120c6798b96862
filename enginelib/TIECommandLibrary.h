#pragma once

namespace lx {

class TInferenceEngine;

// Registers the engine's command functions.
class TIECommandLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
