#pragma once

namespace lx {

class TInferenceEngine;

// Registers the commands on rules, the agenda and watching.
class TIERuleLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
};

} // namespace lx
