#pragma once

#include "LxEnginelibExport.h"

#include "TIEValue.h"

#include <vector>

namespace lx {

class TInferenceEngine;

// The state of one evaluation: the engine, the local variables of the running function,
// rule or command, and the return and break flags of the control functions.
class LX_ENGINELIB_EXPORT TIEContext
{
public:
    explicit TIEContext(TInferenceEngine &Engine);

    TInferenceEngine &Engine() const { return *FEngine; }

    TIEValue &Local(int Index);
    void SetLocal(int Index, const QString &Name, const TIEValue &Value);
    const QString &LocalName(int Index) const;
    int LocalCount() const { return int(FLocals.size()); }
    void Reserve(int Count);
    // The local variables by index, for code that fills them in bulk.
    std::vector<TIEValue> &Locals() { return FLocals; }
    // The value of the local variable named Name (without "?"), void when not bound.
    TIEValue Resolve(const QString &Name) const;

    bool ReturnFlag = false;
    bool BreakFlag = false;
    TIEValue ReturnValue;
    int Depth = 0;

private:
    TInferenceEngine *FEngine;
    std::vector<TIEValue> FLocals;
    std::vector<QString> FNames;
};

} // namespace lx
