#pragma once

#include "LxEnginelibExport.h"

#include "TFact.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace lx {

class TInferenceEngine;

// A set of facts an application keeps apart from an engine's fact base, made on the templates
// of its engine. The facts are not asserted.
class LX_ENGINELIB_EXPORT TFactSet : public QObject
{
public:
    explicit TFactSet(QObject *Owner = nullptr) : QObject(Owner) {}

    // The engine the facts are made with; it is forgotten when it is destroyed.
    QObject *Engine() const { return FEngine; }
    // The engine when it is an inference engine, else null.
    TInferenceEngine *InferenceEngine() const;
    void SetEngine(QObject *Engine) { FEngine = Engine; }

    int Count() const { return int(FFacts.size()); }
    // Raises EIEException for an index outside the set.
    const IFact &GetFact(int Index) const;
    void Add(const IFact &Fact) { FFacts.push_back(Fact); }
    void Delete(int Index);
    void Clear() { FFacts.clear(); }
    // The facts as text, one a line.
    QString Text() const;

private:
    QPointer<QObject> FEngine;
    std::vector<IFact> FFacts;
};

} // namespace lx
