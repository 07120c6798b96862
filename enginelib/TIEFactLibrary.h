#pragma once

namespace lx {

class TInferenceEngine;

// Registers the functions and commands on templates, facts and deffacts, and the file ones.
class TIEFactLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
