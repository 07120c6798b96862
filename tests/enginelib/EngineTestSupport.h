#pragma once

#include <TInferenceEngine.h>

#include <QString>

namespace lx {

// An engine whose printed output is collected in a string.
class TRecordingEngine : public TInferenceEngine
{
public:
    TRecordingEngine()
    {
        OnPrintOut = [this](TObject *, const QString &, const QString &Text) { Output += Text; };
    }
    QString Execute(const QString &Text)
    {
        Output.clear();
        ExecuteCommand(Text);
        return Output;
    }
    QString Output;
};

} // namespace lx
