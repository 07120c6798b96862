#pragma once

namespace lx {

class TInferenceEngine;

// Registers the engine's predicate functions.
class TIEPredicateLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
