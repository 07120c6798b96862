#pragma once

namespace lx {

class TInferenceEngine;

// Registers the engine's string functions.
class TIEStringLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
