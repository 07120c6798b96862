#pragma once

namespace lx {

class TInferenceEngine;

// Registers the input and output functions.
class TIEIOLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
