#pragma once

#include "LxEnginelibExport.h"

#include "TIEValue.h"

namespace lx {

class TInferenceEngine;

// Registers the engine's multifield functions.
class LX_ENGINELIB_EXPORT TIEMultifieldLibrary
{
public:
    static void Register(TInferenceEngine &Engine);
    // The fields of Text, as explode$ gives them.
    static TIEValueList Explode(const QString &Text);
};

} // namespace lx
